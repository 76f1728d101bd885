// Moving blades over a field of trigger tufts against a test of every pair:
// the candidates a mover keeps and the steps it skips must never change what
// it hears.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "support/EdgeRecorder.h"

namespace {

using Lines = std::vector<std::string>;

struct Walker {
    GameObject* blade;
    BoxCollider* box;
    Vec3 at, way;
    std::vector<bool> under;  // per tuft, as the brute force saw it last
};

Lines Sorted(Lines lines) {
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The edges one fixed step delivers to the recorders writing into `log`, in sorted order.
Lines StepEdges(Scene& scene, Lines& log) {
    log.clear();
    scene.Step(Scene::kFixedStep);
    return Sorted(log);
}

// What a test of every pair finds for one blade since the last step: an edge for each tuft
// whose overlap changed from `under`, which then holds the new overlaps. A tuft out of the
// scene has left without an exit: it is overlapped by nothing, and no edge is said.
void BruteForceEdges(const BoxCollider& blade, const std::string& prefix,
                     const std::vector<BoxCollider*>& tufts, std::vector<bool>& under,
                     Lines& expected) {
    under.resize(tufts.size(), false);
    const PhysicsShape shape = blade.WorldShape();
    const PhysicsBounds bounds = shape.Bounds();
    for (size_t t = 0; t < tufts.size(); ++t) {
        if (!tufts[t]->gameObject().activeInHierarchy()) {
            under[t] = false;
            continue;
        }
        const PhysicsShape tuft = tufts[t]->WorldShape();
        const bool now = bounds.Overlaps(tuft.Bounds()) && Overlaps(shape, tuft);
        if (now != under[t])
            expected.push_back(prefix + (now ? "enter " : "exit ") + tufts[t]->gameObject().name());
        under[t] = now;
    }
}

TEST(PhysicsSweep, WanderingBladesHearWhatABruteForceSweepFinds) {
    // Blades of two sizes wander over a field of tufts, some turned, with
    // speeds, turns, halts and jumps that move their candidates and calm
    // windows every way; each step must bring exactly the edges a test of
    // every pair finds. Coordinates are multiples of 1/32, so touching is exact.
    Scene scene;
    Lines log;
    std::mt19937 rng(7);
    const auto grid = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng) / 32.f;
    };
    std::vector<BoxCollider*> tufts;
    for (int t = 0; t < 80; ++t) {
        GameObject* tuft = scene.CreateObject("t" + std::to_string(t));
        tuft->transform().SetPosition({grid(0, 256), grid(0, 8), grid(0, 256)});
        if (t % 7 == 0) tuft->transform().SetRotation(math::Euler(0.f, 30.f, 0.f));
        auto* box = tuft->AddComponent<BoxCollider>(Vec3(grid(2, 12), grid(2, 12), grid(2, 12)));
        box->SetIsTrigger(true);
        tufts.push_back(box);
    }
    std::vector<Walker> walkers;
    for (float half : {0.3f, 0.75f}) {
        GameObject* blade = scene.CreateObject("blade");
        blade->AddComponent<EdgeRecorder>(log);
        auto* box = blade->AddComponent<BoxCollider>(Vec3(half));
        box->SetMoving(true);
        walkers.push_back({blade, box, Vec3(4.f, 0.25f, 4.f), Vec3(0.f), {}});
        walkers.back().under.assign(tufts.size(), false);
    }
    for (int step = 0; step < 600; ++step) {
        Lines expected;
        for (Walker& w : walkers) {
            const int choice = std::uniform_int_distribution<int>(0, 19)(rng);
            if (choice == 0) w.at = {grid(0, 256), grid(0, 8), grid(0, 256)};  // a jump
            if (choice < 4) w.way = {grid(-4, 4), 0.f, grid(-4, 4)};           // a turn or halt
            w.at = glm::clamp(w.at + w.way, Vec3(-1.f), Vec3(9.f));
            w.blade->transform().SetPosition(w.at);
            BruteForceEdges(*w.box, "", tufts, w.under, expected);
        }
        ASSERT_EQ(StepEdges(scene, log), Sorted(expected)) << "step " << step;
    }
}

TEST(PhysicsSweep, RowsOfBladesOnCarsHearWhatABruteForceSweepFinds) {
    // Two cars, each carrying a row of blades side by side, as a harvester
    // carries its saws: they drive on in lockstep, turn by quarter turns and
    // by odd angles, halt, jump across the field, and blades move from one
    // car to the other and slide along their car. Whatever a step shares
    // between the blades of a car (their placement, their candidates), each
    // blade must hear exactly the edges a test of every pair finds.
    Scene scene;
    PhysicsLayers& layers = scene.physics().layers();
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) layers.SetTrigger(a, b, false);
    layers.SetTrigger(1, 2, true);  // tufts meet blades, nothing else meets
    Lines log;
    std::mt19937 rng(11);
    const auto pick = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    std::vector<BoxCollider*> tufts;
    for (int t = 0; t < 150; ++t) {
        GameObject* tuft = scene.CreateObject("t" + std::to_string(t));
        tuft->transform().SetPosition({pick(0, 384) / 32.f, 0.125f, pick(0, 384) / 32.f});
        if (t % 9 == 0) tuft->transform().SetRotation(math::Euler(0.f, 30.f, 0.f));
        auto* box = tuft->AddComponent<BoxCollider>(Vec3(pick(3, 8) / 32.f));
        box->SetIsTrigger(true);
        box->SetLayer(1);
        tufts.push_back(box);
    }
    struct Car {
        GameObject* root;
        Vec3 at;
        float yaw, speed;
    };
    std::vector<Car> cars;
    for (int c = 0; c < 2; ++c) {
        cars.push_back({scene.CreateObject("car" + std::to_string(c)),
                        Vec3(2.f + 6.f * c, 0.f, 6.f), 90.f * c, 0.125f});
    }
    std::vector<BoxCollider*> blades;
    for (int i = 0; i < 12; ++i) {
        GameObject* blade = scene.CreateObject("b" + std::to_string(i), cars[i % 2].root);
        blade->transform().SetLocalPosition({(i / 2 - 2.5f) * 0.5f, 0.25f, 0.f});
        blade->AddComponent<EdgeRecorder>(log, blade->name() + " ");  // one log for all
        auto* box = blade->AddComponent<BoxCollider>(Vec3(0.25f));
        box->SetIsTrigger(true);
        box->SetLayer(2);
        box->SetMoving(true);
        blades.push_back(box);
    }
    std::vector<std::vector<bool>> under(blades.size(), std::vector<bool>(tufts.size(), false));
    const float headings[] = {0.f, 90.f, 180.f, 270.f, 30.f, 0.f, 90.f};
    for (int step = 0; step < 800; ++step) {
        for (Car& car : cars) {
            const int choice = pick(0, 39);
            if (choice == 0) car.at = {pick(0, 384) / 32.f, 0.f, pick(0, 384) / 32.f};  // a jump
            if (choice >= 1 && choice <= 3) car.yaw = headings[pick(0, 6)];             // a turn
            if (choice == 4) car.speed = pick(0, 12) / 32.f;  // halts, creeps or races
            car.at += RotateVector(math::Euler(0.f, car.yaw, 0.f), Vec3(0.f, 0.f, car.speed));
            car.at = glm::clamp(car.at, Vec3(-2.f), Vec3(14.f));
            car.root->transform().SetPosition(car.at);
            car.root->transform().SetRotation(math::Euler(0.f, car.yaw, 0.f));
        }
        const int change = pick(0, 49);
        GameObject& blade = blades[pick(0, static_cast<int>(blades.size()) - 1)]->gameObject();
        if (change == 0) blade.SetParent(cars[pick(0, 1)].root, false);  // onto the other car
        if (change == 1) blade.transform().SetLocalPosition({pick(-96, 96) / 32.f, 0.25f, 0.f});
        Lines expected;
        for (size_t b = 0; b < blades.size(); ++b)
            BruteForceEdges(*blades[b], blades[b]->gameObject().name() + " ", tufts, under[b],
                            expected);
        ASSERT_EQ(StepEdges(scene, log), Sorted(expected)) << "step " << step;
    }
}

TEST(PhysicsSweep, BladesDrivenOnAlongLanesHearWhatABruteForceSweepFinds) {
    // Blades driven straight on along lanes, forth and back, with now and then
    // a step sideways, at speeds that make them refill every few steps. Their
    // tufts reach over both the area a blade had and the strip it slides onto
    // (long ones along the lane, one so long the grid keeps it outside its
    // cells), and tufts leave, come back and join between refills, so the grid
    // changes under a blade's feet: each step must bring exactly the edges a
    // test of every pair finds.
    Scene scene;
    Lines log;
    std::mt19937 rng(5);
    const auto pick = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    std::vector<BoxCollider*> tufts;
    const auto addTuft = [&](Vec3 at, Vec3 half) {
        GameObject* tuft = scene.CreateObject("t" + std::to_string(tufts.size()));
        tuft->transform().SetPosition(at);
        auto* box = tuft->AddComponent<BoxCollider>(half);
        box->SetIsTrigger(true);
        tufts.push_back(box);
    };
    const auto laneTuft = [&] {  // every third one thinner than a blade's step
        const float length = (tufts.size() % 3 == 0 ? pick(1, 2) : pick(3, 64)) / 32.f;
        addTuft({pick(0, 512) / 32.f, 0.125f, pick(16, 112) / 32.f},
                {length, 0.125f, pick(1, 8) / 32.f});
    };
    for (int t = 0; t < 120; ++t) laneTuft();
    addTuft({8.f, 0.125f, 2.f}, {80.f, 0.125f, 0.0625f});  // past the grid's cells
    std::vector<Walker> walkers;
    for (int i = 0; i < 3; ++i) {
        GameObject* blade = scene.CreateObject("b" + std::to_string(i));
        blade->AddComponent<EdgeRecorder>(log, blade->name() + " ");
        auto* box = blade->AddComponent<BoxCollider>(Vec3(0.25f));
        box->SetMoving(true);
        walkers.push_back({blade, box, Vec3(8.f, 0.25f, 1.f + i), Vec3(0.125f, 0.f, 0.f), {}});
    }
    for (int step = 0; step < 1200; ++step) {
        const int change = pick(0, 9);
        if (change == 0) {
            GameObject& tuft = tufts[pick(0, static_cast<int>(tufts.size()) - 1)]->gameObject();
            tuft.SetActive(!tuft.activeSelf());  // leaves without an exit, or comes back
        } else if (change == 1) {
            laneTuft();
        }
        for (Walker& w : walkers) {
            const int choice = pick(0, 29);
            if (choice == 0) w.way.x = -w.way.x;                         // back the other way
            if (choice == 1) w.way.x = pick(-12, 12) / 32.f;             // faster, slower, halts
            const float aside = choice == 2 ? pick(-4, 4) / 32.f : 0.f;  // a step sideways
            w.at = glm::clamp(w.at + w.way + Vec3(0.f, 0.f, aside), Vec3(-1.f), Vec3(17.f));
            w.blade->transform().SetPosition(w.at);
        }
        Lines expected;
        for (Walker& w : walkers)
            BruteForceEdges(*w.box, w.blade->name() + " ", tufts, w.under, expected);
        ASSERT_EQ(StepEdges(scene, log), Sorted(expected)) << "step " << step;
    }
}

TEST(PhysicsSweep, CarriedBladeIsPlacedWhereItsChainPutsIt) {
    // A blade three levels below a car: while only the car drives on, the
    // step places it from what it kept; every other change must be read in full.
    Scene scene;
    GameObject* car = scene.CreateObject("car");
    GameObject* other = scene.CreateObject("other");
    other->transform().SetPosition({5.f, 0.f, 1.f});
    other->transform().SetRotation(math::Euler(0.f, 30.f, 0.f));
    GameObject* arm = scene.CreateObject("arm", car);
    arm->transform().SetLocalPosition({1.f, 0.f, 0.5f});
    GameObject* hub = scene.CreateObject("hub", arm);
    GameObject* saw = scene.CreateObject("saw", hub);
    saw->transform().SetLocalPosition({0.25f, 0.f, 0.f});
    auto* blade = saw->AddComponent<BoxCollider>(Vec3(0.3f));
    blade->SetMoving(true);
    const Quat turned = math::Euler(0.f, 40.f, 0.f);
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"car drives",
         [&] {
             car->transform().SetPosition({0.5f, 0.f, 0.25f});
         }},
        {"car drives on",
         [&] {
             car->transform().SetPosition({1.f, 0.f, 0.5f});
         }},
        {"car turns", [&] { car->transform().SetRotation(turned); }},
        {"turned car drives",
         [&] {
             car->transform().SetPosition({2.f, 0.f, 0.5f});
         }},
        {"car drives, its turn set again as it was",
         [&] {
             car->transform().SetPosition({2.5f, 0.f, 0.5f});
             car->transform().SetRotation(turned);
         }},
        {"car turns away and back within a frame",
         [&] {
             car->transform().SetLocalRotation(Quat(1.f, 0.f, 0.f, 0.f));
             car->transform().SetLocalRotation(turned);
         }},
        {"car turns a little", [&] { car->transform().SetRotation(math::Euler(0.f, 41.f, 0.f)); }},
        {"car grows", [&] { car->transform().SetLocalScale(Vec3(2.f, 1.f, 1.f)); }},
        {"arm swings", [&] { arm->transform().SetLocalRotation(math::Euler(0.f, 15.f, 0.f)); }},
        {"hub slides",
         [&] {
             hub->transform().SetLocalPosition({0.f, 0.f, 0.5f});
         }},
        {"saw slides",
         [&] {
             saw->transform().SetLocalPosition({0.5f, 0.f, 0.f});
         }},
        {"blade recentred",
         [&] {
             blade->SetCenter({0.f, 0.1f, 0.f});
         }},
        {"blade grows", [&] { blade->SetHalfExtents(Vec3(0.4f)); }},
        {"saw moves to another car", [&] { saw->SetParent(other, false); }},
        {"other car drives",
         [&] {
             other->transform().SetPosition({6.f, 0.f, 1.f});
         }},
        {"back on the first car", [&] { saw->SetParent(hub, false); }},
        {"first car drives",
         [&] {
             car->transform().SetPosition({3.f, 0.f, 0.5f});
         }},
        {"car rides a trailer", [&] { car->SetParent(other, false); }},
        {"trailer drives",
         [&] {
             other->transform().SetPosition({7.f, 0.f, 1.f});
         }},
        {"hub goes deeper", [&] { hub->SetParent(scene.CreateObject("axle", arm), false); }},
        {"car drives once more",
         [&] {
             car->transform().SetPosition({4.f, 0.f, 0.5f});
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        scene.Step(Scene::kFixedStep);
        const PhysicsShape want = blade->WorldShape();
        EXPECT_EQ(blade->shape().center, want.center) << what;
        EXPECT_EQ(blade->shape().halfExtents, want.halfExtents) << what;
        EXPECT_EQ(blade->bounds().min, want.Bounds().min) << what;
        EXPECT_EQ(blade->bounds().max, want.Bounds().max) << what;
    }
}

TEST(PhysicsSweep, CalmBladeHearsWhatChangesAroundIt) {
    // A blade that rests or creeps between its tufts skips its tests while its
    // calm window holds; every change that can bring a tuft under it must still
    // be heard at the next step, whatever changed: the blade, its parent, the tuft.
    struct Case {
        const char* what;
        std::function<void(GameObject& car, GameObject& saw, BoxCollider& blade, GameObject& tuft)>
            change;
    };
    const std::vector<Case> cases = {
        {"blade creeps until it touches the tuft",
         [](GameObject&, GameObject& saw, BoxCollider&, GameObject&) {
             saw.transform().SetLocalPosition({0.5f, 0.f, 0.f});  // max x 0.75 = tuft min x
         }},
        {"blade grows",
         [](GameObject&, GameObject&, BoxCollider& blade, GameObject&) {
             blade.SetHalfExtents({0.5f, 0.25f, 0.25f});
         }},
        {"blade recentred",
         [](GameObject&, GameObject&, BoxCollider& blade, GameObject&) {
             blade.SetCenter({0.25f, 0.f, 0.f});
         }},
        {"blade turned: its corner reaches the tuft",
         [](GameObject&, GameObject& saw, BoxCollider&, GameObject&) {
             saw.transform().SetLocalPosition({0.45f, 0.f, 0.f});  // unturned, max x 0.7
             saw.transform().SetLocalRotation(math::Euler(0.f, 45.f, 0.f));
         }},
        {"car drives, the saw keeps its place on it",
         [](GameObject& car, GameObject&, BoxCollider&, GameObject&) {
             car.transform().SetPosition({0.25f, 0.f, 0.f});
         }},
        {"saw put on the tuft", [](GameObject&, GameObject& saw, BoxCollider&,
                                   GameObject& tuft) { saw.SetParent(&tuft, false); }},
        {"tuft moved to the blade",
         [](GameObject&, GameObject&, BoxCollider&, GameObject& tuft) {
             tuft.transform().SetPosition({0.75f, 0.f, 0.f});
             tuft.GetComponent<BoxCollider>()->MarkMoved();
         }},
        {"tuft grows",
         [](GameObject&, GameObject&, BoxCollider&, GameObject& tuft) {
             tuft.GetComponent<BoxCollider>()->SetHalfExtents(Vec3(0.5f));
         }},
    };
    for (const Case& c : cases) {
        Scene scene;
        Lines log;
        GameObject* tuft = scene.CreateObject("tuft");
        tuft->transform().SetPosition({1.f, 0.f, 0.f});  // x from 0.75 to 1.25
        tuft->AddComponent<BoxCollider>(Vec3(0.25f))->SetIsTrigger(true);
        GameObject* far = scene.CreateObject("far");
        far->transform().SetPosition({-1.5f, 0.f, 0.f});
        far->AddComponent<BoxCollider>(Vec3(0.25f))->SetIsTrigger(true);
        GameObject* car = scene.CreateObject("car");
        GameObject* saw = scene.CreateObject("saw", car);
        saw->AddComponent<EdgeRecorder>(log);
        auto* blade = saw->AddComponent<BoxCollider>(Vec3(0.25f));
        blade->SetMoving(true);
        // Creeping to an eighth of a unit from the tuft, then resting: calm all the way.
        for (float x : {0.f, 0.125f, 0.25f, 0.375f, 0.375f, 0.375f}) {
            saw->transform().SetLocalPosition({x, 0.f, 0.f});
            ASSERT_EQ(StepEdges(scene, log), Lines{}) << c.what << " at " << x;
        }
        c.change(*car, *saw, *blade, *tuft);
        EXPECT_EQ(StepEdges(scene, log), Lines{"enter tuft"}) << c.what;
    }
}

}  // namespace
