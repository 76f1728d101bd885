// The pictures of every PortraitStudio shot of a scene, in one RGBA texture
// the UI renderer draws from. Each shot is drawn by the world renderer into a
// small frame at twice its size, then copied down into its cell of the sheet
// (the copy's filter smooths the edges), once: a shot is drawn again only when
// its version changes or a new studio brings it. The frame lives only while
// shots wait to be taken (0.8 MB at 320², most of a run with nothing to take).
//
//   PortraitSheet sheet;                        // needs a current GL context
//   sheet.Update(scene, world);                 // before the frame's own drawing
//   if (const PortraitSheet::Cell* c = sheet.Find("skin2")) ...c->uvMin, c->uvMax...
//   sheet.Bind(GL_TEXTURE1);
//   sheet.takes();                              // pictures drawn since start
#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/base/MathTypes.h"
#include "platform/sdl/FrameTarget.h"

class PortraitStudio;
class Scene;
class WorldRenderer;

class PortraitSheet {
  public:
    // A picture's side in the sheet: the shop shows it 150 px across at 1080 × 1920.
    static constexpr int kCellPixels = 160;
    static constexpr int kColumns = 4;  // the sheet holds kColumns² pictures
    struct Cell {
        Vec2 uvMin{0.f}, uvMax{0.f};  // in the sheet, v up as GL stores it
        const PortraitStudio* studio = nullptr;
        int version = -1;
        int index = 0;
    };

    PortraitSheet();
    ~PortraitSheet();
    PortraitSheet(const PortraitSheet&) = delete;
    PortraitSheet& operator=(const PortraitSheet&) = delete;

    // Takes up to `most` shots of the scene's studios (on root objects) that are new or
    // changed: a shot is about 17 ms of llvmpipe at 512² (less at 320²), so a window on screen
    // takes one a frame and an offscreen picture, drawn once, takes them all. Leaves the
    // framebuffer binding and the viewport to the caller to set again.
    void Update(Scene& scene, WorldRenderer& world, int most);
    const Cell* Find(const std::string& shot) const;
    void Bind(GLenum unit) const;
    int takes() const { return _takes; }
    bool drawing() const { return _frame != nullptr; }  // shots wait, the frame is held

  private:
    void Take(PortraitStudio& studio, size_t shot, Cell& cell, WorldRenderer& world);

    GLuint _texture = 0, _fbo = 0;
    std::unique_ptr<FrameTarget> _frame;  // where a picture is drawn at twice its size
    std::unordered_map<std::string, Cell> _cells;
    int _takes = 0;
};
