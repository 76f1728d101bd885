// Draws the game's application icon: a harvester with a hay bale on a cut
// field under a sun. The shapes are listed once and written both as an SVG and,
// rasterized with 4 × 4 samples per pixel, as PNGs of the asked sizes.
//
//   hayfield_icon OUT_DIR 64 128 256     -> OUT_DIR/hayfield.svg, hayfield-64.png, ...
//
// Run by the build (see cmake/Install.cmake); the pictures are not kept in git.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr float kCanvas = 256.f;  // the shapes' own units

struct Colour {
    uint8_t r, g, b;
};

// A rounded rectangle (a circle when w == h == 2 r).
struct Shape {
    float x, y, w, h, radius;
    Colour colour;
};

const std::vector<Shape>& IconShapes() {
    static const std::vector<Shape> shapes = {
        {8, 8, 240, 240, 48, {118, 196, 236}},  // sky, the whole tile
        {8, 150, 240, 50, 0, {94, 168, 62}},    // field, square where the sky is
        {8, 150, 240, 98, 48, {94, 168, 62}},   // field, rounded foot of the tile
        {8, 150, 240, 14, 0, {124, 190, 78}},   // cut rows
        {8, 178, 240, 14, 0, {124, 190, 78}},    {24, 206, 208, 14, 7, {124, 190, 78}},
        {176, 28, 52, 52, 26, {255, 214, 92}},  // sun
        {40, 122, 150, 52, 12, {214, 58, 46}},  // harvester body
        {100, 78, 62, 56, 10, {214, 58, 46}},   // cabin
        {110, 88, 42, 30, 6, {196, 232, 248}},  // cabin window
        {24, 148, 30, 30, 6, {120, 120, 128}},  // cutter reel in front
        {150, 64, 12, 26, 4, {70, 70, 76}},     // exhaust
        {48, 96, 46, 46, 23, {232, 188, 84}},   // bale on the load bed
        {58, 106, 26, 26, 13, {204, 156, 60}},  // its rolled face
        {66, 114, 10, 10, 5, {232, 188, 84}},    {56, 156, 44, 44, 22, {44, 44, 48}},     // wheels
        {140, 156, 44, 44, 22, {44, 44, 48}},    {68, 168, 20, 20, 10, {190, 190, 196}},  // hubs
        {152, 168, 20, 20, 10, {190, 190, 196}},
    };
    return shapes;
}

// Distance-free coverage test of one sample point against a rounded rectangle.
bool Covers(const Shape& s, float px, float py) {
    if (px < s.x || py < s.y || px > s.x + s.w || py > s.y + s.h) return false;
    const float r = std::min(s.radius, std::min(s.w, s.h) / 2.f);
    const float cx = std::clamp(px, s.x + r, s.x + s.w - r);
    const float cy = std::clamp(py, s.y + r, s.y + s.h - r);
    const float dx = px - cx, dy = py - cy;
    return dx * dx + dy * dy <= r * r;
}

std::vector<uint8_t> Rasterize(int size) {
    constexpr int kSamples = 4;  // per axis
    std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4, 0);
    const float scale = kCanvas / static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float px = (x + (sx + 0.5f) / kSamples) * scale;
                    const float py = (y + (sy + 0.5f) / kSamples) * scale;
                    const Shape* top = nullptr;
                    for (const Shape& s : IconShapes())
                        if (Covers(s, px, py)) top = &s;  // later shapes are drawn over
                    if (!top) continue;
                    r += top->colour.r;
                    g += top->colour.g;
                    b += top->colour.b;
                    a += 255.f;
                }
            }
            const float n = kSamples * kSamples;
            uint8_t* p = &rgba[(static_cast<size_t>(y) * size + x) * 4];
            // Colours are averaged over the covered samples only, so edges do not darken.
            const float covered = a / 255.f;
            if (covered > 0) {
                p[0] = static_cast<uint8_t>(r / covered);
                p[1] = static_cast<uint8_t>(g / covered);
                p[2] = static_cast<uint8_t>(b / covered);
            }
            p[3] = static_cast<uint8_t>(a / n);
        }
    }
    return rgba;
}

std::string Svg() {
    std::string out =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
        "viewBox=\"0 0 256 256\">\n";
    char line[200];
    for (const Shape& s : IconShapes()) {
        std::snprintf(line, sizeof line,
                      "  <rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" rx=\"%g\" "
                      "fill=\"#%02x%02x%02x\"/>\n",
                      s.x, s.y, s.w, s.h, s.radius, s.colour.r, s.colour.g, s.colour.b);
        out += line;
    }
    return out + "</svg>\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: hayfield_icon OUT_DIR SIZE...\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::ofstream(dir + "/hayfield.svg") << Svg();
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 16 || size > 1024) {
            std::fprintf(stderr, "hayfield_icon: size %s is not 16..1024\n", argv[i]);
            return 2;
        }
        const std::string path = dir + "/hayfield-" + std::to_string(size) + ".png";
        const auto rgba = Rasterize(size);
        if (!stbi_write_png(path.c_str(), size, size, 4, rgba.data(), size * 4)) {
            std::fprintf(stderr, "hayfield_icon: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
