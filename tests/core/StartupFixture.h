// A real scene with GameStartCtrl and event probes, for the start-up fetch tests.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "core/GameStartCtrl.h"
#include "core/HttpCtrl.h"
#include "core/ServiceBinder.h"
#include "core/StateData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/HttpClient.h"
#include "support/CallbackErrors.h"
#include "support/SceneSteps.h"

// Records the two answer events, and the region flag as the listener saw it.
struct StartupProbe {
    std::vector<std::string> events;
    bool cityblockSeen = false;
    void DoJsonGet() { events.push_back("JsonGetEvent"); }
    void DoCityJsonGet() {
        events.push_back("CityJsonGetEvent");
        cityblockSeen = StateData::cityblock;
    }
};

class StartupFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        services.emplace(ServiceBindings{.log = &scene.log(), .random = &scene.random()});
    }
    void TearDown() override { services.reset(); }
    // A restart within a test: every service empty, as after a session.
    static void ResetServices() { ServiceBinder::ClearCore(); }
    // Configures the fetches and creates the start object, which sends both requests.
    void Launch(IHttpClient& client, const std::string& configHost, const std::string& regionHost) {
        HttpCtrl::Configure(&client, &scene.log(), &scene.random(), configHost, regionHost);
        EventManager::AddEvent(JsonGetEvent, &probe, &StartupProbe::DoJsonGet);
        EventManager::AddEvent(CityJsonGetEvent, &probe, &StartupProbe::DoCityJsonGet);
        scene.AddFramePoller([&client] { client.Poll(); });
        scene.CreateObject("GameStart")->AddComponent<GameStartCtrl>();
    }
    void Frames(int n) { StepFrames(scene, n); }
    bool LogHas(const std::string& line) const { return scene.log().Count(line) > 0; }

    Scene scene{7};
    std::optional<ServiceBinder> services;
    CallbackErrorCheck errors{scene.log()};  // after the scene it reads
    StartupProbe probe;
};
