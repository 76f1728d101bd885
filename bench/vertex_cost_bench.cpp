// What the driver's vertex side costs the thread that issues the draws. A software
// rasterizer runs vertex fetch, the vertex shader, clipping, culling, triangle setup and
// binning inside the draw call, so the time a draw call takes on the frame thread is that
// work. Each case draws the same field of small triangles, scattered over a 540 x 960
// picture like far grass, and changes one thing: the values passed to the pixels, the
// attributes read, how many triangles share a vertex, how many instances carry them, how
// large they are, whether they face away or lie outside the view.
//
//   SDL_VIDEODRIVER=offscreen vertex_cost_bench [--triangles N] [--rounds N]
//
// Each line: the case, then the draw calls' wall time per frame (median of the rounds)
// and per triangle.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {
constexpr int kWidth = 540, kHeight = 960;

GLuint Compile(GLenum stage, const std::string& source) {
    const GLuint s = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof(log), nullptr, log);
        std::fprintf(stderr, "shader: %s\n%s\n", log, text);
        std::exit(2);
    }
    return s;
}

// A program passing `smooth` and `flat` vec4 values to the pixels from `attributes`
// vec4 attributes (the first the position); every value reaches the picture.
GLuint Program(int attributes, int smooth, int flat, int heavyMath) {
    std::string vs = "#version 300 es\n";
    std::string fs = "#version 300 es\nprecision mediump float;\nout vec4 colour;\n";
    for (int i = 0; i < attributes; ++i)
        vs += "layout(location = " + std::to_string(i) + ") in vec4 a" + std::to_string(i) + ";\n";
    vs += "uniform mat4 uMove;\n";
    std::string sum = "vec4(0.0)";
    for (int i = 0; i < smooth + flat; ++i) {
        const std::string q = i < smooth ? "" : "flat ";
        vs += q + "out vec4 v" + std::to_string(i) + ";\n";
        fs += q + "in vec4 v" + std::to_string(i) + ";\n";
        sum += " + v" + std::to_string(i);
    }
    vs += "void main() {\n  vec4 p = uMove * a0;\n";
    std::string extra = "vec4(0.0)";
    for (int i = 1; i < attributes; ++i) extra += " + a" + std::to_string(i);
    for (int i = 0; i < heavyMath; ++i)
        vs += "  p.x += 0.0001 * sin(p.y * " + std::to_string(i + 1) + ".0);\n";
    for (int i = 0; i < smooth + flat; ++i)
        vs += "  v" + std::to_string(i) + " = p * " + std::to_string(0.1f * (i + 1)) + " + " +
              extra + ";\n";
    if (smooth + flat == 0) vs += "  p += 0.0 * (" + extra + ");\n";
    vs += "  gl_Position = p;\n}\n";
    fs += "void main() { colour = vec4(0.5) + 0.01 * (" + sum + "); }\n";
    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, vs));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, fs));
    glLinkProgram(program);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) std::exit(3);
    return program;
}

struct Field {
    std::vector<float> vertices;  // `attributes` vec4 per vertex
    std::vector<uint32_t> indices;
};

float Random(uint32_t& seed) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / 16777216.f;
}

// `triangles` triangles of about `pixels` across, each with vertices of its own (share 1)
// or laid as strips of quads whose corners are shared by up to six triangles (share 6).
Field MakeField(int triangles, float pixels, int attributes, int share, bool facingAway,
                float offView) {
    Field f;
    uint32_t seed = 7;
    const float sx = 2.f * pixels / kWidth, sy = 2.f * pixels / kHeight;
    const auto vertex = [&](float x, float y) {
        f.vertices.insert(f.vertices.end(), {x + offView, y, 0.5f, 1.f});
        for (int a = 1; a < attributes; ++a)
            f.vertices.insert(f.vertices.end(), {0.01f * a, 0.02f, 0.03f, 0.04f});
        return static_cast<uint32_t>(f.vertices.size() / (4 * attributes) - 1);
    };
    if (share == 1) {
        for (int t = 0; t < triangles; ++t) {
            const float x = Random(seed) * 1.8f - 0.9f, y = Random(seed) * 1.8f - 0.9f;
            const uint32_t a = vertex(x, y), b = vertex(x + sx, y),
                           c = vertex(x + sx * 0.5f, y + sy);
            f.indices.insert(f.indices.end(), {a, facingAway ? c : b, facingAway ? b : c});
        }
        return f;
    }
    // Strips of 64 quads, the strips scattered like the tufts.
    const int perStrip = 128;
    for (int done = 0; done < triangles; done += perStrip) {
        const float x = Random(seed) * 1.2f - 0.9f, y = Random(seed) * 1.8f - 0.9f;
        std::vector<uint32_t> low, high;
        for (int i = 0; i <= perStrip / 2; ++i) {
            low.push_back(vertex(x + sx * i * 0.5f, y));
            high.push_back(vertex(x + sx * i * 0.5f, y + sy));
        }
        for (int i = 0; i < perStrip / 2; ++i) {
            const uint32_t a = low[i], b = low[i + 1], c = high[i + 1], d = high[i];
            if (facingAway)
                f.indices.insert(f.indices.end(), {a, c, b, a, d, c});
            else
                f.indices.insert(f.indices.end(), {a, b, c, a, c, d});
        }
    }
    f.indices.resize(static_cast<size_t>(triangles) * 3);
    return f;
}

struct Case {
    std::string name;
    int attributes = 1, smooth = 2, flat = 0, heavyMath = 0;
    int share = 1;
    int instances = 1;  // the field split into this many instances of one mesh
    float pixels = 6.f;
    bool facingAway = false, cullBack = false;
    float offView = 0.f;
    bool arrays = false;  // drawn without indices (own vertices in order)
    int draws = 1;        // the field split into this many draw calls, a uniform set between
};

double MedianMs(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Run(const Case& c, int triangles, int rounds) {
    const int perInstance = triangles / c.instances;
    Field f = MakeField(perInstance, c.pixels, c.attributes, c.share, c.facingAway, c.offView);
    GLuint vao = 0, vbo = 0, ebo = 0;
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ebo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(f.vertices.size() * 4), f.vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(f.indices.size() * 4),
                 f.indices.data(), GL_STATIC_DRAW);
    for (int a = 0; a < c.attributes; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, 16 * c.attributes,
                              reinterpret_cast<const void*>(static_cast<size_t>(16 * a)));
    }
    const GLuint program = Program(c.attributes, c.smooth, c.flat, c.heavyMath);
    glUseProgram(program);
    const GLint move = glGetUniformLocation(program, "uMove");
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    glUniformMatrix4fv(move, 1, GL_FALSE, identity);
    if (c.cullBack)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
    std::vector<double> ms;
    for (int r = 0; r < rounds + 3; ++r) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glFinish();
        const auto start = std::chrono::steady_clock::now();
        if (c.arrays) {
            glDrawArraysInstanced(GL_TRIANGLES, 0, static_cast<GLsizei>(f.indices.size()),
                                  c.instances);
        } else if (c.draws > 1) {
            const GLsizei part = static_cast<GLsizei>(f.indices.size() / 3 / c.draws * 3);
            for (int d = 0; d < c.draws; ++d) {
                float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
                m[12] = 1e-4f * static_cast<float>(d);
                glUniformMatrix4fv(move, 1, GL_FALSE, m);
                glDrawElements(GL_TRIANGLES, part, GL_UNSIGNED_INT,
                               reinterpret_cast<const void*>(static_cast<size_t>(part) * 4 * d));
            }
        } else
            glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(f.indices.size()),
                                    GL_UNSIGNED_INT, nullptr, c.instances);
        const double took =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        glFinish();
        if (r >= 3) ms.push_back(took);
    }
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    glDeleteProgram(program);
    glDeleteBuffers(1, &ebo);
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
    return MedianMs(ms);
}
}  // namespace

int main(int argc, char** argv) {
    int triangles = 24000, rounds = 15;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--triangles"))
            triangles = std::max(1024, std::atoi(argv[i + 1]));
        if (!std::strcmp(argv[i], "--rounds")) rounds = std::max(1, std::atoi(argv[i + 1]));
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window =
        SDL_CreateWindow("vertex cost", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window || !SDL_GL_CreateContext(window)) return 1;
    // A picture of the phone's size with depth, as the game draws into.
    GLuint fbo = 0, colour = 0, depth = 0;
    glGenFramebuffers(1, &fbo);
    glGenRenderbuffers(1, &colour);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kWidth, kHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    glViewport(0, 0, kWidth, kHeight);
    glEnable(GL_DEPTH_TEST);
    glFrontFace(GL_CCW);

    std::vector<Case> cases;
    const auto add = [&](std::string name, const std::function<void(Case&)>& change) {
        Case c;
        c.name = std::move(name);
        change(c);
        cases.push_back(c);
    };
    add("base: 6 px, own vertices, 1 attribute, 2 values", [](Case&) {});
    add("0 values to the pixels", [](Case& c) { c.smooth = 0; });
    add("1 value", [](Case& c) { c.smooth = 1; });
    add("4 values", [](Case& c) { c.smooth = 4; });
    add("8 values", [](Case& c) { c.smooth = 8; });
    add("2 flat values", [](Case& c) {
        c.smooth = 0;
        c.flat = 2;
    });
    add("1 smooth + 1 flat", [](Case& c) {
        c.smooth = 1;
        c.flat = 1;
    });
    add("3 attributes", [](Case& c) { c.attributes = 3; });
    add("6 attributes", [](Case& c) { c.attributes = 6; });
    add("vertex shader with 40 sines", [](Case& c) { c.heavyMath = 40; });
    add("without indices", [](Case& c) { c.arrays = true; });
    add("without indices, 6 attributes, 4 values", [](Case& c) {
        c.arrays = true;
        c.attributes = 6;
        c.smooth = 4;
    });
    add("without indices, in 750 instances of 32", [](Case& c) {
        c.arrays = true;
        c.instances = 750;
    });
    add("corners shared by up to 6 triangles", [](Case& c) { c.share = 6; });
    add("shared, 6 attributes, 4 values", [](Case& c) {
        c.share = 6;
        c.attributes = 6;
        c.smooth = 4;
    });
    add("own, 6 attributes, 4 values", [](Case& c) {
        c.attributes = 6;
        c.smooth = 4;
    });
    add("all facing away, culled", [](Case& c) {
        c.facingAway = true;
        c.cullBack = true;
    });
    add("all facing away, shared, culled", [](Case& c) {
        c.facingAway = true;
        c.cullBack = true;
        c.share = 6;
    });
    add("facing away, not culled", [](Case& c) { c.facingAway = true; });
    add("all outside the view", [](Case& c) { c.offView = 3.f; });
    add("without area (0 px)", [](Case& c) { c.pixels = 0.f; });
    add("2 px", [](Case& c) { c.pixels = 2.f; });
    add("20 px", [](Case& c) { c.pixels = 20.f; });
    add("60 px", [](Case& c) { c.pixels = 60.f; });
    add("in 100 draw calls, a uniform set before each", [](Case& c) { c.draws = 100; });
    add("in 1000 draw calls, a uniform set before each", [](Case& c) { c.draws = 1000; });
    add("in 750 instances of 32", [](Case& c) { c.instances = 750; });
    add("in 2400 instances of 10", [](Case& c) { c.instances = 2400; });
    add("in 8000 instances of 3", [](Case& c) { c.instances = 8000; });

    std::printf("%d triangles a draw, %d rounds, draw call wall time on the issuing thread\n",
                triangles, rounds);
    Run(cases.front(), triangles, rounds);  // the driver's first draws build its code
    // Twice through, so that a load spike shows as a difference between the passes.
    for (int pass = 0; pass < 2; ++pass)
        for (const Case& c : cases) {
            const int n = triangles / c.instances * c.instances;
            const double ms = Run(c, n, rounds);
            std::printf("  %-44s %6.3f ms  %5.3f us a triangle\n", c.name.c_str(), ms,
                        ms * 1000.0 / n);
        }
    return 0;
}
