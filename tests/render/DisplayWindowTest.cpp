// A window on a display (a private Xvfb) draws straight into its own
// framebuffer: it needs its own depth buffer, and its picture, taken after it
// was presented, is the last frame drawn again.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "render/OffscreenWindow.h"

namespace {

// An X server of its own on a free display, gone with the object. Servers started at the
// same moment (another test run on the machine) may pick the same display and one of them
// gives up: a server that is not up and listening a moment later is started again.
class PrivateDisplay {
  public:
    PrivateDisplay() {
        for (int attempt = 0; attempt < 5 && _name.empty(); ++attempt) {
            Start();
            usleep(100 * 1000);
            const bool up = !_name.empty() && waitpid(_pid, nullptr, WNOHANG) == 0 &&
                            access(("/tmp/.X11-unix/X" + _name.substr(1)).c_str(), F_OK) == 0;
            if (!up) Stop();
        }
    }
    ~PrivateDisplay() { Stop(); }
    const std::string& name() const { return _name; }

  private:
    void Start() {
        int fds[2];
        if (pipe(fds) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x960x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char number[16] = {};
        const ssize_t n = _pid > 0 ? read(fds[0], number, sizeof number - 1) : 0;
        close(fds[0]);
        if (n > 1) _name = ":" + std::string(number, static_cast<size_t>(n - 1));  // ends in \n
    }
    void Stop() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
        _pid = -1;
        _name.clear();
    }

    pid_t _pid = -1;
    std::string _name;
};

TEST(DisplayWindow, DrawsItsOwnFramebufferWithDepthAndItsPictureIsTheLastFrame) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) GTEST_SKIP() << "another window of this program is open";
    PrivateDisplay display;
    if (display.name().empty()) GTEST_SKIP() << "no Xvfb to open a display with";
    setenv("DISPLAY", display.name().c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");

    // Seen from above: a tall red box over a blue one that is drawn after it, on grass.
    Scene scene;
    const auto put = [&](MeshKind kind, Vec4 colour, Vec3 at, Vec3 scale) {
        GameObject* o = scene.CreateObject("Model");
        o->AddComponent<MeshRenderer>(MeshShape::Of(kind), Material::Make(colour, Shading::Unlit));
        o->transform().SetPosition(at);
        o->transform().SetLocalScale(scale);
    };
    put(MeshKind::Plane, {0.2f, 0.7f, 0.2f, 1.f}, {0, 0, 0}, {40, 1, 40});
    put(MeshKind::Box, {0.9f, 0.1f, 0.1f, 1.f}, {0, 0, 0}, {2, 3, 2});
    put(MeshKind::Box, {0.1f, 0.1f, 0.9f, 1.f}, {0, 0, 0}, {3, 1, 3});
    CameraPose pose;
    pose.position = {0.f, 20.f, 0.f};
    pose.rotation = math::Euler(90.f, 0.f, 0.f);
    pose.fieldOfView = 40.f;

    GameWindow w;
    w.Open({270, 480}, /*offscreen=*/false);
    ASSERT_TRUE(w.drawsIntoItsFramebuffer());
    w.Render(scene, pose);
    w.Render(scene, pose);  // presented twice: the picture must come from the scene, not a buffer
    const auto px = w.ReadPixels();
    ASSERT_EQ(px.size(), size_t{270} * 480 * 4);
    const Rgb centre = PixelAt(px, 270, 135, 240);
    EXPECT_GT(centre.r, 180) << "the taller box is nearer: the depth test keeps it on top";
    EXPECT_LT(centre.b, 80);
    const Rgb ring = PixelAt(px, 270, 135 + 46, 240);  // between the red and the blue edge
    EXPECT_GT(ring.b, ring.r + 60) << "the lower box shows around the taller one";
    EXPECT_GT(ring.b, ring.g + 60);
    const Rgb corner = PixelAt(px, 270, 10, 10);
    EXPECT_GT(corner.g, corner.r + 60) << "grass at the edge";
}

}  // namespace
