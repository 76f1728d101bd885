// The loading screen over real map builds, and the map selection view.
#include <algorithm>

#include "HudFixture.h"
#include "car/MoveCtrl.h"
#include "level/LevelMapCtrl.h"
#include "level/LoadingViewCtrl.h"
#include "level/MapItemCtrl.h"
#include "level/MapViewCtrl.h"
#include "platform/input/TouchInput.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScrollView.h"
#include "scene/LevelMapPrefab.h"

namespace hud_test {
namespace {

// Stands in for the progress bar: a listener of the first layout that starts
// after the loading screen did.
class LayoutListener : public Component {
  public:
    // Kept as a count rather than a flag, so that a test can tell a second layout from the first.
    int layouts = 0;
    void Start() override {
        // The subscription is made in Start, so a layout sent before this component has started
        // would be missed and the count would stay 0.
        EventManager::AddEvent<>("MapSetOverEvent", this, "layout",
                                 std::function<void()>([this] { ++layouts; }));
    }
};

// The pointers to map, car and listener stay null until Launch() has run, so a test calls it
// before it touches them.
class LoadingTest : public HudTest {
  protected:
    // The base set-up comes first and makes this folder the resource root. Only maps 1 to 3 get an
    // asset; a test that needs another map, or a bad one, writes its file before Launch().
    void SetUp() override {
        HudTest::SetUp();
        for (int n : {1, 2, 3}) dir.Write("LevelData/" + std::to_string(n) + ".json", kTwoCells);
    }
    // The launch order of the farm: map, HUD, then the car and the progress bar.
    void Launch() {
        // The map comes first because the HUD takes its pointer. The car and the listener are
        // created last on purpose: the first layout has to wait for their Start, which runs in the
        // single frame at the end.
        map = MakeLevelMapPrefab(scene, nullptr, {});
        hud = MakeHud(scene, {.levelCtrl = map});
        move = scene.CreateObject("Car")->AddComponent<MoveCtrl>();
        layout = scene.CreateObject("Progress")->AddComponent<LayoutListener>();
        Frames(1);
    }
    int Interstitials() {
        // NativeMethods() takes the recorded calls from the host, so the count covers only what
        // came since it was last asked. A test that wants one trip's advertisements empties the
        // list before the trip.
        const auto calls = NativeMethods();
        return static_cast<int>(std::count(calls.begin(), calls.end(), "showNativeInterAd222"));
    }
    // Frames until the loading screen closes; the seconds it took.
    double UntilClosed(double limit = 5.0) {
        // Steps one frame at a time in game time. A screen that is already closed gives 0, and one
        // that never closes gives at least the limit, so a caller that checks the result against
        // 1.0 fails instead of hanging.
        const double from = scene.time();
        while (hud.loading->shown() && scene.time() - from < limit) Frames(1);
        return scene.time() - from;
    }

    // One row of two planted cells, the smallest map on which two cells finish separately; a 0 in
    // the list would be a hole.
    static constexpr const char* kTwoCells = R"({"h": 1, "info": "1,1"})";
    LevelMapCtrl* map = nullptr;
    MoveCtrl* move = nullptr;
    LayoutListener* layout = nullptr;
};

TEST_F(LoadingTest, FirstBuildRunsAfterEveryStartSoLateListenersHearItsLayout) {
    Launch();
    // Exactly one layout after one frame: 0 would mean the map was built before the listener had
    // started, 2 that it was built twice.
    EXPECT_EQ(layout->layouts, 1);
    EXPECT_EQ(PlayerState::nowStayLevel, 1);
    EXPECT_TRUE(hud.loading->shown());
}

TEST_F(LoadingTest, BarRisesWithThePlantingAndTheScreenClosesHalfASecondAfterIt) {
    int grassSet = 0;
    double grassAt = 0.0;
    // Registered before Launch() so that no planting is missed. Each report overwrites the time,
    // which leaves that of the last cell. The handler writes to locals of this test, so the event
    // must not fire once the body has returned.
    EventManager::AddEvent<>("GrassSetOverEvent", this, "g", std::function<void()>([&] {
                                 ++grassSet;
                                 grassAt = scene.time();
                             }));
    StartNative();
    Launch();
    // With the frame inside Launch() this makes five, a point where the planting is under way but
    // not done, hence a fill strictly between 0 and 1.
    Frames(4);
    const float mid = Fill("Hud/Loading/Bar/Fill");
    EXPECT_GT(mid, 0.f);
    EXPECT_LT(mid, 1.f);
    UntilClosed();
    EXPECT_EQ(grassSet, 2);
    // The closing is noticed only at the end of a frame, so the half second is allowed 1.5 / 60 =
    // 0.025 s either way.
    EXPECT_NEAR(scene.time() - grassAt, 0.5, 1.5 / 60.0);
    EXPECT_GE(Fill("Hud/Loading/Bar/Fill"), 1.f);
    EXPECT_EQ(events.loadingOver, 1);  // one close acts, the other cell's close does nothing
    EXPECT_EQ(Interstitials(), 1);
}

TEST_F(LoadingTest, FirstInterstitialHoldsTheCarUntilItIsReportedClosed) {
    StartNative();
    Launch();
    UntilClosed();
    // Two further frames show that time alone does not release the car after the screen has
    // closed.
    Frames(2);
    EXPECT_FALSE(move->isMove());
    // The host's report frees the car within this call; no frame is stepped before the check.
    AdCtrl::doHideNativeCallBack("interstitial");
    EXPECT_TRUE(move->isMove());
}

// StartNative() is left out, so the bridge has no host to show an advertisement. The failure is
// logged and the car must be released all the same, or the player would be stuck at launch.
TEST_F(LoadingTest, WithoutANativeLayerTheCarIsFreeOnceTheScreenCloses) {
    Launch();
    UntilClosed();
    EXPECT_TRUE(move->isMove());
    EXPECT_TRUE(scene.log().Contains("interOpenFail1------------"));
}

TEST_F(LoadingTest, MapChangeFromTheMapViewClosesAgainWithoutAnotherAdvertisement) {
    // Level 2 makes the launch play map 2, so map 1 is a different, unlocked map and its travel
    // button can be pressed.
    PlayerState::SetGameLevel(2);
    StartNative();
    Launch();
    UntilClosed();
    AdCtrl::doHideNativeCallBack("interstitial");
    // Discards the launch's calls, its interstitial among them, so that the count at the end
    // belongs to the trip alone.
    NativeMethods();
    EventManager::DispatchEvent(MapShowEvent);
    ASSERT_TRUE(Click("Hud/MapView/Scroll/Content/Map1/GoBtn"));
    EXPECT_FALSE(hud.mapView->shown());
    EXPECT_TRUE(hud.loading->shown());
    EXPECT_EQ(events.mapChg, std::vector<int>{1});
    EXPECT_LT(UntilClosed(), 1.0);
    EXPECT_EQ(PlayerState::nowStayLevel, 1);
    EXPECT_EQ(Interstitials(), 0);
    EXPECT_TRUE(move->isMove());
}

TEST_F(LoadingTest, MapWithoutAssetIsNotOfferedAndTravelThereReturnsToTheMapPlayed) {
    // Leaves a gap: 5 has an asset and can be played, while 4 lies below the saved level and has
    // none.
    dir.Write("LevelData/5.json", kTwoCells);
    PlayerState::SetGameLevel(5);  // map 4 is unlocked but has no asset
    Launch();
    UntilClosed();
    ASSERT_EQ(PlayerState::nowStayLevel, 5);
    EventManager::DispatchEvent(MapShowEvent);
    EXPECT_FALSE(Shown("Hud/MapView/Scroll/Content/Map4/GoBtn"));
    EXPECT_TRUE(Shown("Hud/MapView/Scroll/Content/Map3/GoBtn"));
    // The launch has already counted one layout, so the trip is measured as a difference.
    const int layoutsBefore = layout->layouts;
    EventManager::DispatchEvent(LoadingStartEvent);  // as the travel button would
    EventManager::DispatchEvent(MapChgEvent, 4);
    EXPECT_TRUE(hud.loading->shown());
    EXPECT_LT(UntilClosed(), 1.0);
    EXPECT_EQ(PlayerState::nowStayLevel, 5);
    EXPECT_EQ(layout->layouts, layoutsBefore + 1);  // the map played is laid out again
    EXPECT_TRUE(move->isMove());
    EXPECT_TRUE(scene.log().Contains("--loading--"));
}

// An asset of holes only, or one far too large, is refused like a missing one:
// the loading screen closes at once over the map played.
TEST_F(LoadingTest, TravelToAHolesOnlyOrHugeMapClosesTheScreenAsForAMissingOne) {
    // The string starts with one cell and the loop adds 9,999 more, 10,000 in all. That agrees
    // with "h": 100 as 100 rows of 100, so the map is refused for its size and not for a count
    // that does not fit.
    std::string huge = "1";
    for (int i = 1; i < 100 * 100; ++i) huge += ",1";
    // Both files replace good ones written by SetUp(), before the launch can read them.
    dir.Write("LevelData/2.json", R"({"h": 2, "info": "0,0,0,0"})");
    dir.Write("LevelData/3.json", R"({"h": 100, "info": ")" + huge + R"("})");
    Launch();
    UntilClosed();
    ASSERT_EQ(PlayerState::nowStayLevel, 1);
    // The second trip starts from the state the first refusal left, so it also shows that a
    // refused map does not block the next attempt.
    for (int bad : {2, 3}) {
        EventManager::DispatchEvent(LoadingStartEvent);
        EventManager::DispatchEvent(MapChgEvent, bad);
        EXPECT_LT(UntilClosed(), 1.0) << bad;
        EXPECT_EQ(PlayerState::nowStayLevel, 1) << bad;
        EXPECT_TRUE(move->isMove()) << bad;
        EXPECT_TRUE(
            scene.log().Contains("--level--: LevelData/" + std::to_string(bad) + " refused"));
    }
}

TEST_F(LoadingTest, LaunchWithNoAssetAtAllClosesTheScreen) {
    // The base set-up has already written three maps, so the folder is removed again before the
    // launch.
    std::filesystem::remove_all(dir.path() + "/LevelData");
    Launch();
    // Checked without UntilClosed(): the one frame of Launch() must be enough, since no planting
    // will ever report an end.
    EXPECT_FALSE(hud.loading->shown());
    EXPECT_TRUE(move->isMove());
}

// Adds nothing to the fixture; it only gives the map view's tests a suite name of their own.
class MapViewTest : public LoadingTest {};

TEST_F(MapViewTest, FirstOpeningShowsLocksTheHereMarkAndTravelButtons) {
    PlayerState::SetGameLevel(3);
    Launch();
    UntilClosed();
    // Moves the player to the middle of the three unlocked maps without a trip, so there is a map
    // to travel to on both sides of the mark.
    PlayerState::nowStayLevel = 2;
    EventManager::DispatchEvent(MapShowEvent);
    const std::string c = "Hud/MapView/Scroll/Content/Map";
    for (int lev = 4; lev <= 30; ++lev) {
        EXPECT_TRUE(Shown(c + std::to_string(lev) + "/Lock")) << lev;
        EXPECT_FALSE(Shown(c + std::to_string(lev) + "/GoBtn")) << lev;
    }
    EXPECT_TRUE(Shown(c + "2/HereImg"));
    EXPECT_FALSE(Shown(c + "2/GoBtn"));
    EXPECT_TRUE(Shown(c + "1/GoBtn"));
    EXPECT_TRUE(Shown(c + "3/GoBtn"));
    EXPECT_EQ(Text(c + "3/Text"), "3");
    // The path pieces change sides with the number: map 2 shows the left one and map 3 the right
    // one, while map 1, where the path begins, shows no right piece.
    EXPECT_TRUE(Shown(c + "2/LeftPath"));
    EXPECT_FALSE(Shown(c + "1/RightPath"));
    EXPECT_TRUE(Shown(c + "3/RightPath"));
}

TEST_F(MapViewTest, EntriesZigZagUpThePathFromMapOne) {
    Launch();
    EventManager::DispatchEvent(MapShowEvent);
    const auto& items = hud.mapView->mapItemList();
    ASSERT_EQ(items.size(), 30u);
    // The list runs backwards: index 0 is map 30 and index 29 is map 1. Each step up the path adds
    // 430 to y, so index 0 stands at 300 + 29 * 430 = 12770, and x changes sign from one entry to
    // the next.
    const std::pair<size_t, Vec3> cases[] = {
        {29, {220.f, 300.f, 0.f}}, {28, {-220.f, 730.f, 0.f}}, {0, {-220.f, 12770.f, 0.f}}};
    for (const auto& [index, at] : cases) {
        EXPECT_EQ(items[index]->transform().localPosition(), at) << index;
        EXPECT_FLOAT_EQ(items[index]->transform().localScale().x, 1.2f);
    }
    EXPECT_EQ(items[29]->GetComponent<MapItemCtrl>()->mapLevel, 1);
}

TEST_F(MapViewTest, ScrollShowsTheBottomForTheFirstMapsAndTheTopForTheLast) {
    // The middle cases follow (lev - 1) / 30: map 4 gives 3 / 30 = 0.1 and map 28 gives 0.9. The
    // ends snap: map 3 would give 0.07 but stays at 0, and map 29 would give 0.97 less a little
    // but goes to 1.
    const std::pair<int, float> cases[] = {{1, 0.f},   {3, 0.f},  {4, 0.1f}, {10, 0.3f},
                                           {28, 0.9f}, {29, 1.f}, {30, 1.f}};
    for (const auto& [lev, v] : cases) EXPECT_FLOAT_EQ(MapViewCtrl::ScrollValueFor(lev), v) << lev;
}

// Where an entry stands against the view's viewport: both as canvas boxes.
struct Span {
    // Lower and upper edge in canvas units, where y grows upwards.
    float lo, hi;
};
Span SpanY(GameObject* o) {
    // Taking the extremes of all four corners makes the result independent of the order in which
    // they are listed.
    const auto c = o->GetComponent<UiRect>()->CanvasCorners();
    return {std::min({c[0].y, c[1].y, c[2].y, c[3].y}), std::max({c[0].y, c[1].y, c[2].y, c[3].y})};
}

// The view opens on the map played, whichever it is.
TEST_F(MapViewTest, OpensScrolledSoTheMapPlayedIsOnScreen) {
    Launch();
    UntilClosed();
    GameObject* viewport = Obj("Hud/MapView/Scroll");
    for (int lev = 1; lev <= 30; ++lev) {
        PlayerState::nowStayLevel = lev;
        // No frame is stepped between opening and measuring, so the scroll position has to be set
        // while the event is handled. Closing at the end of each pass makes the next one a new
        // opening.
        EventManager::DispatchEvent(MapShowEvent);
        const Span view = SpanY(viewport);
        const Span entry = SpanY(Obj("Hud/MapView/Scroll/Content/Map" + std::to_string(lev)));
        EXPECT_GE(entry.lo, view.lo) << lev;
        EXPECT_LE(entry.hi, view.hi) << lev;
        ASSERT_TRUE(Click("Hud/MapView/CloseBtn"));
    }
}

// A finger drag scrolls the map path both ways, far enough to bring map 30 and then
// map 1 onto the screen; a finger that went down outside the view does not.
TEST_F(MapViewTest, FingerDragsScrollThePathToEveryEntry) {
    Launch();
    UntilClosed();
    PlayerState::nowStayLevel = 1;
    EventManager::DispatchEvent(MapShowEvent);
    Frames(1);
    UiScrollView* scroll = hud.mapView->scrollView;
    ASSERT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.f);
    // Pressing, each move and lifting get a frame of their own, so the scroll view sees a steady
    // drag. With fromY 300, byY 1200 and 10 steps the finger passes 420, 540 and so on, and ends
    // exactly on 1500.
    auto drag = [this](float fromY, float byY, int steps) {
        scene.touch().FingerDown(0, {540.f, fromY});
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            scene.touch().FingerMove(0, {540.f, fromY + byY * static_cast<float>(i) / steps});
            Frames(1);
        }
        scene.touch().FingerUp(0);
        Frames(1);
    };
    // Finger down the screen (top-left pixels grow downwards): the path above comes in.
    for (int i = 0; i < 12; ++i) drag(300.f, 1200.f, 10);
    // Twelve drags are 14,400 pixels of finger travel, more than the path needs; the surplus is
    // held at the end, which is why exactly 1 can be expected.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
    const Span view = SpanY(Obj("Hud/MapView/Scroll"));
    const Span top = SpanY(Obj("Hud/MapView/Scroll/Content/Map30"));
    EXPECT_GE(top.lo, view.lo);
    EXPECT_LE(top.hi, view.hi);
    for (int i = 0; i < 12; ++i) drag(1500.f, -1200.f, 10);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.f);
    const Span bottom = SpanY(Obj("Hud/MapView/Scroll/Content/Map1"));
    EXPECT_GE(bottom.lo, view.lo);
    EXPECT_LE(bottom.hi, view.hi);
}

TEST_F(MapViewTest, StarsRefreshOnEveryOpeningAndTheCurrentMapOnlyTips) {
    Launch();
    UntilClosed();
    EventManager::DispatchEvent(MapShowEvent);
    const std::string star = "Hud/MapView/Scroll/Content/Map1/Star";
    EXPECT_FALSE(Shown(star + "0"));
    hud.mapView->CloseView();
    // Saved while the view is closed, so the stars can only appear if opening reads them again.
    // Two stars light numbers 0 and 1 and leave 2 dark.
    PlayerState::SetLevelStar(1, 2);
    EventManager::DispatchEvent(MapShowEvent);
    EXPECT_TRUE(Shown(star + "0"));
    EXPECT_TRUE(Shown(star + "1"));
    EXPECT_FALSE(Shown(star + "2"));
    // Calls the handler directly because the travel button of the map played is hidden, and a
    // press on a hidden button is refused.
    Obj("Hud/MapView/Scroll/Content/Map1")->GetComponent<MapItemCtrl>()->GoBtnClick();
    EXPECT_EQ(events.tips, std::vector<std::string>{"已在该地图"});
    EXPECT_EQ(events.loadingStart, 0);
}

TEST_F(MapViewTest, ClosingGivesCarAndCameraBack) {
    Launch();
    UntilClosed();
    // Drops what the launch and the loading screen sent. The single true expected below then also
    // proves that opening the view sends no move state of its own.
    events.moveState.clear();
    EventManager::DispatchEvent(MapShowEvent);
    ASSERT_TRUE(Click("Hud/MapView/CloseBtn"));
    EXPECT_FALSE(hud.mapView->shown());
    EXPECT_EQ(events.moveState, std::vector<bool>{true});
    // This list is not cleared, so it also shows that no camera event came before the closing.
    EXPECT_EQ(events.cameraChg, std::vector<bool>{true});
}

}  // namespace
}  // namespace hud_test
