// Moving blades over a field of trigger tufts against a test of every pair:
// the candidates a mover keeps and the steps it skips must never change what
// it hears.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

using Lines = std::vector<std::string>;

// Writes "enter <other>" and "exit <other>"; nobody listens to stays.
class EdgeRecorder : public Component {
  public:
    explicit EdgeRecorder(Lines& out) : _out(out) {}
    void OnTriggerEnter(Collider& o) override { _out.push_back("enter " + o.gameObject().name()); }
    void OnTriggerExit(Collider& o) override { _out.push_back("exit " + o.gameObject().name()); }

  private:
    Lines& _out;
};

struct Walker {
    GameObject* blade;
    BoxCollider* box;
    Vec3 at, way;
    std::vector<bool> under;  // per tuft, as the brute force saw it last
};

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
            const PhysicsShape blade = w.box->WorldShape();
            const PhysicsBounds bounds = blade.Bounds();
            for (size_t t = 0; t < tufts.size(); ++t) {
                const PhysicsShape tuft = tufts[t]->WorldShape();
                const bool now = bounds.Overlaps(tuft.Bounds()) && Overlaps(blade, tuft);
                if (now != w.under[t])
                    expected.push_back((now ? "enter " : "exit ") + tufts[t]->gameObject().name());
                w.under[t] = now;
            }
        }
        log.clear();
        scene.Step(Scene::kFixedStep);
        std::sort(log.begin(), log.end());
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(log, expected) << "step " << step;
    }
}

}  // namespace
