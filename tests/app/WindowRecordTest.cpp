// A session played through a real window (SDL's offscreen driver, events pushed
// into SDL as a mouse, the keyboard and the window manager would make them) records a journal that
// replays headless to the same final state.
#ifdef HAYFIELD_HAS_WINDOW

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "app/AutomationRunner.h"
#include "app/FixedStepClock.h"
#include "app/GameSession.h"
#include "app/ReplayMode.h"
#include "app/StateReport.h"
#include "app/WindowLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/UiRenderer.h"
#include "platform/ui/UiButton.h"
#include "support/SdlEvents.h"
#include "support/TempFolder.h"

namespace {

constexpr glm::ivec2 kWindow{270, 480};  // small: each frame is drawn on the CPU

// Where a mouse press lands on the button at `path`: found as the window finds it.
glm::ivec2 SpotOf(Scene& scene, const std::string& path) {
    GameObject* o = scene.Find(path);
    const UiButton* target = o ? o->GetComponent<UiButton>() : nullptr;
    for (int y = 4; target && y < kWindow.y; y += 8)
        for (int x = 4; x < kWindow.x; x += 8)
            if (UiRenderer::ButtonAt(scene, Vec2(x, kWindow.y - y)) == target) return {x, y};
    ADD_FAILURE() << "no spot presses " << path;
    return {0, 0};
}

struct Player {
    Player(GameWindow& w, GameSession& s) : session(s), loop(w, s) {}
    GameSession& session;
    WindowLoop loop;
    FixedStepClock clock;
    size_t next = 0;

    // Frames of uneven real length: 144 Hz, 60 Hz, 30 Hz and now and then a stall.
    void Play(int frames) {
        static const std::vector<double> kFrameSeconds = {1 / 144.0, 1 / 60.0, 1 / 30.0,
                                                          1 / 60.0,  0.3,      1 / 60.0};
        for (int i = 0; i < frames; ++i)
            ASSERT_TRUE(loop.Frame(clock.Advance(kFrameSeconds[next++ % kFrameSeconds.size()])));
    }
    // The stand-in ads run on the wall clock, as in the window: these frames take
    // real time too, so the ad layer is ready when the loading screen closes and
    // the first interstitial's close button has come up, however fast the machine.
    void PlayInRealTime(int frames) {
        for (int i = 0; i < frames; ++i) {
            Play(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    void PlayUntilPressable(const std::string& path) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < until) {
            GameObject* o = session.scene().Find(path);
            const UiButton* b = o ? o->GetComponent<UiButton>() : nullptr;
            if (b && o->activeInHierarchy() && b->interactable()) return;
            PlayInRealTime(1);
        }
    }
    void Press(const std::string& path) {
        const glm::ivec2 at = SpotOf(session.scene(), path);
        PushMouse(SDL_MOUSEBUTTONDOWN, at);
        Play(2);
        PushMouse(SDL_MOUSEBUTTONUP, at);
        Play(2);
    }
};

TEST(WindowRecord, APlayedWindowSessionReplaysHeadlessToTheSameState) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    TempFolder dir{"hayfield-window-journal"};
    const std::string journal = dir.File("window.hfs");
    AppOptions played;  // as the window runs: system clock, desktop ads, no hosts
    played.dataDir = dir.File("played");
    played.record = journal;
    played.windowWidth = kWindow.x;
    played.windowHeight = kWindow.y;

    GameWindow window;
    window.Open(kWindow, /*offscreen=*/true);
    std::string finalState;
    {
        GameSession session(played);
        Player player(window, session);
        player.PlayInRealTime(150);  // the map is built and the first interstitial shows
        player.PlayUntilPressable("DesktopAds/Interstitial/CloseBtn");
        player.Press("DesktopAds/Interstitial/CloseBtn");
        PushMouse(SDL_MOUSEBUTTONDOWN, {135, 350});  // a drag on the field steers the car
        for (int y = 345; y >= 300; y -= 5) {
            PushMouse(SDL_MOUSEMOTION, {135, y});
            player.Play(1);
        }
        player.Play(90);
        PushMouse(SDL_MOUSEBUTTONUP, {135, 300});
        player.Play(5);
        PushKey(SDL_KEYDOWN, SDLK_d);  // the keys steer too, and the pause holds everything
        player.Play(20);
        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        player.Play(30);
        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        player.Play(10);
        PushKey(SDL_KEYUP, SDLK_d);
        player.Play(5);
        player.Press("Hud/DebugBtn");
        player.Play(30);
        const auto state = BuildStateReport(session);
        EXPECT_TRUE(state["views"]["debug"]);
        EXPECT_FALSE(state["ads"]["adStand"]) << "the interstitial was closed";
        EXPECT_NE(state["car"]["pos"][2], 10.0) << "the car was driven";
        finalState = state.dump();
    }

    std::ifstream in(journal);
    std::stringstream text;
    text << in.rdbuf();
    for (const char* line : {"\nscreen 270 480\n", "\nnative NativeHideCallBack interstitial\n",
                             "\ntouch down 135 350\n", "\nclick Hud/DebugBtn\n", "\nclock ",
                             "\nkey down D\n", "\napp background\n", "\napp foreground\n"})
        EXPECT_NE(text.str().find(line), std::string::npos) << line << "\n" << text.str();
    EXPECT_EQ(text.str().find("DesktopAds"), std::string::npos) << "the ad layer's own button";

    AppOptions given;
    given.headless = true;
    given.replay = journal;
    given.dataDir = dir.File("replayed");
    const ReplayPlan plan = PrepareReplay(given);
    GameSession replayed(plan.options);
    AutomationRunner runner(replayed);
    std::istringstream script(text.str());
    std::ostringstream answers;
    runner.Run(script, answers);
    EXPECT_EQ(answers.str().find("error"), std::string::npos) << answers.str();
    EXPECT_GE(runner.digests().checked(), 5);
    EXPECT_FALSE(runner.digests().departed()) << runner.digests().Summary();
    EXPECT_EQ(BuildStateReport(replayed).dump(), finalState);
}

// The window plays a journal back as recorded, and the journal's screenshots are
// the window's pictures (the replaying window had no camera for them before).
TEST(WindowRecord, AWindowReplayTakesTheJournalsScreenshots) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    TempFolder dir{"hayfield-window-replay"};
    const std::string shot = dir.File("shot.png");
    AppOptions given;
    given.replay = dir.File("journal.hfs");
    given.dataDir = dir.File("data");
    std::ofstream(*given.replay) << "# hayfield input journal\n# version test\n# seed 1\n"
                                    "# native none\n# http fake\n# window 270x480\n# prefs {}\n"
                                    "screen 270 480\nframes 20\nscreenshot "
                                 << shot << "\nframes 2\n";
    EXPECT_EQ(RunWindowReplay(given), 0);

    std::ifstream png(shot, std::ios::binary);
    ASSERT_TRUE(png) << "no picture at " << shot;
    unsigned char head[24] = {};
    png.read(reinterpret_cast<char*>(head), sizeof head);
    const auto word = [&head](int at) {
        return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3];
    };
    EXPECT_EQ(glm::ivec2(word(16), word(20)), glm::ivec2(270, 480)) << "the window's size";
}

}  // namespace

#endif
