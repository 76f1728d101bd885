// The car on a real map cell, driven by touches only: its saw cuts a row of
// tufts, the hard grass slows it, and it picks up the bales the cut threw
// once they have lain ready for their two seconds.
#include <gtest/gtest.h>

#include <vector>

#include "CarTestFixture.h"
#include "car/BuildingTouchCtrl.h"
#include "car/MoveCtrl.h"
#include "car/SawLevelCtrl.h"
#include "level/GrassCtrl.h"
#include "level/HayCtrl.h"
#include "level/MapCellCtrl.h"
#include "platform/input/TouchInput.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ParticleBurst.h"
#include "scene/CarJoyStickPrefab.h"
#include "scene/CarPrefab.h"
#include "scene/LevelCellPrefab.h"
#include "scene/LevelTuftPrefab.h"

namespace {

class CarFieldTest : public CarTestFixture {
  protected:
    void SetUp() override {
        CarTestFixture::SetUp();
        SetLevelLayerRules(scene.physics().layers());
        GameObject* cellObj = MakeCellPrefab(scene, nullptr, {.materials = MakeLevelMaterials()});
        cellObj->transform().SetPosition({0.f, 0.f, kCellZ});
        cell = cellObj->GetComponent<MapCellCtrl>();
        cell->SetWallShow(false, false, false, false, true);
        cell->OnCellMoved();
        cell->SetGrassInfo(1, false);  // hardness 370 against the fresh power 310
        JoyStickCtrl* joy = MakeJoyStickPrefab(scene, MakeJoyStickArea(scene, nullptr));
        car = MakeCarPrefab(scene, nullptr, {.position = {0.f, 0.f, 22.f}, .joyStick = joy});
        Record<int>("ScoreChgEvent");
        Frames(1);
        EventManager::DispatchEvent(MoveStateEvent, true);
    }
    float CarZ() const { return car.root->transform().position().z; }
    // Every bale of the cell, wherever it is now: each tuft keeps its own.
    std::vector<HayCtrl*> Bales() const {
        std::vector<HayCtrl*> out;
        for (GameObject* tuft : cell->grassList())
            out.push_back(tuft->GetComponent<GrassCtrl>()->hayCtrl);
        return out;
    }
    int CountState(int lo, int hi) const {
        int n = 0;
        for (HayCtrl* hay : Bales()) n += hay->state() >= lo && hay->state() <= hi;
        return n;
    }

    static constexpr float kCellZ = 30.f;  // the cell spans z 26..34
    MapCellCtrl* cell = nullptr;
    CarParts car;
};

TEST_F(CarFieldTest, DrivenByTouchesTheCarCutsARowSlowsAndPicksUpTheReadyBales) {
    const Vec2 centre{540.f, 960.f};
    scene.touch().FingerDown(0, centre);
    Frames(1);
    scene.touch().FingerMove(0, centre + Vec2(0.f, -100.f));  // knob up: world +Z
    Frames(1);
    // On the farmyard side the car drives at its base speed.
    float z = CarZ();
    Frames(12);
    EXPECT_NEAR((CarZ() - z) / (12.f / 60.f), 6.f, 0.05f);
    while (CarZ() < 27.f) Frames(1);  // into the grass
    z = CarZ();
    Frames(30);
    const float grassSpeed = (CarZ() - z) / 0.5f;
    EXPECT_NEAR(grassSpeed, 6.f * (1.f - 1.5f * 60.f / 310.f), 0.1f);
    EXPECT_GT(car.move->grassResistance(), 0.f);
    while (CarZ() < 31.f) Frames(1);
    scene.touch().FingerUp(0);
    Frames(1);
    const Vec3 stop = car.root->transform().position();
    const double cutEnd = scene.time();

    // The row in front of the blade is cut from the cell's edge to where the car stands.
    int standingInRow = 0, cutInRow = 0;
    for (GameObject* tuft : cell->grassList()) {
        const Vec3 p = tuft->transform().position();
        if (std::abs(p.x) > 0.2f || p.z < 26.5f || p.z > stop.z + 0.5f) continue;
        (tuft->activeSelf() ? standingInRow : cutInRow)++;
    }
    EXPECT_EQ(standingInRow, 0);
    EXPECT_GE(cutInRow, 8);
    EXPECT_GE(Count("ScoreChgEvent"), static_cast<size_t>(cutInRow));
    const auto* chaff =
        car.saws->sawObjList[0]->Find("Blade0/Chaff")->GetComponent<ParticleBurst>();
    EXPECT_FALSE(chaff->particles().empty()) << "the blade threw chaff where it cut";

    // Thrown bales are not taken while they fly, even with the car standing by.
    const int thrown = CountState(1, 4);
    ASSERT_GT(thrown, 0);
    EXPECT_EQ(car.touch->GetCollectNum(), 0);
    Seconds(2.5);
    // The last ones, thrown near where the car stopped, are ready and on the car now.
    EXPECT_GT(car.touch->GetCollectNum(), 0);
    EXPECT_EQ(car.touch->GetCollectNum(), CountState(3, 4));
    EXPECT_EQ(car.root->transform().position(), stop);
    Seconds(1.0);
    for (GameObject* bale : car.touch->collectList()) {
        EXPECT_EQ(bale->parent(), car.loadBed);
        EXPECT_EQ(bale->GetComponent<HayCtrl>()->state(), 4);
    }
    EXPECT_GT(scene.time() - cutEnd, 2.0);
}

}  // namespace
