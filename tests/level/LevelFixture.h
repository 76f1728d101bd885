// Shared set-up of the grass field tests: a real scene, the real SQLite store
// in a fresh folder, the bus and the progress store reset, a recorder of the
// events the field dispatches, and helpers that build small maps from the
// game's own templates.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "core/ServiceBinder.h"
#include "level/IMovePosSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sqlite/SqlitePreferenceStore.h"
#include "support/CallbackErrors.h"
#include "support/SceneSteps.h"
#include "support/TempFolder.h"

namespace level_test {

// A fresh folder of this test program's own.
class TempDir : public TempFolder {
  public:
    TempDir() : TempFolder("hayfield-level") {}
};

// Stands in for the saw: the steering vector of the car as the cut reads it.
class SteerStandIn : public Component, public IMovePosSource {
  public:
    Vec3 steer{0.f};
    Vec3 GetMovePos() const override { return steer; }
};

// Counts the dispatches of the field's events; keeps the loading reports.
struct EventLog {
    int mapSetOver = 0, grassSetOver = 0, score = 0, tips = 0, levelUp = 0;
    std::vector<std::pair<int, int>> loading;
    std::vector<Vec3> cleaned;
    std::vector<float> money;
    std::vector<int> diamonds;
    std::vector<std::string> tipTexts;

    void Listen() {
        using EM = EventManager;
        EM::AddEvent<>("MapSetOverEvent", this, "m",
                       std::function<void()>([this] { ++mapSetOver; }));
        EM::AddEvent<>("GrassSetOverEvent", this, "g",
                       std::function<void()>([this] { ++grassSetOver; }));
        EM::AddEvent<int, int>(
            "LoadingChgEvent", this, "l",
            std::function<void(int, int)>([this](int i, int n) { loading.emplace_back(i, n); }));
        EM::AddEvent<int>("ScoreChgEvent", this, "s",
                          std::function<void(int)>([this](int n) { score += n; }));
        EM::AddEvent<Vec3>("GrassCleanEvent", this, "c",
                           std::function<void(Vec3)>([this](Vec3 p) { cleaned.push_back(p); }));
        EM::AddEvent<float>("MoneyChgEvent", this, "$",
                            std::function<void(float)>([this](float f) { money.push_back(f); }));
        EM::AddEvent<int>("DiamondChgEvent", this, "d",
                          std::function<void(int)>([this](int d) { diamonds.push_back(d); }));
        EM::AddEvent<std::string>("ShowTipsEvent", this, "t",
                                  std::function<void(std::string)>(
                                      [this](std::string s) { tipTexts.push_back(std::move(s)); }));
        EM::AddEvent<>("GameLevelUpEvent", this, "u", std::function<void()>([this] { ++levelUp; }));
    }
};

class LevelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        store = std::make_unique<SqlitePreferenceStore>(SqlitePreferenceStore::FileIn(dir.path()));
        services.emplace(ServiceBindings{.store = store.get(), .log = &scene.log()});
        events.Listen();
    }
    void TearDown() override { services.reset(); }
    std::optional<ServiceBinder> services;
    void Frames(int n) { StepFrames(scene, n); }
    // Advances whole frames until `seconds` more of game time have passed.
    void Seconds(double seconds) {
        const double until = scene.time() + seconds;
        while (scene.time() < until) scene.Step(Scene::kHeadlessFrame);
    }

    TempDir dir;
    std::unique_ptr<SqlitePreferenceStore> store;
    Scene scene{7};
    CallbackErrorCheck errors{scene.log()};  // after the scene it reads
    EventLog events;
};

}  // namespace level_test
