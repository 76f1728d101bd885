// The progress bar of a map: star marks at 30, 60 and 100 % of 5000 cuts,
// each star paid once per map for good.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "level/LevlProCtrl.h"
#include "platform/ui/UiImage.h"
#include "scene/LevelSceneValues.h"

using namespace level_test;

namespace {

// Builds a LevlProCtrl with three star objects under its bar and drives it by dispatching events,
// never by calling its handlers. Results are read from PlayerState, the store, the star objects
// and the events recorded by the fixtures.
class LevlProCtrlTest : public LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        GameObject* bar = scene.CreateObject("Pro");
        pro = bar->AddComponent<LevlProCtrl>();
        pro->proImg = bar->AddComponent<UiImage>();
        for (int i = 0; i < 3; ++i) pro->starList.push_back(scene.CreateObject("Star", bar));
        pro->scoreNeedList.assign(level_scene::kScoreNeedList.begin(),
                                  level_scene::kScoreNeedList.end());
        EventManager::AddEvent<int>(
            "StarGetEvent", this, "star",
            std::function<void(int)>([this](int n) { starsGot.push_back(n); }));
        // This frame must pass before Enter, because events dispatched before the controller
        // listens would not reach it.
        Frames(1);  // Start: listening
        Enter(3);
    }
    void Enter(int map) {
        // The map number is stored before the events go out, so a listener that reads nowStayLevel
        // already sees the new map.
        PlayerState::nowStayLevel = map;
        EventManager::DispatchEvent(MapChgEvent, map);
        EventManager::DispatchEvent(MapSetOverEvent);
    }
    void Cut(int n) {
        // One event per cut lets the running total land exactly on a mark: 1499 cuts stay below 30
        // % of 5000, the next makes 1500.
        for (int i = 0; i < n; ++i) EventManager::DispatchEvent(ScoreChgEvent, 1);
    }
    std::vector<bool> Lit() const {
        std::vector<bool> out;
        for (GameObject* s : pro->starList) out.push_back(s->activeSelf());
        return out;
    }

    LevlProCtrl* pro = nullptr;
    std::vector<int> starsGot;  // "StarGetEvent" payloads
};

// Each mark is approached to one cut below and then reached: 1499 + 1, 2999 + 1, 4999 + 1. The
// first star raises the level and shows the tip, the second pays 500 money, the third 5 diamonds.
TEST_F(LevlProCtrlTest, StarsAt1500And3000And5000CutsPayTheirRewardsOnce) {
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));
    Cut(1499);
    EXPECT_EQ(PlayerState::GetLevelMapStarByLevel(3), 0);
    Cut(1);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(PlayerState::GetGameLevel(), 2);
    EXPECT_EQ(events.tipTexts, (std::vector<std::string>{"解锁新关卡"}));
    EXPECT_EQ(events.levelUp, 1);
    Cut(1499);
    EXPECT_TRUE(events.money.empty());
    Cut(1);
    EXPECT_EQ(events.money, (std::vector<float>{500.f}));
    Cut(1999);
    EXPECT_TRUE(events.diamonds.empty());
    Cut(1);
    EXPECT_EQ(events.diamonds, (std::vector<int>{5}));
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(PlayerState::GetLevelMapStarByLevel(3), 3);
    EXPECT_FLOAT_EQ(pro->proImg->fillAmount(), 1.f);
    EXPECT_EQ(store->GetString("mapInfoGet"), R"({"3":3})");

    Cut(1000);  // past the end nothing more happens
    // 6000 / 5000 = 1.2, so the fill is not clamped at 1.
    EXPECT_FLOAT_EQ(pro->proImg->fillAmount(), 1.2f);
    Enter(3);  // a later visit: empty bar, stars off, nothing paid again
    EXPECT_EQ(pro->nowNum(), 0);
    EXPECT_FLOAT_EQ(pro->proImg->fillAmount(), 0.f);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));
    Cut(5000);
    // The full 5000 cuts light nothing on this visit, since a star lights only when it is newly
    // earned.
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(events.money.size(), 1u);
    EXPECT_EQ(events.diamonds.size(), 1u);
    EXPECT_EQ(PlayerState::GetGameLevel(), 2);
    EXPECT_EQ(starsGot, (std::vector<int>{1, 2, 3}));  // each star announced once, in order
}

TEST_F(LevlProCtrlTest, MapHoldingTwoStarsPaysOnlyTheThird) {
    // Both values must be in place before Enter: the controller reports the two held stars before
    // any cut is made.
    PlayerState::SetLevelStar(5, 2);
    PlayerState::SetGameLevel(6);
    Enter(5);
    EXPECT_EQ(pro->nowMapStar(), 2);
    Cut(4999);
    // By now the marks at 1500 and 3000 are passed, but their stars were already held.
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));
    Cut(1);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(events.money.empty());
    EXPECT_TRUE(events.tipTexts.empty());
    EXPECT_EQ(events.diamonds, (std::vector<int>{5}));
    EXPECT_EQ(starsGot, (std::vector<int>{3}));
    EXPECT_EQ(PlayerState::GetGameLevel(), 6);
    EXPECT_EQ(PlayerState::GetLevelMapStarByLevel(5), 3);
}

TEST_F(LevlProCtrlTest, FirstStarOfTheLastMapRaisesTheLevelPastIt) {
    // The player's level may exceed the last map number: the first star takes 30 to 31 with no
    // upper limit applied.
    PlayerState::SetGameLevel(30);
    Enter(30);
    Cut(1500);
    EXPECT_EQ(PlayerState::GetGameLevel(), 31);  // the launch then builds map 30
}

}  // namespace
