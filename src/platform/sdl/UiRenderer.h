// Draws the UI widgets of every canvas (a root object with a CanvasScaler):
// images (by sprite shape, tint, fill), labels (UTF-8 text, Chinese included,
// from the UI atlas) in tree order, parents under children, scroll views
// clipping their content. The canvas scaler's reference layout (1080 × 1920)
// is kept on any window size; everything of one clip is one draw.
//
// An icon's name (UiIcons.h: "coin", "video", "buff_saw", "up_carCapLev", "lock", ...)
// draws that icon; other sprite names choose a shape by what they contain (case-insensitive):
//   "circle" "dot" "knob" "coin" -> disc     "ring" -> ring      "star" -> star
//   "diamond" "gem" -> gem                   "round" "panel" "btn" "button" "popup"
//   "box" "bar" "tab" -> rounded panel (nine-slice)   anything else -> plain rectangle
//
// The same walk answers which button a tap lands on (ButtonAt): the topmost
// image or button under the point decides, as drawn; the press itself is the
// button's own Click(), the one the automation `click` uses.
//
//   UiRenderer ui(HAYFIELD_FONT_FILE);
//   int draws = ui.Draw(scene);
//   if (UiButton* b = UiRenderer::ButtonAt(scene, tapPx)) b->Click();
#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <vector>

#include "platform/base/MathTypes.h"
#include "platform/sdl/PixelRect.h"
#include "platform/sdl/ShaderProgram.h"
#include "platform/sdl/UiAtlas.h"

class CanvasScaler;
class PortraitSheet;
class GameObject;
class Scene;
class UiButton;
class UiScrollView;
class UiImage;
class UiLabel;
class UiRect;

class UiRenderer {
  public:
    explicit UiRenderer(const std::string& fontPath);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Draws over the bound framebuffer; returns the draw calls made.
    int Draw(Scene& scene) {
        Collect(scene);
        return Submit();
    }
    // Draw in two halves. Collect walks the canvases into batches and puts every glyph they
    // show into the atlas texture; Submit draws the batches. A frame collects before its world
    // is drawn: a glyph written into the atlas after this frame's first UI draw made the driver
    // finish the whole frame drawn so far first (the frame thread waited for the rasterizer).
    void Collect(Scene& scene);
    int Submit();
    // The largest part of the screen the collected UI paints fully opaque (the inside of a
    // solid panel, such as the skin shop's): nothing of the world drawn there is seen.
    const PixelRect& opaqueCover() const { return _cover; }
    // Off: what is drawn before that panel is drawn under it too (the render benchmark).
    void SetHidesUnderCover(bool on) { _hidesUnderCover = on; }
    // The pictures an image's portrait names (null: every image shows its sprite).
    void SetPortraits(const PortraitSheet* sheet) { _portraits = sheet; }
    // The button a tap at a screen point (bottom-left pixels) presses; nullptr
    // when the topmost thing there is no interactable button.
    static UiButton* ButtonAt(Scene& scene, const Vec2& screenPx);
    // The topmost shown scroll view whose viewport holds the point, or null (the mouse wheel).
    static UiScrollView* ScrollViewAt(Scene& scene, const Vec2& screenPx);
    static SpriteShape ShapeOf(const std::string& spriteName);
    // How many lines the label draws in: its '\n's, and a wrap wherever a line
    // would be wider than its rect (a label without a rect never wraps; a
    // one-line label draws smaller instead).
    int LineCount(const UiLabel& label);
    // The lines it draws, as wrapped (what LineCount counts).
    std::vector<std::u32string> WrappedLines(const UiLabel& label);
    int atlasRows() const { return _atlas.rows(); }  // the atlas texture grows with its glyphs
    int atlasTexelsUpdated() const { return _atlas.texelsUpdated(); }  // UiAtlas::texelsUpdated

    struct Box {  // axis-aligned, canvas units
        Vec2 lo{-1e9f}, hi{1e9f};
        bool Contains(const Vec2& p) const {
            return p.x >= lo.x && p.y >= lo.y && p.x <= hi.x && p.y <= hi.y;
        }
    };
    // Local point of an object -> canvas point.
    struct Affine {
        Vec2 origin, ax, ay;
        Vec2 operator()(const Vec2& l) const { return origin + ax * l.x + ay * l.y; }
    };
    static Affine LocalToCanvas(const GameObject& object, const CanvasScaler& canvas);

  private:
    struct Vertex {
        Vec2 pos;  // canvas units
        Vec2 uv;
        Vec4 color;
    };

    struct Lines {
        std::vector<std::u32string> text;
        std::vector<float> widths;  // canvas units
        float scale = 1.f;          // canvas units per baked glyph pixel
    };
    Lines Wrap(const UiLabel& label, float maxWidth);
    Lines Fit(const UiLabel& label, float maxWidth);  // Wrap, or one line for a caption
    void Walk(GameObject& object, const CanvasScaler& canvas, const Box& clip);
    void DrawImage(const UiImage& image, const UiRect& rect, const Affine& toCanvas);
    void DrawLabel(const UiLabel& label, const UiRect* rect, const Affine& toCanvas);
    void DrawText(const std::u32string& line, Vec2 pen, float scale, const Vec4& color,
                  const Affine& toCanvas);
    void Quad(const Affine& m, Vec2 lo, Vec2 hi, const UiAtlas::Region& r, Vec2 uvLo01, Vec2 uvHi01,
              const Vec4& color);
    void NineSlice(const Affine& m, Vec2 lo, Vec2 hi, float corner, const Vec4& color);
    void RadialFill(const Affine& m, Vec2 lo, Vec2 hi, float fill, SpriteShape shape,
                    const Vec4& color);
    void SetClip(const Box& clip, const CanvasScaler& canvas);
    void Flush();  // ends the batch being collected

    bool DrawPortrait(const UiImage& image, Vec2 lo, Vec2 hi, const Affine& m, const Vec4& color);
    void NoteCover(Vec2 lo, Vec2 hi, const Affine& m);  // a solid panel's inside, on screen

    UiAtlas _atlas;
    const PortraitSheet* _portraits = nullptr;
    ShaderProgram _program;          // the atlas's shapes and text
    ShaderProgram _portraitProgram;  // for a batch that also holds pictures of models
    struct Batch {  // one draw: a run of _vertices with its canvas, clip and program
        size_t first = 0, count = 0;
        Mat4 proj{1.f};
        bool clipped = false;
        PixelRect scissor;  // screen pixels, when clipped
        bool portrait = false;
    };
    // Draws the vertices with the batch's clip, and only around the opaque cover.
    void DrawClipped(const Batch& b, size_t first, size_t count, const PixelRect& screen,
                     const PixelRect& around) const;
    std::vector<Batch> _batches;  // collected, not yet drawn
    size_t _batchStart = 0;       // first vertex of the batch being collected
    bool _clipped = false;        // the batch being collected is clipped to _scissor
    PixelRect _scissor;
    bool _batchHasPortrait = false;
    Mat4 _proj{1.f};                        // the current canvas's
    const CanvasScaler* _canvas = nullptr;  // the canvas being collected
    PixelRect _cover;                       // opaqueCover
    size_t _coverFirst = 0;                 // its first vertex: those before lie under it
    bool _hidesUnderCover = true;
    GLuint _vao = 0, _vbo = 0;
    std::vector<Vertex> _vertices;
};
