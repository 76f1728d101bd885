// The one texture the UI draws with: glyphs of the CJK UI font, rendered by
// SDL2_ttf on first use, and the few sprite shapes of the UI (square, disc,
// ring, star, gem, rounded panel) and the icons of UiIcons.h, made on the CPU
// at start. One texture means
// a whole UI layer is one draw.
//
//   UiAtlas atlas(HAYFIELD_FONT_FILE);            // RenderError if the font is missing
//   const UiAtlas::Glyph& g = atlas.GlyphOf(U'金');
//   atlas.Bind();                                 // uploads new glyphs first
//
// Coverage is stored in the red channel (GL_R8); the UI shader multiplies the
// vertex colour's alpha by it. The CPU keeps the whole atlas only until its
// first upload; glyphs met later go up as their own small cells, with their own
// texels of every mip level (AtlasMipmaps): a new word costs what it draws, not
// the whole atlas.
//
// The texture is kSize wide and only as tall as its glyphs need: it starts at
// kFirstRows and doubles (the driver copies what it holds) up to kSize. Cells keep
// their uv as parts of kSize on both axes; the UI shader stretches v by stretch().
#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/MathTypes.h"
#include "platform/sdl/AtlasMipmaps.h"

typedef struct _TTF_Font TTF_Font;

enum class SpriteShape {
    Square,
    Disc,
    Ring,
    Star,
    Gem,
    Rounded,  // plain shapes
    // icons (UiIcons.h)
    Coin,
    Video,
    BuffSaw,
    BuffLoad,
    BuffPull,
    BuffPower,
    BuffTrolley,
    UpSawNum,
    UpSawSpeed,
    UpProngs,
    UpCarSpeed,
    UpCarCap,
    UpTrolleySpeed,
    UpTrolleyCap,
    BoxClosed,
    BoxOpen,
    Lock,
    Harvester,
    Count
};

class UiAtlas {
  public:
    static constexpr int kSize = 2048;      // texels across, and the most rows
    static constexpr int kFirstRows = 256;  // the HUD's sprites and first words
    static constexpr int kBakePixels = 48;  // glyphs are rendered at this font size

    struct Region {
        Vec2 uvMin{0.f}, uvMax{0.f};  // uv of the cell (v grows downwards, as stored)
        Vec2 pixels{0.f};             // cell size in atlas texels
    };
    struct Glyph {
        Region cell;
        float advance = 0.f;  // texels at kBakePixels
    };

    explicit UiAtlas(const std::string& fontPath);
    ~UiAtlas();
    UiAtlas(const UiAtlas&) = delete;
    UiAtlas& operator=(const UiAtlas&) = delete;

    const Glyph& GlyphOf(char32_t c);
    const Region& SpriteOf(SpriteShape s) const { return _sprites[static_cast<int>(s)]; }
    // The rounded panel's corner, in texels of its cell (for nine-slice drawing).
    static constexpr float kRoundedCorner = 28.f;
    float lineSkip() const { return _lineSkip; }  // texels at kBakePixels
    float ascent() const { return _ascent; }

    void Bind(GLenum unit = GL_TEXTURE0);
    int rows() const { return _rows; }  // of the texture, once bound
    // What the atlas's v is multiplied by to read the texture as it is now.
    float stretch() const { return static_cast<float>(kSize) / static_cast<float>(_rows); }
    static std::u32string DecodeUtf8(const std::string& text);
    // Texels handed to the texture since the first upload, all levels counted.
    int texelsUpdated() const { return _mips ? _mips->texelsUploaded() - _builtTexels : 0; }
    // A level of the texture as it is now (for tests): levels() of them.
    std::vector<uint8_t> ReadLevel(int level) const;
    int levels() const { return AtlasMipmaps::LevelCount(kSize, _textureRows); }

  private:
    Region Allocate(int w, int h);
    void MakeSprites();
    struct Patch {  // a glyph's cell of coverage, waiting to go into the texture
        int x = 0, y = 0, w = 0, h = 0;
        std::vector<uint8_t> coverage;  // w × h
    };
    Glyph Render(char32_t c);
    void Put(Patch patch);
    void Grow();                     // twice the rows; the texture follows at the next Bind
    void MoveToTaller(int oldRows);  // a taller texture holding the old one's texels
    void DefineLevels();             // every level of the bound texture, _rows tall
    void UploadWhole();
    void UploadPending();

    TTF_Font* _font = nullptr;
    GLuint _texture = 0;
    std::vector<uint8_t> _pixels;         // kSize × _rows coverage until the first upload
    int _rows = kFirstRows;               // of the atlas; of the texture after Bind
    int _textureRows = 0;                 // the texture's, 0 before the first upload
    bool _uploaded = false;               // the texture holds the whole atlas once
    std::vector<Patch> _pending;          // glyphs made since the last upload
    std::unique_ptr<AtlasMipmaps> _mips;  // levels 1 and below, from the first upload
    int _builtTexels = 0;                 // what the first upload handed over
    int _shelfX = 1, _shelfY = 1;         // packing cursor: the shelf's top
    int _shelfBottom = 1;                 // the first free row under the shelf
    float _lineSkip = 0.f, _ascent = 0.f;
    Region _sprites[static_cast<int>(SpriteShape::Count)];
    std::unordered_map<char32_t, Glyph> _glyphs;
};
