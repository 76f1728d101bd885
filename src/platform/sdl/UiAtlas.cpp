/*
 * Bakes UI sprites and font glyphs into one single-channel coverage texture, packed on shelves.
 * Until the first Bind the texels gather in _pixels; that Bind sends the whole image, builds the
 * coarser levels and frees the copy, and later glyphs wait in _pending for the next Bind. GlyphOf
 * therefore has to come before the Bind that precedes the draw, or the glyph's texels are not yet
 * in the texture. _rows is the height the packing may use, _textureRows the height the texture
 * has; UploadPending brings them together.
 */
#include "platform/sdl/UiAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/RenderError.h"
#include "platform/sdl/UiIcons.h"

namespace {
int AlignUp(int v, int align) {
    return (v + align - 1) / align * align;
}

constexpr int kSpriteCell = 64;  // texels
constexpr int kIconCell = 112;   // icons are drawn large (a counter, a box): more texels

// Coverage of a shape at a cell point, from -1..1 coordinates; antialiased by 1.5 texels.
float Coverage(SpriteShape s, float x, float y) {
    const float aa = 1.5f / (kSpriteCell * 0.5f);
    // d is the distance past the outline, negative inside: coverage is 0.5 on the outline and runs
    // from 1 to 0 between -aa/2 and aa/2.
    auto edge = [aa](float d) { return std::clamp(0.5f - d / aa, 0.f, 1.f); };
    const float r = std::sqrt(x * x + y * y);
    switch (s) {
        case SpriteShape::Square:
            return 1.f;
        case SpriteShape::Disc:
            return edge(r - 0.96f);
        case SpriteShape::Ring:
            return std::min(edge(r - 0.96f), edge(0.72f - r));
        case SpriteShape::Gem:
            return edge(std::abs(x) + std::abs(y) - 0.96f);
        case SpriteShape::Star: {
            const float a = std::atan2(x, y);  // 0 at the top
            // Folds the angle into sectors 1.2566 wide, a fifth of a turn, so k is the cosine of
            // the angle to the nearest of five tips. At a tip k is 1 and the outline lies at 0.95;
            // halfway between two tips k is about 0.81, its 12th power about 0.08, and the outline
            // falls to about 0.49.
            const float k = std::cos(std::fmod(std::abs(a) + 0.6283f, 1.2566f) - 0.6283f);
            const float outline = 0.45f + 0.5f * std::pow(std::abs(k), 12.f);
            return edge(r - outline);
        }
        case SpriteShape::Rounded: {
            const float c = UiAtlas::kRoundedCorner / (kSpriteCell * 0.5f);
            // How far the point lies beyond the inner box on each axis; only where both are above
            // zero does the corner's arc count. The 0.04 below draws the outline in from the
            // cell's border: on a straight side at |x| = 0.96, qx is c - 0.04 and the distance
            // comes to zero.
            const float qx = std::max(std::abs(x) - (1.f - c), 0.f);
            const float qy = std::max(std::abs(y) - (1.f - c), 0.f);
            return edge(std::sqrt(qx * qx + qy * qy) - c + 0.04f);
        }
        default:  // the gem and the icons: UiIcons
            break;
    }
    return 0.f;
}
}  // namespace

UiAtlas::UiAtlas(const std::string& fontPath)
    : _pixels(static_cast<size_t>(kSize) * kFirstRows, 0) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw RenderError(std::string("the font library does not start: ") + TTF_GetError());
    _font = TTF_OpenFont(fontPath.c_str(), kBakePixels);
    if (!_font)
        throw RenderError("the UI font '" + fontPath + "' cannot be read: " + TTF_GetError());
    _lineSkip = static_cast<float>(TTF_FontLineSkip(_font));
    _ascent = static_cast<float>(TTF_FontAscent(_font));
    MakeSprites();
    glGenTextures(1, &_texture);
}

UiAtlas::~UiAtlas() {
    if (_texture) glDeleteTextures(1, &_texture);
    if (_font) TTF_CloseFont(_font);
}

// Cells go left to right on a shelf as tall as its tallest cell; when the width runs out, the next
// shelf starts at _shelfBottom. One empty texel is kept to the right of and below each cell, so
// filtering does not mix neighbours: a cell 64 wide at x 1 puts the next at 66. Space is never
// given back.
UiAtlas::Region UiAtlas::Allocate(int w, int h) {
    if (_shelfX + w + 1 > kSize) {
        _shelfX = 1;
        _shelfY = _shelfBottom;
    }
    while (_shelfY + h + 1 > _rows) {
        if (_rows >= kSize) throw RenderError("the UI atlas is full");
        Grow();
    }
    Region r;
    r.pixels = {static_cast<float>(w), static_cast<float>(h)};
    // Both axes are divided by kSize, not by the present row count, so regions handed out earlier
    // keep their numbers when the atlas grows.
    r.uvMin = Vec2(_shelfX, _shelfY) / static_cast<float>(kSize);
    r.uvMax = Vec2(_shelfX + w, _shelfY + h) / static_cast<float>(kSize);
    _shelfX += w + 1;
    _shelfBottom = std::max(_shelfBottom, _shelfY + h + 1);
    return r;
}

void UiAtlas::MakeSprites() {
    for (int s = 0; s < static_cast<int>(SpriteShape::Count); ++s) {
        const SpriteShape shape = static_cast<SpriteShape>(s);
        // The order of SpriteShape matters: a value from Coin on is drawn by ui_icons in the
        // larger cell, as is the gem.
        const bool icon = s >= static_cast<int>(SpriteShape::Coin) || shape == SpriteShape::Gem;
        const int cell = icon ? kIconCell : kSpriteCell;
        Region r = Allocate(cell, cell);
        const int x0 = static_cast<int>(r.uvMin.x * kSize),
                  y0 = static_cast<int>(r.uvMin.y * kSize);
        const float aa = 1.5f / (cell * 0.5f);
        for (int y = 0; y < cell; ++y)
            for (int x = 0; x < cell; ++x) {
                // Taken at texel centres: in a cell of 64, x 0 gives -0.984 and x 63 gives 0.984.
                // fy is turned over so that the first row is the shape's top.
                const float fx = (x + 0.5f) / (cell * 0.5f) - 1.f;
                const float fy = 1.f - (y + 0.5f) / (cell * 0.5f);
                const float c =
                    icon ? ui_icons::Coverage(shape, fx, fy, aa) : Coverage(shape, fx, fy);
                _pixels[static_cast<size_t>(y0 + y) * kSize + x0 + x] =
                    static_cast<uint8_t>(std::lround(c * 255.f));
            }
        // Sample the square's middle only: its edge texels never bleed into neighbours.
        if (shape == SpriteShape::Square) {
            // A quarter is cut from each side, leaving texels 16 to 48 of the 64; r.pixels still
            // holds the full cell.
            const Vec2 mid = (r.uvMin + r.uvMax) * 0.5f, half = (r.uvMax - r.uvMin) * 0.25f;
            r.uvMin = mid - half;
            r.uvMax = mid + half;
        }
        _sprites[s] = r;
    }
}

// Draws one glyph, reserves a cell of the surface's size and hands the coverage to Put, which
// decides where it goes. When SDL gives no surface the Glyph is empty and no cell is taken.
UiAtlas::Glyph UiAtlas::Render(char32_t c) {
    if (!TTF_GlyphIsProvided32(_font, c)) c = U'?';
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* raw = TTF_RenderGlyph32_Blended(_font, c, white);
    if (!raw) return Glyph{};
    // This format puts alpha in the top byte of each 32-bit texel, which the loop below takes as
    // the coverage. Rows are stepped by the pitch, which can be more than w * 4.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s) return Glyph{};
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(_font, c, &minx, &maxx, &miny, &maxy, &advance);
    Glyph g;
    g.cell = Allocate(s->w, s->h);
    g.advance = static_cast<float>(advance);
    Patch patch{static_cast<int>(std::lround(g.cell.uvMin.x * kSize)),
                static_cast<int>(std::lround(g.cell.uvMin.y * kSize)), s->w, s->h,
                std::vector<uint8_t>(static_cast<size_t>(s->w) * s->h)};
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            static_cast<size_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
            patch.coverage[static_cast<size_t>(y) * s->w + x] = static_cast<uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    Put(std::move(patch));
    return g;
}

void UiAtlas::Grow() {
    // Once the texture is uploaded only this count changes here; the taller texture is made at the
    // next Bind.
    _rows *= 2;
    // Before the first upload the new rows are simply more coverage, all empty.
    if (!_uploaded) _pixels.resize(static_cast<size_t>(kSize) * _rows, 0);
}

// Works on whichever texture is bound. Every level gets its storage, since a mipmapped filter
// needs the full chain, but no contents: the caller must fill them.
void UiAtlas::DefineLevels() {
    for (int level = 0; level < AtlasMipmaps::LevelCount(kSize, _rows); ++level) {
        const AtlasMipmaps::Rect size = AtlasMipmaps::LevelSize(kSize, _rows, level);
        glTexImage2D(GL_TEXTURE_2D, level, GL_R8, size.w, size.h, 0, GL_RED, GL_UNSIGNED_BYTE,
                     nullptr);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

namespace {
// Also handed to AtlasMipmaps as its way to upload. The row length lets a rectangle be read out of
// a wider array; it stays set afterwards, and Bind puts it back to 0.
void UploadToBound(int level, const AtlasMipmaps::Rect& r, const uint8_t* texels, int rowLength) {
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    glTexSubImage2D(GL_TEXTURE_2D, level, r.x, r.y, r.w, r.h, GL_RED, GL_UNSIGNED_BYTE, texels);
}
}  // namespace

// _pixels is gone by now, so the old texels are copied from texture to texture: each level is
// cleared in the new one, then the old rows are copied over it through the read framebuffer.
void UiAtlas::MoveToTaller(int oldRows) {
    // The caller's framebuffers, scissor and clear colour are left as they were.
    GLint drawFb = 0, readFb = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawFb);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFb);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);

    GLuint taller = 0, frames[2] = {0, 0};
    glGenTextures(1, &taller);
    glBindTexture(GL_TEXTURE_2D, taller);
    DefineLevels();
    glGenFramebuffers(2, frames);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.f, 0.f, 0.f, 0.f);  // the new rows hold no coverage: nothing bleeds
    // The levels a box holds alone are copied as the driver has them; the kept ones follow.
    for (int level = 0; level < AtlasMipmaps::kOwnLevels; ++level) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frames[0]);
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, taller,
                               level);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, frames[1]);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture,
                               level);
        glCopyTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, 0, 0, kSize >> level, oldRows >> level);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawFb));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFb));
    glDeleteFramebuffers(2, frames);
    if (scissor) glEnable(GL_SCISSOR_TEST);
    glClearColor(clear[0], clear[1], clear[2], clear[3]);
    glDeleteTextures(1, &_texture);
    _texture = taller;
    // The new texture is still bound from above, and this upload relies on it. It also stays bound
    // for the cells UploadPending sends next.
    _mips->Grow(_rows, UploadToBound);
}

void UiAtlas::Put(Patch patch) {
    if (_uploaded) {  // the texture holds the rest: only the new cell goes up
        _pending.push_back(std::move(patch));
        return;
    }
    for (int y = 0; y < patch.h; ++y)
        std::copy_n(&patch.coverage[static_cast<size_t>(y) * patch.w], patch.w,
                    &_pixels[static_cast<size_t>(patch.y + y) * kSize + patch.x]);
}

const UiAtlas::Glyph& UiAtlas::GlyphOf(char32_t c) {
    auto it = _glyphs.find(c);
    // Kept under the code that was asked for, even when Render fell back to '?' or gave an empty
    // Glyph, so a failure is not tried again.
    if (it == _glyphs.end()) it = _glyphs.emplace(c, Render(c)).first;
    return it->second;
}

void UiAtlas::Bind(GLenum unit) {
    glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, _texture);
    if (_uploaded && _pending.empty()) return;
    // Rows are single bytes of any width; the default alignment of 4 would skew those not a
    // multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (!_uploaded)
        UploadWhole();
    else
        UploadPending();
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void UiAtlas::UploadWhole() {
    DefineLevels();
    UploadToBound(0, {0, 0, kSize, _rows}, _pixels.data(), kSize);
    _mips = std::make_unique<AtlasMipmaps>(kSize, _rows);
    // Reads _pixels, so it has to run before the copy is freed below.
    _mips->Build(_pixels, UploadToBound);
    _builtTexels = _mips->texelsUploaded();
    // The driver keeps its own copy: ours is not needed again.
    std::vector<uint8_t>().swap(_pixels);
    _uploaded = true;
    _textureRows = _rows;
}

void UiAtlas::UploadPending() {
    // Pending cells may lie in rows the old texture lacks, so it grows before they are sent.
    if (_textureRows < _rows) {
        MoveToTaller(_textureRows);
        _textureRows = _rows;
    }
    // A cell has a texel of nothing on each side: its box, aligned to AtlasMipmaps::kAlign,
    // holds the cell and some of those empty texels, never a neighbour's.
    std::vector<std::vector<uint8_t>> boxes;
    std::vector<AtlasMipmaps::Cell> cells;
    boxes.reserve(_pending.size());
    for (const Patch& p : _pending) {
        const int align = AtlasMipmaps::kAlign;
        // If kAlign is 2, a cell from x 67 to 75 (end excluded) gets a box from 66 to 76. The
        // single empty texel Allocate leaves covers a shift of one, so a larger kAlign would reach
        // into a neighbour and blank part of it.
        const int x0 = p.x / align * align, y0 = p.y / align * align;
        const AtlasMipmaps::Rect box{x0, y0, AlignUp(p.x + p.w, align) - x0,
                                     AlignUp(p.y + p.h, align) - y0};
        std::vector<uint8_t>& texels = boxes.emplace_back(static_cast<size_t>(box.w) * box.h, 0);
        for (int y = 0; y < p.h; ++y)
            std::copy_n(&p.coverage[static_cast<size_t>(y) * p.w], p.w,
                        &texels[static_cast<size_t>(p.y - y0 + y) * box.w + (p.x - x0)]);
        cells.push_back({box, texels.data()});
    }
    // The cells point into `boxes`, which must live until this call returns.
    _mips->AddCells(cells, UploadToBound);
    _pending.clear();
}

// Reads a level back through a temporary framebuffer. It needs a first Bind to have made the
// levels, and shows neither glyphs still pending nor rows not yet moved to. The read is in RGBA,
// which OpenGL ES accepts for such a texture, and only red is kept.
std::vector<uint8_t> UiAtlas::ReadLevel(int level) const {
    const AtlasMipmaps::Rect size = AtlasMipmaps::LevelSize(kSize, _textureRows, level);
    GLint readFb = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFb);
    GLuint frame = 0;
    glGenFramebuffers(1, &frame);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture,
                           level);
    std::vector<uint8_t> rgba(static_cast<size_t>(size.w) * size.h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.w, size.h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFb));
    glDeleteFramebuffers(1, &frame);
    std::vector<uint8_t> red(static_cast<size_t>(size.w) * size.h);
    for (size_t i = 0; i < red.size(); ++i) red[i] = rgba[i * 4];
    return red;
}

std::u32string UiAtlas::DecodeUtf8(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits tell how many bytes follow; -1 marks a byte that cannot start a
        // character.
        const int extra = b < 0x80         ? 0
                          : (b >> 5) == 6  ? 1
                          : (b >> 4) == 14 ? 2
                          : (b >> 3) == 30 ? 3
                                           : -1;
        if (extra < 0 || i + extra >= text.size()) {
            out.push_back(U'?');  // a stray byte: shown, never read past the end
            ++i;
            continue;
        }
        // The mask keeps the lead byte's own bits, and each following byte adds six. For C3 A9, C3
        // & 1F is 3, and 3 << 6 | 29 gives E9.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(text[i + k]);
            ok = ok && (cont >> 6) == 2;
            c = (c << 6) | (cont & 0x3F);
        }
        out.push_back(ok ? c : U'?');
        // After a bad sequence only the lead byte is skipped, so what follows is read afresh: C3
        // 41 gives '?' and then 'A'.
        i += ok ? extra + 1 : 1;
    }
    return out;
}
