// The saws: the spin steps, the shader position, contact with grass (the car
// feels it, one haptic tick a frame), blade sets and meshes by level and boost.
#include <gtest/gtest.h>

#include "CarTestFixture.h"
#include "car/MoveCtrl.h"
#include "car/SawCtrl.h"
#include "car/SawLevelCtrl.h"
#include "car/SawOneProngsLevCtrl.h"
#include "core/GameSettings.h"
#include "level/GrassCtrl.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleBurst.h"
#include "scene/CarPrefab.h"
#include "scene/LevelSceneValues.h"

namespace {

using SawTest = CarTestFixture;

// Gives only the size of the turn, not its axis, so the cases below say nothing about which way a
// blade spins.
float TurnDegrees(const Transform& t) {
    return glm::degrees(glm::angle(t.localRotation()));
}

TEST_F(SawTest, BladeStepsEverySecondFrameBySawSpeed) {
    // The steps stand for speeds 5, 6 and 10: 1.35 × 5 = 6.75, 1.35 × 6 = 8.1 and 1.35 × 10 =
    // 13.5. Two speed levels add a fifth to the base step, and the power boost doubles it.
    const struct {
        int sawSpeedLev;
        bool powerBoost;
        float step;
    } cases[] = {{0, false, 6.75f}, {2, false, 8.1f}, {0, true, 13.5f}};  // 1.35 × speed
    for (const auto& c : cases) {
        // PlayerState is shared by the whole loop, so each case sets both values and inherits
        // nothing from the one before.
        PlayerState::SetSawSpeedLev(c.sawSpeedLev);
        PlayerState::buffPower = c.powerBoost;
        GameObject* blade = scene.CreateObject("Blade");
        blade->transform().SetPosition({1.f, 0.5f, 2.f});
        blade->AddComponent<SawCtrl>();
        // A blade turns on its second and fourth frames and holds still on the others; the first
        // case reads 0, 6.75, 6.75, 13.5.
        const float expected[] = {0.f, c.step, c.step, 2.f * c.step};  // leftover time dropped
        for (float degrees : expected) {
            Frames(1);
            EXPECT_NEAR(TurnDegrees(blade->transform()), degrees, 1e-3f) << c.sawSpeedLev;
        }
        EXPECT_EQ(scene.shaderGlobals().GetVector("_PlayerPos"), Vec4(1.f, 0.5f, 2.f, 0.f));
        // Switched off so that blades of earlier cases are not still running beside the next one.
        blade->SetActive(false);
    }
}

// Puts a car with two blades at the origin; the tests then lay grass right where a blade stands,
// so contact needs no driving.
class SawContactTest : public CarTestFixture {
  protected:
    void SetUp() override {
        CarTestFixture::SetUp();
        // Set before the car is built: no UpLevelEvent follows, so the car has to find this level
        // in PlayerState by itself.
        PlayerState::SetSawNumLev(5);  // the set of two blades
        car = MakeCarPrefab(scene, nullptr, {.position = Vec3(0.f)});
        Frames(1);
    }
    // With tuft false the object keeps the tag, layer and trigger box of grass but has no
    // GrassCtrl, and level is then ignored.
    GameObject* Grass(const Vec3& at, int level, bool tuft = true) {
        GameObject* g = scene.CreateObject("Tuft");
        g->SetTag("Grass");
        g->transform().SetPosition(at);
        auto* box = g->AddComponent<BoxCollider>(Vec3(0.175f));
        box->SetIsTrigger(true);
        box->SetLayer(level_scene::kGrassLayer);
        if (tuft) {
            auto* grass = g->AddComponent<GrassCtrl>();
            grass->SetCanDrop(false);
            grass->SetColor(level, nullptr);
        }
        return g;
    }
    // Reads set 5 directly, so i must be 0 or 1 and SetUp must have run.
    Vec3 BladeWorld(int i) const {
        return car.saws->sawObjList[5]->children()[i]->transform().position();
    }
    CarParts car;
};

TEST_F(SawContactTest, TwoBladesOnGrassInOneFrameGiveOneTickAndTheHardestResistance) {
    Record<int>("ScoreChgEvent");
    // Both tufts are laid before the next frame runs, so the two blades meet them in the same
    // frame. Each tuft scores, but the tick is shared.
    Grass(BladeWorld(0), 3);
    Grass(BladeWorld(1), 5);
    Frames(3);
    EXPECT_EQ(Count("ScoreChgEvent"), 2u);
    EXPECT_EQ(scene.haptics().tickCount(), 1u);
    EXPECT_FLOAT_EQ(car.move->grassResistance(), 521.f);
    // The request is cleared once played; left standing, it would tick again in a later frame.
    EXPECT_FALSE(car.move->needVibrate);
}

TEST_F(SawContactTest, GrassWithoutATuftOnlyAsksForTheTick) {
    Grass(BladeWorld(0), 1, false);
    Frames(3);
    EXPECT_EQ(scene.haptics().tickCount(), 1u);
    // Resistance comes from the tuft's level, so with no GrassCtrl it stays at 0 although the tick
    // is played.
    EXPECT_FLOAT_EQ(car.move->grassResistance(), 0.f);
    GameObject* other = Grass(BladeWorld(1) + Vec3(0.f, 0.f, 0.1f), 1, false);
    // Retagged before any frame runs, so the blade never meets this box as grass. The tick count
    // is a running total and must stay at 1.
    other->SetTag("Hay");  // not grass: nothing at all
    Frames(3);
    EXPECT_EQ(scene.haptics().tickCount(), 1u);
}

TEST_F(SawContactTest, VibrationOffNeverCallsTheHaptics) {
    GameSettings::SetHapticsOn(false);
    Grass(BladeWorld(0), 3);
    Frames(3);
    EXPECT_EQ(scene.haptics().tickCount(), 0u);
    EXPECT_FALSE(car.move->needVibrate);  // asked for, and let go unplayed
    GameSettings::SetHapticsOn(true);
    // A new tuft under the other blade makes a fresh contact. The total of 1 is this tick alone,
    // as the request made while haptics were off is gone.
    Grass(BladeWorld(1), 3);
    Frames(3);
    EXPECT_EQ(scene.haptics().tickCount(), 1u);
}

TEST_F(SawContactTest, BladeHandsOnTheCarsSteeringVector) {
    auto* saw = car.saws->sawObjList[5]->children()[0]->GetComponent<IMovePosSource>();
    ASSERT_NE(saw, nullptr);
    EXPECT_EQ(saw->GetMovePos(), car.move->GetMovePos());
}

// The steps run in order on one SawLevelCtrl and build on each other's PlayerState, so they can't
// be reordered or run alone.
TEST_F(SawTest, SawBoostShowsTheLastSetAndItsEndTheBoughtOne) {
    auto* saws = scene.CreateObject("Saws")->AddComponent<SawLevelCtrl>();
    saws->sawObjList = Sets("Set", 3);
    Frames(1);
    const struct {
        const char* what;
        int shown;
    } steps[] = {{"boost on", 2},
                 {"boost off", 0},
                 {"level 1", 1},
                 {"other key", 1},
                 {"other buff type", 1}};
    for (const auto& s : steps) {
        const std::string what = s.what;
        if (what == "boost on") {
            PlayerState::SetBuffInfo(1, true);
            EventManager::DispatchEvent(BuyBuffEvent, 1);
        } else if (what == "boost off") {
            PlayerState::SetBuffInfo(1, false);
            EventManager::DispatchEvent(BuffOverEvent, 1);
        } else if (what == "level 1") {
            // The event carries only the key, not the level, so the new value must be in
            // PlayerState before the dispatch.
            PlayerState::SetSawNumLev(1);
            EventManager::DispatchEvent(UpLevelEvent, std::string("sawNumLev"));
        } else if (what == "other key") {
            // The stored level is now 2 but the key names another upgrade, so set 1 stays shown.
            // The last step relies on this too: a refresh on buff type 4 would show set 2.
            PlayerState::SetSawNumLev(2);
            EventManager::DispatchEvent(UpLevelEvent, std::string("sawSpeedLev"));
        } else {
            EventManager::DispatchEvent(BuyBuffEvent, 4);
        }
        EXPECT_EQ(ShownIndex(saws->sawObjList), s.shown) << s.what;
        EXPECT_EQ(saws->nowNumLev(), s.shown) << s.what;
    }
}

TEST_F(SawTest, BladeMeshFollowsProngsAndThePowerBoostShowsTheGlow) {
    PlayerState::SetSawProngsLev(1);
    GameObject* blade = scene.CreateObject("Blade");
    auto* prongs = blade->AddComponent<SawOneProngsLevCtrl>();
    // The prongs level is the index into this list: level 1 picks Saw(5), and level 7 is held to
    // the last index, 2, which is Saw(6).
    prongs->sawMeshList = {MeshShape::Saw(4), MeshShape::Saw(5), MeshShape::Saw(6)};
    // Starts on a mesh other than the expected one, so the check after the first frame proves that
    // it was swapped.
    prongs->sawMeshHolder = blade->AddComponent<MeshRenderer>(MeshShape::Saw(4), nullptr);
    prongs->showClip = scene.CreateObject("Glow", blade)->AddComponent<ParticleBurst>();
    Frames(1);
    EXPECT_EQ(prongs->sawMeshHolder->mesh(), MeshShape::Saw(5));
    EXPECT_FALSE(prongs->showClip->gameObject().activeSelf());
    PlayerState::SetSawProngsLev(7);  // beyond the list: the last mesh
    EventManager::DispatchEvent(UpLevelEvent, std::string("sawProngsLev"));
    EXPECT_EQ(prongs->sawMeshHolder->mesh(), MeshShape::Saw(6));
    PlayerState::SetBuffInfo(4, true);
    EventManager::DispatchEvent(BuyBuffEvent, 4);
    EXPECT_TRUE(prongs->showClip->gameObject().activeSelf());
    EXPECT_TRUE(prongs->showClip->isPlaying());
    PlayerState::SetBuffInfo(4, false);
    EventManager::DispatchEvent(BuffOverEvent, 4);
    EXPECT_FALSE(prongs->showClip->gameObject().activeSelf());
    // The end of the boost pauses the burst as well as hiding its object.
    EXPECT_TRUE(prongs->showClip->isPaused());
}

// The car's saw sets: a set first shown while the power boost runs (a saw level
// bought during it) shows the glow on its blades, and loses it with the boost.
TEST_F(SawTest, ASawSetBoughtDuringThePowerBoostShowsTheGlow) {
    CarParts car = MakeCarPrefab(scene, nullptr, {.position = Vec3(0.f)});
    Frames(1);
    // Returns how many blades of a set glow and how many it has. Activity is read through the
    // hierarchy, so a glow inside a hidden set counts as off.
    auto glowsOf = [&](int set) {
        std::vector<SawOneProngsLevCtrl*> prongs;
        car.saws->sawObjList[static_cast<size_t>(set)]->GetComponentsInChildren(prongs, true);
        int on = 0;
        for (auto* p : prongs) on += p->showClip->gameObject().activeInHierarchy() ? 1 : 0;
        return std::pair{on, static_cast<int>(prongs.size())};
    };
    PlayerState::SetBuffInfo(PlayerState::kPowerBuff, true);
    EventManager::DispatchEvent(BuyBuffEvent, PlayerState::kPowerBuff);
    Frames(1);
    EXPECT_EQ(glowsOf(0).first, glowsOf(0).second);
    PlayerState::SetSawNumLev(1);
    // No second BuyBuffEvent is sent, so the new blades must learn of the running boost when their
    // set is first shown.
    EventManager::DispatchEvent(UpLevelEvent, std::string("sawNumLev"));
    Frames(1);
    // Without this, a set with no blades would pass the next check as 0 equal to 0.
    ASSERT_GT(glowsOf(1).second, 0);
    EXPECT_EQ(glowsOf(1).first, glowsOf(1).second) << "the new blades glow while the boost runs";
    PlayerState::SetBuffInfo(PlayerState::kPowerBuff, false);
    EventManager::DispatchEvent(BuffOverEvent, PlayerState::kPowerBuff);
    Frames(1);
    EXPECT_EQ(glowsOf(1).first, 0);
}

}  // namespace
