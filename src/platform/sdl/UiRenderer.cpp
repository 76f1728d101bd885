/*
 * Walks the active tree of every root canvas, turns images and labels into one triangle list in
 * canvas units, and draws that list in tree order. Collect fills the vertex list and cuts it into
 * batches wherever the canvas or the scroll clip changes; Submit uploads the list, draws the
 * batches and empties both. The batch state (projection, clip, portrait flag) is stored when a
 * batch is closed, so Flush has to run before that state changes. The hit tests use the same walk
 * and let a later match replace an earlier one, so what is drawn on top wins.
 */
#include "platform/sdl/UiRenderer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <span>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/PortraitSheet.h"
#include "platform/sdl/ShaderSources.h"
#include "platform/sdl/UiIcons.h"
#include "platform/sdl/WorldPrograms.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScrollView.h"

namespace {
constexpr float kPanelCorner = 24.f;    // reference units of a rounded panel's corner
constexpr float kPressedShade = 0.78f;  // a pressed button's colour, times its own
constexpr float kPressedScale = 0.95f;  // and its size

// Case-sensitive substring test: the caller lowers the name first, and the words are written in
// lower case.
bool Has(const std::string& name, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (name.find(w) != std::string::npos) return true;
    return false;
}

// All four corners are mapped because a rotated or flipped rect can have its extremes at any of
// them. For a rotated rect the box is larger than the rect, so the clip made from it is too.
UiRenderer::Box BoundsOf(const UiRect& rect, const UiRenderer::Affine& m) {
    const Vec2 lo = rect.LocalMin(), hi = rect.LocalMax();
    const Vec2 pts[] = {m(lo), m({lo.x, hi.y}), m(hi), m({hi.x, lo.y})};
    UiRenderer::Box b{pts[0], pts[0]};
    for (const Vec2& p : pts) b.lo = glm::min(b.lo, p), b.hi = glm::max(b.hi, p);
    return b;
}

// Boxes that do not meet give a lo above hi. Contains is then false for every point, and SetClip
// turns the negative size into zero.
UiRenderer::Box Intersect(const UiRenderer::Box& a, const UiRenderer::Box& b) {
    return {glm::max(a.lo, b.lo), glm::min(a.hi, b.hi)};
}

// Depth-first over the active UI tree in drawing order, with the clip of the scroll views.
template <class F>
void VisitUi(GameObject& o, const UiRenderer::Box& clip, const CanvasScaler& canvas, F&& visit) {
    // The object comes before its children, so parents lie under them and a later sibling lies
    // over an earlier one.
    visit(o, clip);
    UiRenderer::Box inner = clip;
    // The narrowed box goes to the children; the scroll view's own image keeps the clip it was
    // given. Nested views intersect, so an inner one cannot show outside the outer one.
    if (o.GetComponent<UiScrollView>())
        if (const UiRect* r = o.GetComponent<UiRect>())
            inner = Intersect(clip, BoundsOf(*r, UiRenderer::LocalToCanvas(o, canvas)));
    for (GameObject* c : o.children())
        if (c->activeInHierarchy()) VisitUi(*c, inner, canvas, visit);
}

template <class F>
void VisitCanvases(Scene& scene, F&& visit) {
    // A CanvasScaler is looked for on roots alone. Each canvas starts from the default Box of
    // ±1e9, which stands for "no clip".
    for (GameObject* root : scene.roots())
        if (root->activeInHierarchy())
            if (const CanvasScaler* canvas = root->GetComponent<CanvasScaler>())
                VisitUi(
                    *root, UiRenderer::Box{}, *canvas,
                    [&](GameObject& o, const UiRenderer::Box& clip) { visit(o, clip, *canvas); });
}
}  // namespace

// Both programs come from the same fragment source and differ in the PORTRAITS define, so a change
// to the shader has to hold for both values. A GL context must be current before construction.
UiRenderer::UiRenderer(const std::string& fontPath)
    : _atlas(fontPath),
      _program("ui", shaders::kUiVertex,
               WorldPrograms::WithDefines(shaders::kUiFragment, "#define PORTRAITS 0\n").c_str()),
      _portraitProgram(
          "ui portraits", shaders::kUiVertex,
          WorldPrograms::WithDefines(shaders::kUiFragment, "#define PORTRAITS 1\n").c_str()) {
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glBindVertexArray(_vao);
    // glVertexAttribPointer records the buffer bound at the time of the call, so _vbo is bound
    // before the attributes are described. Later draws then need just the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
    glDeleteBuffers(1, &_vbo);
    glDeleteVertexArrays(1, &_vao);
}

// The first match decides, so the order of the tests is part of the result: when no icon has the
// name, "star_button" is a star and "round_knob" a disc, though both also hold a word for the
// rounded panel.
SpriteShape UiRenderer::ShapeOf(const std::string& spriteName) {
    std::string n = spriteName;
    // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
    // of UTF-8 names can be where char is signed.
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
    if (const SpriteShape icon = ui_icons::ByName(n); icon != SpriteShape::Square) return icon;
    if (Has(n, {"ring"})) return SpriteShape::Ring;
    if (Has(n, {"circle", "dot", "knob", "coin"})) return SpriteShape::Disc;
    if (Has(n, {"star"})) return SpriteShape::Star;
    if (Has(n, {"diamond", "gem"})) return SpriteShape::Gem;
    if (Has(n, {"round", "panel", "btn", "button", "popup", "box", "bar", "tab"}))
        return SpriteShape::Rounded;
    return SpriteShape::Square;
}

UiRenderer::Affine UiRenderer::LocalToCanvas(const GameObject& object, const CanvasScaler& canvas) {
    // One chain walk each way and one inverse per object drawn, every frame.
    const Mat4 m = canvas.transform().worldToLocal() * object.transform().localToWorld();
    // Columns 0 and 1 are where the local x and y axes land and column 3 is the origin; z is
    // dropped, as the UI is flat.
    return {Vec2(m[3]), Vec2(m[0]), Vec2(m[1])};
}

void UiRenderer::Quad(const Affine& m, Vec2 lo, Vec2 hi, const UiAtlas::Region& r, Vec2 a, Vec2 b,
                      const Vec4& color) {
    // a, b: 0..1 within the region, y up; the atlas stores rows downwards.
    auto uv = [&](float u, float v) {
        // v is flipped here: 0 gives uvMax.y, the cell's bottom row, and 1 gives uvMin.y, its top
        // row.
        return Vec2(r.uvMin.x + (r.uvMax.x - r.uvMin.x) * u,
                    r.uvMax.y - (r.uvMax.y - r.uvMin.y) * v);
    };
    const Vertex bl{m(lo), uv(a.x, a.y), color}, tl{m({lo.x, hi.y}), uv(a.x, b.y), color};
    const Vertex tr{m(hi), uv(b.x, b.y), color}, br{m({hi.x, lo.y}), uv(b.x, a.y), color};
    // Two counter-clockwise triangles sharing the diagonal from bottom left to top right; there is
    // no index buffer, so a quad costs six vertices.
    _vertices.insert(_vertices.end(), {bl, br, tr, bl, tr, tl});
}

void UiRenderer::NineSlice(const Affine& m, Vec2 lo, Vec2 hi, float corner, const Vec4& color) {
    const UiAtlas::Region& r = _atlas.SpriteOf(SpriteShape::Rounded);
    // The corner shrinks to half the shorter side so that opposite corners cannot overlap. A panel
    // 30 wide and 100 high gets min(24, 15, 50) = 15; its middle column then has no width, and six
    // quads are made instead of nine.
    const float c = std::min({corner, (hi.x - lo.x) * 0.5f, (hi.y - lo.y) * 0.5f});
    // The corner's texture share stays the same when c shrinks, so a small panel shows the whole
    // curve scaled down instead of a cut one.
    const float t = UiAtlas::kRoundedCorner / r.pixels.x;  // corner share of the cell
    const float xs[] = {lo.x, lo.x + c, hi.x - c, hi.x}, ys[] = {lo.y, lo.y + c, hi.y - c, hi.y};
    const float us[] = {0.f, t, 1.f - t, 1.f};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (xs[x + 1] > xs[x] && ys[y + 1] > ys[y])
                Quad(m, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, r, {us[x], us[y]},
                     {us[x + 1], us[y + 1]}, color);
}

void UiRenderer::RadialFill(const Affine& m, Vec2 lo, Vec2 hi, float fill, SpriteShape shape,
                            const Vec4& color) {
    // Clockwise from the top, a fan of thin slices of the sprite.
    const UiAtlas::Region& r = _atlas.SpriteOf(shape);
    const Vec2 centre = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
    auto uv = [&](Vec2 k) {  // k in -1..1
        return Vec2(r.uvMin.x + (r.uvMax.x - r.uvMin.x) * (k.x * 0.5f + 0.5f),
                    r.uvMax.y - (r.uvMax.y - r.uvMin.y) * (k.y * 0.5f + 0.5f));
    };
    // Angle 0 is the top and growing angles turn right. Dividing by the larger component pushes
    // the point from the circle out to the square, so the fan covers the sprite's whole cell.
    auto edge = [](float a) {  // the square's boundary point in direction a
        const Vec2 d{std::sin(a), std::cos(a)};
        return d / std::max(std::abs(d.x), std::abs(d.y));
    };
    // Slices are at most 1/64 of a turn: a fill of 0.25 makes 16, a tiny one still makes 1. At
    // full fill the square's corners fall on slice borders (45 degrees is step 8 of 64), so they
    // are not cut off.
    const int slices = std::max(1, static_cast<int>(std::ceil(64.f * fill)));
    const float total = 6.2831853f * fill;
    for (int i = 0; i < slices; ++i) {
        const Vec2 k0 = edge(total * i / slices), k1 = edge(total * (i + 1) / slices);
        // k1 goes before k0 because the fan runs clockwise; this order gives the triangles the
        // same winding as Quad.
        _vertices.push_back({m(centre), uv({0.f, 0.f}), color});
        _vertices.push_back({m(centre + half * k1), uv(k1), color});
        _vertices.push_back({m(centre + half * k0), uv(k0), color});
    }
}

void UiRenderer::DrawImage(const UiImage& image, const UiRect& rect, const Affine& m) {
    Vec4 color = image.color();
    if (color.w <= 0.f) return;
    const SpriteShape shape = ShapeOf(image.sprite());
    Vec2 lo = rect.LocalMin(), hi = rect.LocalMax();
    // Looks for a button on the image's own object, so a separate picture under a pressed button
    // does not sink with it.
    if (const UiButton* b = image.gameObject().GetComponent<UiButton>(); b && b->pressed()) {
        color = Vec4(Vec3(color) * kPressedShade, color.w);  // the button sinks under the finger
        // Half of the lost size comes off each side, which keeps the image centred: 200 wide loses
        // 5 left and 5 right and is drawn 190 wide.
        const Vec2 in = (hi - lo) * (1.f - kPressedScale) * 0.5f;
        lo += in, hi -= in;
    }
    // A portrait replaces the sprite and skips the fill below. It is drawn in the shrunken rect
    // when pressed, but takes only the alpha of the colour.
    if (DrawPortrait(image, lo, hi, m, color)) return;
    Vec2 uvLo{0.f}, uvHi{1.f};
    if (image.type() == ImageType::Filled) {
        const float f = image.FillForDrawing();
        if (f <= 0.f) return;
        if (image.fillMethod() == FillMethod::Radial) return RadialFill(m, lo, hi, f, shape, color);
        // Geometry and texture are cut by the same share, so the sprite is uncovered rather than
        // squeezed: at 0.25 a 400 wide image becomes a 100 wide quad showing the left quarter.
        if (image.fillMethod() == FillMethod::Horizontal) {
            hi.x = lo.x + (hi.x - lo.x) * f;
            uvHi.x = f;
        } else {
            hi.y = lo.y + (hi.y - lo.y) * f;
            uvHi.y = f;
        }
    }
    // A filled rounded bar is drawn as a shorter panel, without the uv cut, so it keeps both round
    // ends. At 5% a bar of 400 × 40 is 20 wide and its corners shrink to 10.
    if (shape == SpriteShape::Rounded) {
        // Has to come before NineSlice: NoteCover stores the current vertex count as the panel's
        // first vertex, and the panel itself must not count as lying under its own cover.
        if (color.w >= 1.f) NoteCover(lo, hi, m);
        return NineSlice(m, lo, hi, kPanelCorner, color);
    }
    Quad(m, lo, hi, _atlas.SpriteOf(shape), uvLo, uvHi, color);
}

void UiRenderer::NoteCover(Vec2 lo, Vec2 hi, const Affine& m) {
    // Only an upright panel outside any clip: its rectangle on screen is the one drawn.
    if (_clipped || !_canvas || m.ax.y != 0.f || m.ay.x != 0.f || m.ax.x <= 0.f || m.ay.y <= 0.f)
        return;
    // The middle of the nine slices reads the inside of the rounded sprite, all coverage;
    // the edges and corners fade out and let the world through.
    const float c = std::min({kPanelCorner, (hi.x - lo.x) * 0.5f, (hi.y - lo.y) * 0.5f});
    // The inset repeats NineSlice's corner for kPanelCorner; if one changes, the other must too,
    // or the cover would include soft edges.
    const Vec2 la = m({lo.x + c, lo.y + c}), lb = m({hi.x - c, hi.y - c});
    // A small one saves less than drawing what lies under it in four bands costs.
    const Vec2 canvas = _canvas->CanvasSize(), side = lb - la;
    // The inside must fill at least an eighth of the canvas: on 1080 × 1920 that is 259200 square
    // units, such as 600 × 432.
    if (side.x * side.y * 8.f < canvas.x * canvas.y) return;
    const Vec2 a = _canvas->CanvasToScreen(la), b = _canvas->CanvasToScreen(lb);
    // Whole pixels inside it only: a pixel the edge crosses is blended with what is under it.
    PixelRect inside;
    // Low edges round up and high edges down: 10.2 to 99.7 becomes 11 to 99, a width of 88.
    inside.x = static_cast<int>(std::ceil(a.x));
    inside.y = static_cast<int>(std::ceil(a.y));
    inside.width = static_cast<int>(std::floor(b.x)) - inside.x;
    inside.height = static_cast<int>(std::floor(b.y)) - inside.y;
    // One rectangle is kept, the largest; on equal areas the earlier panel stays. Its area and its
    // first vertex have to change together, since Submit splits the vertex list with them.
    if (inside.area() > _cover.area()) {
        _cover = inside;
        _coverFirst = _vertices.size();
    }
}

// Returns false when the image names no portrait, no sheet is set or the sheet lacks the name; the
// caller then draws the sprite.
bool UiRenderer::DrawPortrait(const UiImage& image, Vec2 lo, Vec2 hi, const Affine& m,
                              const Vec4& color) {
    if (image.portrait().empty() || !_portraits) return false;
    const PortraitSheet::Cell* cell = _portraits->Find(image.portrait());
    if (!cell) return false;
    // u moved by 2: the shader reads these from the sheet. The picture keeps its colours.
    const Vec2 a = cell->uvMin + Vec2(2.f, 0.f), b = cell->uvMax + Vec2(2.f, 0.f);
    const Vec4 shade{1.f, 1.f, 1.f, color.w};  // the sprite's tint is for the sprite
    // Unlike in Quad, v is not flipped: the low corner takes the cell's uvMin.
    const Vertex bl{m(lo), a, shade}, tl{m({lo.x, hi.y}), {a.x, b.y}, shade};
    const Vertex tr{m(hi), b, shade}, br{m({hi.x, lo.y}), {b.x, a.y}, shade};
    _vertices.insert(_vertices.end(), {bl, br, tr, bl, tr, tl});
    // Marks the whole batch, so the atlas quads in it go through the portrait program as well.
    // Flush resets it for the next batch.
    _batchHasPortrait = true;
    return true;
}

// The pen is the top left of the line: cells hang down from it, and it moves by the advance, not
// by the cell's width.
void UiRenderer::DrawText(const std::u32string& line, Vec2 pen, float scale, const Vec4& color,
                          const Affine& m) {
    for (char32_t c : line) {
        const UiAtlas::Glyph& g = _atlas.GlyphOf(c);
        const Vec2 size = g.cell.pixels * scale;
        Quad(m, {pen.x, pen.y - size.y}, {pen.x + size.x, pen.y}, g.cell, {0.f, 0.f}, {1.f, 1.f},
             color);
        pen.x += g.advance * scale;
    }
}

UiRenderer::Lines UiRenderer::Wrap(const UiLabel& label, float maxWidth) {
    const float scale = label.fontSize() / UiAtlas::kBakePixels;
    const auto advance = [&](char32_t c) { return _atlas.GlyphOf(c).advance * scale; };
    // Lines by '\n', then wrapped where a line is wider than the rect: after its last
    // space when it has one (English words stay whole), else between characters
    // (Chinese, or a word wider than the rect).
    Lines out;
    // There is one line from the start, so back() and widths[0] are valid even for an empty text.
    // Text and widths grow in step, one width per line.
    out.scale = scale;
    out.text.emplace_back();
    out.widths.push_back(0.f);
    for (char32_t c : UiAtlas::DecodeUtf8(label.text())) {
        if (c == U'\n') {
            out.text.emplace_back(), out.widths.push_back(0.f);
            continue;
        }
        const float w = advance(c);
        // The check for an empty line lets a character wider than the rect stand alone; without it
        // a blank line would be added before it.
        if (out.widths.back() + w > maxWidth && !out.text.back().empty()) {
            std::u32string& full = out.text.back();
            // When the overflowing character is itself a space, the break is at the line's end and
            // nothing moves down. Otherwise the part after the last space does: "ab cd" meeting an
            // "e" that does not fit becomes "ab" and "cd", and the "e" then makes it "cde".
            const size_t space = c == U' ' ? full.size() : full.rfind(U' ');
            std::u32string rest;
            if (space != std::u32string::npos && space > 0) {
                // With the break at the line's end, space + 1 is past the end and substr would
                // throw; the min makes it an empty rest.
                rest = full.substr(std::min(space + 1, full.size()));
                full.resize(space);
                // Measured again without the dropped space and the moved word, since centre and
                // right alignment rely on the width of what is left.
                float kept = 0.f;
                for (char32_t k : full) kept += advance(k);
                out.widths.back() = kept;
            }
            float restWidth = 0.f;
            for (char32_t k : rest) restWidth += advance(k);
            // This may reallocate the lines, so the reference `full` must not be used from here
            // on.
            out.text.push_back(std::move(rest));
            out.widths.push_back(restWidth);
            if (c == U' ') continue;  // the break takes the space
        }
        out.text.back().push_back(c);
        out.widths.back() += w;
    }
    return out;
}

UiRenderer::Lines UiRenderer::Fit(const UiLabel& label, float maxWidth) {
    // An explicit line break overrules the one-line setting.
    if (!label.oneLine() || label.text().find('\n') != std::string::npos)
        return Wrap(label, maxWidth);
    // A caption keeps to one line: a text wider than its rect is drawn smaller,
    // with a little room left at the sides so it does not touch the button's edge.
    Lines out = Wrap(label, 1e9f);
    // A caption 1200 wide in a rect of 1000 is scaled by 900 / 1200 = 0.75 and its stored width
    // becomes 900, so alignment stays right. A rect without width is left alone, as it would scale
    // the text to nothing.
    if (out.widths[0] > maxWidth && maxWidth > 0.f) {
        const float room = maxWidth * 0.9f;
        out.scale *= room / out.widths[0];
        out.widths[0] = room;
    }
    return out;
}

int UiRenderer::LineCount(const UiLabel& label) {
    return static_cast<int>(WrappedLines(label).size());
}

// Goes through Fit with the same width as DrawLabel, so the answer matches what is drawn.
// Measuring may render glyphs that are new to the atlas.
std::vector<std::u32string> UiRenderer::WrappedLines(const UiLabel& label) {
    const UiRect* rect = label.gameObject().GetComponent<UiRect>();
    const float maxWidth = rect ? rect->LocalMax().x - rect->LocalMin().x : 1e9f;
    return Fit(label, maxWidth).text;
}

void UiRenderer::DrawLabel(const UiLabel& label, const UiRect* rect, const Affine& m) {
    if (label.text().empty() || label.color().w <= 0.f) return;
    // Without a rect both corners are the object's origin: the text is centred on it in height,
    // and starts, centres or ends there by its alignment.
    const Vec2 lo = rect ? rect->LocalMin() : Vec2(0.f), hi = rect ? rect->LocalMax() : Vec2(0.f);
    const Lines wrapped = Fit(label, rect ? hi.x - lo.x : 1e9f);
    const float scale = wrapped.scale;
    const std::vector<std::u32string>& lines = wrapped.text;
    const std::vector<float>& widths = wrapped.widths;
    const float skip = _atlas.lineSkip() * scale;
    // y points up, so the first line has the highest top. Two lines of 40 in a rect from 0 to 100
    // start at 90 and 50 and end at 10; text too tall for the rect spills evenly above and below.
    float top = (lo.y + hi.y) * 0.5f + skip * static_cast<float>(lines.size()) * 0.5f;
    const Vec4& color = label.color();
    // Weighted brightness of the colour: white gives 1 and yellow 0.89, which get the shadow; pure
    // red gives 0.3 and does not.
    const bool light = color.x * 0.3f + color.y * 0.59f + color.z * 0.11f > 0.6f;
    for (size_t i = 0; i < lines.size(); ++i, top -= skip) {
        float x = lo.x;
        if (label.alignment() == TextAlign::Center) x = (lo.x + hi.x - widths[i]) * 0.5f;
        if (label.alignment() == TextAlign::Right) x = hi.x - widths[i];
        // Light text gets a soft dark shadow so it reads over grass and sky alike.
        if (light)
            DrawText(lines[i], {x + 2.f * scale, top - 3.f * scale}, scale,
                     {0.1f, 0.12f, 0.1f, color.w * 0.45f}, m);
        DrawText(lines[i], {x, top}, scale, color, m);
    }
}

void UiRenderer::Flush() {
    // An empty run adds no batch, so calling this twice or at a change with nothing drawn costs no
    // draw.
    if (_vertices.size() > _batchStart) {
        Batch b;
        b.first = _batchStart;
        b.count = _vertices.size() - _batchStart;
        b.proj = _proj;
        b.clipped = _clipped;
        b.scissor = _scissor;
        b.portrait = _batchHasPortrait;
        _batches.push_back(b);
    }
    _batchStart = _vertices.size();
    _batchHasPortrait = false;
}

void UiRenderer::SetClip(const Box& clip, const CanvasScaler& canvas) {
    Flush();
    // Tells the unbounded box (-1e9) from a real clip by its left edge alone. _scissor keeps its
    // old value when unclipped, so it has meaning only together with _clipped.
    _clipped = clip.lo.x >= -1e8f;
    if (!_clipped) return;
    const Vec2 lo = canvas.CanvasToScreen(clip.lo), hi = canvas.CanvasToScreen(clip.hi);
    _scissor = {static_cast<int>(std::floor(lo.x)), static_cast<int>(std::floor(lo.y)),
                static_cast<int>(std::max(0.f, std::ceil(hi.x - lo.x))),
                static_cast<int>(std::max(0.f, std::ceil(hi.y - lo.y)))};
}

void UiRenderer::Collect(Scene& scene) {
    _vertices.clear();
    _batches.clear();
    _batchStart = 0;
    _clipped = false;
    _cover = {};
    _coverFirst = 0;
    // Starts as the unbounded box, in step with _clipped = false above.
    Box current;
    const CanvasScaler* currentCanvas = nullptr;
    VisitCanvases(scene, [&](GameObject& o, const Box& clip, const CanvasScaler& canvas) {
        if (&canvas != currentCanvas) {
            // Closes the old canvas's batch while _proj is still its own. A clip left over from
            // that canvas is replaced below, because the new root arrives with the unbounded box.
            Flush();
            currentCanvas = _canvas = &canvas;
            const Vec2 half = canvas.CanvasSize() * 0.5f;
            // The canvas origin is its centre: a canvas of 1080 × 1920 spans -540 to 540 and -960
            // to 960.
            _proj = glm::ortho(-half.x, half.x, -half.y, half.y);
        }
        // Must precede the drawing, as the vertices belong to the clip set here and NoteCover
        // reads _clipped.
        if (clip.lo != current.lo || clip.hi != current.hi) SetClip(current = clip, canvas);
        const UiRect* rect = o.GetComponent<UiRect>();
        const UiImage* image = o.GetComponent<UiImage>();
        const UiLabel* label = o.GetComponent<UiLabel>();
        // Leaves before the matrix work for objects that show nothing. An image needs a rect, a
        // label does not.
        if (!(image && image->enabled() && rect) && !(label && label->enabled())) return;
        const Affine m = LocalToCanvas(o, canvas);
        if (image && image->enabled() && rect) DrawImage(*image, *rect, m);
        if (label && label->enabled()) DrawLabel(*label, rect, m);
    });
    // Closes the last run, which no later change of canvas or clip would end.
    Flush();
    _canvas = nullptr;
    _atlas.Bind();  // the frame's new glyphs, before anything of the frame reads the atlas
}

int UiRenderer::Submit() {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own source factor of one so that the target's coverage adds up: 0.5 over an
    // opaque pixel leaves 0.5 + 0.5 = 1, where the colour's factors would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _program.Use();
    _program.Set("uAtlas", 0);
    _portraitProgram.Use();
    _portraitProgram.Set("uAtlas", 0);
    _portraitProgram.Set("uPortraits", 1);
    _atlas.Bind();  // nothing left to upload: Collect did
    if (!_vertices.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, _vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)),
                     _vertices.data(), GL_STREAM_DRAW);
    }
    GLint view[4] = {0, 0, 0, 0};
    // The viewport serves as the screen rectangle, offset included, because scissor boxes are in
    // window pixels.
    glGetIntegerv(GL_VIEWPORT, view);
    const PixelRect screen{view[0], view[1], view[2], view[3]};
    glBindVertexArray(_vao);
    for (const Batch& b : _batches) {
        // Most batches (the HUD, text, panels) hold no picture of a model: they read the atlas
        // only.
        ShaderProgram& program = b.portrait ? _portraitProgram : _program;
        program.Use();
        program.Set("uProj", b.proj);
        // Read at draw time, not when the quads were made: the atlas may have doubled during
        // Collect, from 256 rows (stretch 8) to 512 (stretch 4), and the stored uv stay valid
        // through this factor.
        program.Set("uAtlasStretch", _atlas.stretch());
        if (b.portrait && _portraits) _portraits->Bind(GL_TEXTURE1);
        // The vertices before the opaque panel are drawn around it: under it they are never
        // seen, and the skin shop's dimming and frame would cover the screen twice more.
        const size_t end = b.first + b.count;
        // The clamp sorts out all cases: a batch before the panel lies wholly under it, one after
        // it not at all. With vertices 600 to 900 and the panel at 720, 120 are drawn around the
        // cover and 180 in full. Without a cover _coverFirst is 0 and nothing is split.
        const size_t under = _hidesUnderCover ? std::clamp(_coverFirst, b.first, end) : b.first;
        if (under > b.first) DrawClipped(b, b.first, under - b.first, screen, _cover);
        if (end > under) DrawClipped(b, under, end - under, screen, {});
    }
    glBindVertexArray(0);
    // DrawClipped turns the scissor on; left on, it would also limit later clears and draws.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    const int draws = static_cast<int>(_batches.size());
    // A second Submit without a new Collect thus draws nothing. _cover is kept, so opaqueCover can
    // be read until the next Collect.
    _batches.clear();
    _vertices.clear();
    _batchStart = 0;
    return draws;
}

void UiRenderer::DrawClipped(const Batch& b, size_t first, size_t count, const PixelRect& screen,
                             const PixelRect& around) const {
    const PixelRect clip = b.clipped ? b.scissor : screen;
    // The whole clip, or the bands below, above, left and right of `around`.
    const int top = around.y + around.height, right = around.x + around.width;
    // The side bands are only as tall as the cover, so no pixel is in two bands; an overlap would
    // blend translucent vertices twice. On 1080 × 1920 with a cover of 880 × 900 at (100, 500):
    // 500 rows below, 520 above, and 100 columns on each side.
    const std::array<PixelRect, 4> bands{
        {{screen.x, screen.y, screen.width, around.y - screen.y},
         {screen.x, top, screen.width, screen.y + screen.height - top},
         {screen.x, around.y, around.x - screen.x, around.height},
         {right, around.y, screen.x + screen.width - right, around.height}}};
    const std::span<const PixelRect> parts =
        around.empty() ? std::span<const PixelRect>(&clip, 1) : std::span<const PixelRect>(bands);
    glEnable(GL_SCISSOR_TEST);
    for (const PixelRect& part : parts) {
        // Within the batch's own clip.
        const int x0 = std::max(part.x, clip.x), y0 = std::max(part.y, clip.y);
        const int x1 = std::min(part.x + part.width, clip.x + clip.width);
        const int y1 = std::min(part.y + part.height, clip.y + clip.height);
        // Drops bands that are empty, have a negative size or miss the clip; glScissor raises an
        // error on negative sizes.
        if (x1 <= x0 || y1 <= y0) continue;
        glScissor(x0, y0, x1 - x0, y1 - y0);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    }
}

UiScrollView* UiRenderer::ScrollViewAt(Scene& scene, const Vec2& screenPx) {
    UiScrollView* top = nullptr;
    VisitCanvases(scene, [&](GameObject& o, const Box& clip, const CanvasScaler& canvas) {
        // The clip is that of the views around this object, so a nested view scrolled out of sight
        // cannot be hit.
        if (!clip.Contains(canvas.ScreenToCanvas(screenPx))) return;
        UiScrollView* view = o.GetComponent<UiScrollView>();
        if (view && view->isActiveAndEnabled() && view->ViewportContains(screenPx)) top = view;
    });
    return top;
}

UiButton* UiRenderer::ButtonAt(Scene& scene, const Vec2& screenPx) {
    UiButton* top = nullptr;
    bool anything = false;
    VisitCanvases(scene, [&](GameObject& o, const Box& clip, const CanvasScaler& canvas) {
        const UiRect* rect = o.GetComponent<UiRect>();
        // An object without a rect cannot be hit.
        if (!rect || !clip.Contains(canvas.ScreenToCanvas(screenPx))) return;
        const UiImage* image = o.GetComponent<UiImage>();
        UiButton* button = o.GetComponent<UiButton>();
        // A label alone does not stop a tap, nor does an image of almost no alpha; an enabled
        // button does even without a picture.
        const bool blocks = (image && image->enabled() && image->color().w > 0.01f) ||
                            (button && button->enabled());
        if (!blocks || !rect->ScreenToLocal(screenPx)) return;
        // A hit on a button's picture or text counts for the nearest button above it.
        UiButton* owner = nullptr;
        // The search begins at the object itself, then climbs to the root.
        for (GameObject* p = &o; p && !owner; p = p->parent()) owner = p->GetComponent<UiButton>();
        // Assigned even when null: a plain panel drawn over a button takes the tap, and the button
        // under it is forgotten.
        top = owner;
        anything = true;
    });
    // Checked after the walk, so a topmost button that cannot be pressed swallows the tap instead
    // of passing it to one beneath.
    return anything && top && top->interactable() && top->isActiveAndEnabled() ? top : nullptr;
}
