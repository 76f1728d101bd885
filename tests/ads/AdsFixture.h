// Shared set-up of the ad tests: a real scene whose game time drives the wall
// clock (as in headless runs), a recording host activity as the native layer,
// the ad bridge bound to both, and probes of the events the bridge raises.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/AdCtrl.h"
#include "ads/AdsBinding.h"
#include "core/GameEvents.h"
#include "core/HttpCtrl.h"
#include "core/PlayerState.h"
#include "core/ServiceBinder.h"
#include "core/StateData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/RecordingHostActivity.h"
#include "platform/services/WallClock.h"
#include "support/CallbackErrors.h"

class AdsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        services.emplace(ServiceBindings{.log = &scene.log(), .random = &scene.random()});
        services->Also(std::make_unique<AdsBinding>(&host, &clock, &scene.log()));
        EventManager::AddEvent<bool>(
            "MoveStateEvent", this, "move",
            std::function<void(bool)>([this](bool on) { moveStates.push_back(on); }));
        EventManager::AddEvent<>("OpenBoxViewEvent", this, "box",
                                 std::function<void()>([this] { ++boxOffers; }));
    }
    void TearDown() override { services.reset(); }
    std::optional<ServiceBinder> services;

    // One frame of exactly `ms` milliseconds of game (and so wall-clock) time.
    void PassMs(int64_t ms) { scene.Step(static_cast<double>(ms) / 1000.0); }
    void Configure(const std::string& json) { ASSERT_TRUE(HttpCtrl::TakeJsonBody(json)); }
    std::vector<std::string> Methods() {
        std::vector<std::string> names;
        for (const auto& c : host.TakeCalls()) names.push_back(c.method);
        return names;
    }
    bool LogHas(const std::string& line) { return scene.log().Contains(line); }
    size_t LogCount(const std::string& line) { return scene.log().Count(line); }

    Scene scene{3};
    CallbackErrorCheck errors{scene.log()};  // after the scene it reads
    GameTimeClock clock{[this] { return scene.time(); }};
    RecordingHostActivity host;
    std::vector<bool> moveStates;
    int boxOffers = 0;
};
