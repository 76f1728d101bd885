// Failures of the renderer end in a RenderError with a message that names the
// cause, never a crash or a hang: the app prints it and exits non-zero.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <functional>
#include <string>

#include "platform/sdl/PngWriter.h"
#include "platform/sdl/RenderError.h"
#include "platform/sdl/ShaderProgram.h"
#include "platform/sdl/UiAtlas.h"
#include "render/OffscreenWindow.h"

namespace {

struct FailureCase {
    const char* what;
    std::function<void()> run;
    const char* messagePart;
};

TEST(RenderErrors, EachFailureNamesItsCause) {
    OffscreenWindow();  // a current GL context for the shader cases
    const char* vs = "#version 300 es\nvoid main() { gl_Position = vec4(0.0); }\n";
    const FailureCase cases[] = {
        {"missing font", [] { UiAtlas atlas("/nonexistent/HayfieldSans.otf"); },
         "/nonexistent/HayfieldSans.otf"},
        {"shader that does not compile",
         [vs] { ShaderProgram p("broken", vs, "#version 300 es\nthis is not glsl\n"); },
         "shader 'broken' (fragment) does not compile"},
        {"screenshot into a missing folder",
         [] { PngWriter::Write("/nonexistent/dir/shot.png", 2, 2, std::vector<uint8_t>(16)); },
         "/nonexistent/dir/shot.png"},
        {"screenshot without pixels", [] { PngWriter::Write("/tmp/hayfield-empty.png", 4, 4, {}); },
         "no picture"},
        {"second window in one process",
         [] {
             OffscreenWindow().Open({10, 10}, true);
         },
         "already open"},
        {"window of no size",
         [] {
             OffscreenWindow().Resize({0, 5});
         },
         "positive"},
    };
    for (const FailureCase& c : cases) {
        try {
            c.run();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const RenderError& e) {
            EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
}

// The real program, started without what the window needs: it says why and exits non-zero
// in time (the timeout would answer 124).
TEST(RenderErrors, TheProgramExitsWithAReasonInsteadOfHanging) {
    struct Start {
        const char* env;
        const char* args;
        const char* messagePart;
    };
    const Start starts[] = {
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "", "no display"},
        {"SDL_VIDEODRIVER=offscreen MESA_GLES_VERSION_OVERRIDE=2.0", "--screenshot /tmp/x.png",
         "no OpenGL ES 3.0 context"},
    };
    for (const Start& s : starts) {
        const std::string cmd = std::string("XDG_DATA_HOME=/tmp/hayfield-render-test ") + s.env +
                                " timeout 60 " HAYFIELD_BINARY " " + s.args + " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        ASSERT_NE(p, nullptr);
        std::string out;
        char buf[512];
        while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        const int status = pclose(p);
        ASSERT_TRUE(WIFEXITED(status)) << s.env;
        EXPECT_NE(WEXITSTATUS(status), 0) << s.env;
        EXPECT_NE(WEXITSTATUS(status), 124) << s.env << ": it hung";
        EXPECT_NE(out.find(s.messagePart), std::string::npos) << s.env << ": " << out;
    }
}

TEST(RenderErrors, Utf8DecodingNeverReadsPastTheText) {
    struct Case {
        std::string text;
        std::u32string decoded;
    };
    const Case cases[] = {
        {"金币 12", U"金币 12"},
        {"\xE9\x87", U"??"},  // a cut-off character at the end
        {"a\xFFz", U"a?z"},   // a byte that starts nothing
        {"\xE9"
         "a",
         U"?a"},  // a lead byte without its continuation
        {"", U""},
    };
    for (const Case& c : cases) EXPECT_EQ(UiAtlas::DecodeUtf8(c.text), c.decoded) << c.text;
}

}  // namespace
