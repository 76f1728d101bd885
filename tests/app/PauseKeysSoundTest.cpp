// The sound, the pause and the keys, played through a headless session and its
// automation commands as a script would: the game's moments raise their sounds,
// a pause stops all game time, the keys drive as the joystick does and Escape
// walks back through the open views.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "BotFixture.h"
#include "app/AutomationRunner.h"
#include "app/ReplayMode.h"
#include "app/ScriptCommand.h"
#include "app/StateReport.h"
#include "core/GameSettings.h"
#include "farmyard/TrolleyMoveCtrl.h"
#include "farmyard/TrollyCollectCtrl.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/scene/GameObject.h"

namespace {

using json = nlohmann::ordered_json;

const std::set<std::string> kEffects = {"cut",     "bale", "sell",   "coin", "click",
                                        "upgrade", "star", "unlock", "view"};

struct ScriptedGame {
    TempFolder data{"hayfield-play"};
    std::unique_ptr<GameSession> session;
    std::unique_ptr<AutomationRunner> runner;

    ScriptedGame() { Open(); }
    void Open() {
        runner.reset();
        session.reset();
        AppOptions o = BotTestOptions(data.path());
        o.bot = false;
        session = std::make_unique<GameSession>(o);
        runner = std::make_unique<AutomationRunner>(*session);
    }
    json Run(const std::string& line) {
        const auto cmd = ParseScriptLine(line, 1);
        json out = runner->Execute(*cmd);
        EXPECT_FALSE(out.contains("error")) << line << ": " << out.dump();
        return out;
    }
    json State() { return Run("state"); }
    void Launch() {
        Run("frames 2");
        Run("seconds 1.2");  // the loading screen closes
    }
    std::multiset<std::string> Sounds() {
        std::multiset<std::string> names;

        const json answer = Run("sounds");
        for (const auto& s : answer["sounds"]) names.insert(s["name"].get<std::string>());
        return names;
    }
    // Every moment that has a sound, in a player's order.
    std::multiset<std::string> PlayTheMoments() {
        std::multiset<std::string> heard = Sounds();
        auto take = [&] {
            for (const auto& n : Sounds()) heard.insert(n);
        };
        Run("teleport -4 20");  // into the field through an entrance
        Run("drive 0 -300 2");
        Run("seconds 2.2");  // the thrown bales are ready
        Run("teleport -4 20");
        Run("drive 0 -300 2");  // back over them: they jump onto the car
        take();
        Run("teleport -8 8");  // the sale zone
        Run("seconds 6");
        take();
        Run("click Hud/DebugBtn");
        Run("frames 1");
        Run("click Hud/DebugView/Window/CloseBtn");
        Run("dispatch MoneyChgEvent f:100000");
        Run("dispatch UpSkillLevelShowEvent");
        Run("click Hud/UpgradeView/Window/Rows/Saw/sawNumLev/BuyBtn");
        Run("dispatch ScoreChgEvent i:100000");  // the whole field at once: stars, a new map
        Run("frames 1");
        take();
        return heard;
    }
};

TEST(GameSoundTest, EachMomentRaisesItsSoundAndNoneWithSoundOff) {
    {
        ScriptedGame on;
        on.Launch();
        const auto heard = on.PlayTheMoments();
        for (const auto& name : kEffects) EXPECT_GT(heard.count(name), 0u) << name;
        EXPECT_EQ(heard.count("music-start"), 1u);
        EXPECT_GT(heard.count("engine-start"), 0u);
        // Four seconds of cutting, every blade on grass, swish at most once each 0.12 s.
        EXPECT_LE(heard.count("cut"), 34u);
    }

    ScriptedGame off;
    GameSettings::SetSoundOn(false);
    off.Launch();
    EXPECT_FALSE(off.State()["settings"]["sound"]);
    const auto quiet = off.PlayTheMoments();
    for (const auto& name : kEffects) EXPECT_EQ(quiet.count(name), 0u) << name;
    EXPECT_EQ(quiet.count("engine-start"), 0u);
    EXPECT_EQ(quiet.count("music-start"), 1u);  // the music has its own setting
}

TEST(GameSoundTest, MusicFollowsItsSettingAtOnceAndAcrossARestart) {
    ScriptedGame game;
    game.Launch();
    EXPECT_EQ(game.Sounds(), (std::multiset<std::string>{"music-start"}));
    GameSettings::SetMusicOn(false);
    EXPECT_EQ(game.Sounds(), (std::multiset<std::string>{"music-stop"}));
    GameSettings::SetMusicOn(true);
    GameSettings::SetMusicOn(false);
    EXPECT_EQ(game.Sounds(), (std::multiset<std::string>{"music-start", "music-stop"}));

    game.Open();  // the saved "off" holds at launch
    game.Launch();
    EXPECT_TRUE(game.Sounds().empty());
    EXPECT_FALSE(game.State()["settings"]["music"]);
}

TEST(PauseTest, NoGameTimePassesInTheBackground) {
    ScriptedGame game;
    game.Launch();
    game.Run("click Hud/Buffs/Buff1/AdBtn");  // a saw boost by video, counting down
    FarmScene& farm = game.session->farm();
    farm.yard.trolley.collect->AddSaleHay(game.session->scene().CreateObject("Bale"));
    game.Run("dispatch TrolleyFullEvent");  // the trolley sets off with its one bale
    game.Run("seconds 2");
    GameObject* trolley = game.session->scene().Find("Farmyard/TrolleyLine/Trolley");
    ASSERT_NE(trolley, nullptr);
    const json before = game.State();
    const Vec3 trolleyBefore = trolley->transform().position();
    ASSERT_TRUE(before["buffs"]["1"]["on"]);
    ASSERT_GT(before["buffs"]["1"]["left"], 0);
    ASSERT_EQ(before["trolley"]["state"], 1);

    EXPECT_TRUE(game.Run("app background")["paused"]);
    game.Run("frames 600");
    game.Run("seconds 10");  // returns at once: no game time passes to wait for
    const json away = game.State();
    EXPECT_TRUE(away["paused"]);
    EXPECT_TRUE(away["views"]["pause"]);
    EXPECT_TRUE(game.session->sounds().silent());
    EXPECT_EQ(away["frame"], before["frame"]);
    EXPECT_EQ(away["time"], before["time"]);
    EXPECT_EQ(away["buffs"], before["buffs"]);
    EXPECT_EQ(trolley->transform().position(), trolleyBefore);

    EXPECT_FALSE(game.Run("app foreground")["paused"]);
    EXPECT_FALSE(game.session->sounds().silent());
    EXPECT_FALSE(game.State()["views"]["pause"]);
    game.Run("seconds 2");
    EXPECT_LT(game.State()["buffs"]["1"]["left"], before["buffs"]["1"]["left"]);
    EXPECT_NE(trolley->transform().position(), trolleyBefore);
}

TEST(PauseTest, EscapeClosesTheTopmostViewThenPausesAndResumes) {
    ScriptedGame game;
    game.Run("frames 2");
    game.Run("key down Escape");  // the loading screen cannot be closed: nothing happens
    game.Run("key up Escape");
    EXPECT_FALSE(game.State()["paused"]);
    EXPECT_TRUE(game.State()["views"]["loading"]);
    game.Run("seconds 1.2");

    game.Run("click Hud/DebugBtn");
    game.Run("frames 1");
    game.Run("dispatch ShopShowEvent");
    game.Run("frames 1");
    auto escape = [&] {
        game.Run("key down Escape");
        game.Run("key up Escape");
        return game.State()["views"];
    };
    json views = escape();
    EXPECT_FALSE(views["shop"]);
    EXPECT_TRUE(views["debug"]);
    views = escape();
    EXPECT_FALSE(views["debug"]);
    EXPECT_FALSE(views["pause"]);
    views = escape();
    EXPECT_TRUE(views["pause"]);
    EXPECT_TRUE(game.State()["paused"]);
    views = escape();
    EXPECT_FALSE(views["pause"]);
    EXPECT_FALSE(game.State()["paused"]);

    // Away from the window, Escape on the card does not bring the game back.
    game.Run("app background");
    escape();
    EXPECT_TRUE(game.State()["paused"]);
    game.Run("app foreground");
    EXPECT_FALSE(game.State()["paused"]);
    // The card's own button resumes a pause the player asked for.
    escape();
    game.Run("click Hud/PauseView/Window/ResumeBtn");
    EXPECT_FALSE(game.State()["paused"]);
}

struct DriveCase {
    std::vector<std::string> keys;
    Vec2 dragPx;  // the finger drive that points the same way
};

Vec3 CarPos(ScriptedGame& game) {
    const auto p = game.State()["car"]["pos"];
    return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
}

TEST(KeyDriveTest, KeysDriveAsTheJoystickDoesAtTheSameSpeed) {
    const DriveCase cases[] = {
        {{"W"}, {0.f, -300.f}}, {{"Right"}, {300.f, 0.f}}, {{"A", "S"}, {-300.f, 300.f}}};
    // One session at a time: the game's static services belong to the newest.
    auto drive = [](auto&& steer) {
        ScriptedGame game;
        game.Launch();
        game.Run("teleport -8 4");  // open ground in the farmyard
        const Vec3 start = CarPos(game);
        steer(game);
        return CarPos(game) - start;
    };
    for (const DriveCase& c : cases) {
        const Vec3 finger = drive([&](ScriptedGame& g) {
            g.Run("drive " + std::to_string(c.dragPx.x) + " " + std::to_string(c.dragPx.y) + " 1");
        });
        const Vec3 keys = drive([&](ScriptedGame& g) {
            for (const auto& k : c.keys) g.Run("key down " + k);
            g.Run("frames 1");  // as the finger's down frame
            g.Run("seconds 1");
            for (const auto& k : c.keys) g.Run("key up " + k);
            g.Run("frames 1");
        });
        EXPECT_GT(glm::length(finger), 4.f) << c.keys[0];
        EXPECT_NEAR(glm::length(keys), glm::length(finger), 0.25f) << c.keys[0];
        EXPECT_GT(glm::dot(glm::normalize(keys), glm::normalize(finger)), 0.99f) << c.keys[0];
    }
}

TEST(KeyDriveTest, AutomationRefusesUnknownKeysAndAppStates) {
    ScriptedGame game;
    for (const char* line : {"key down Q", "key sideways W", "key down", "app sideways", "app"}) {
        const json out = game.runner->Execute(*ParseScriptLine(line, 3));
        EXPECT_TRUE(out.contains("error")) << line;
    }
}

// Keys and the window's focus are input like touches: a recorded session with
// them replays to the same state.
TEST(KeyDriveTest, KeysAndFocusAreRecordedAndReplayed) {
    TempFolder dir{"hayfield-keys-journal"};
    const std::string journal = dir.File("keys.hfs");
    auto play = [](AppOptions o, const std::string& script) {
        GameSession session(o);
        AutomationRunner runner(session);
        std::istringstream in(script);
        std::ostringstream out;
        runner.Run(in, out);
        EXPECT_EQ(out.str().find("error"), std::string::npos) << out.str();
        return BuildStateReport(session).dump();
    };
    AppOptions o = BotTestOptions(dir.File("played"));
    o.bot = false;
    o.record = journal;
    const std::string recorded = play(o,
                                      "seconds 1.2\nkey down W\nkey down D\nseconds 1\nkey up D\n"
                                      "app background\nframes 60\napp foreground\nseconds 0.5\n"
                                      "key up W\nkey down Escape\nframes 10\n");
    std::ifstream file(journal);
    std::stringstream text;
    text << file.rdbuf();
    for (const char* line : {"\nkey down W\n", "\nkey up D\n", "\napp background\n",
                             "\napp foreground\n", "\nkey down Escape\n"})
        EXPECT_NE(text.str().find(line), std::string::npos) << line << "\n" << text.str();

    AppOptions given = BotTestOptions(dir.File("replayed"));
    given.bot = false;
    given.replay = journal;
    const ReplayPlan plan = PrepareReplay(given);
    EXPECT_EQ(play(plan.options, text.str()), recorded);
}

}  // namespace
