// The whole farm scene for pixel tests, wired as a headless run wires it: the
// SQLite preference file in a fresh folder, fake HTTP, the manual native layer
// and a clock that follows game time.
//
//   FarmFixture farm;          // tests: also fails on unexpected callback errors
//   FarmParts farm;            // the render bench: the same farm, no test framework
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdCtrl.h"
#include "ads/AdsBinding.h"
#include "core/GameEvents.h"
#include "core/HttpCtrl.h"
#include "core/LevelData.h"
#include "core/PlayerState.h"
#include "core/ServiceBinder.h"
#include "core/StateData.h"
#include "level/HayCtrl.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/FakeHttpClient.h"
#include "platform/services/NativeCallbacks.h"
#include "platform/services/RecordingHostActivity.h"
#include "platform/services/WallClock.h"
#include "platform/sqlite/SqlitePreferenceStore.h"
#include "scene/FarmScene.h"
#include "support/CallbackErrors.h"
#include "support/TempFolder.h"

struct FarmParts {
    TempFolder dir{"hayfield-render"};  // first: removed last, after the store has closed
    std::unique_ptr<Scene> scene = std::make_unique<Scene>(1);
    SqlitePreferenceStore store{SqlitePreferenceStore::FileIn(dir.path())};
    FakeHttpClient http;
    RecordingHostActivity host{true};
    NativeCallbacks callbacks;
    GameTimeClock clock{[this] { return scene->time(); }};
    FarmScene farm;
    std::optional<ServiceBinder> services;

    FarmParts() {
        services.emplace(ServiceBindings{.store = &store,
                                         .log = &scene->log(),
                                         .http = &http,
                                         .random = &scene->random(),
                                         .configHost = "https://config.invalid",
                                         .regionHost = "https://region.invalid"});
        services->Also(std::make_unique<AdsBinding>(&host, &clock, &scene->log()));
        scene->AddFramePoller([this] {
            http.Poll();
            callbacks.Deliver(scene->log());
        });
        farm = BuildFarmScene(*scene, callbacks);
    }
    ~FarmParts() {
        scene.reset();
        services.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene->Step(Scene::kHeadlessFrame);
    }
    // Puts up to `count` bales of the shown hay tufts on the ground beside their tufts,
    // leaving every tuft standing; returns how many.
    int LayBales(int count) {
        std::vector<HayCtrl*> bales;
        for (GameObject* root : scene->roots()) root->GetComponentsInChildren(bales, true);
        int laid = 0;
        for (HayCtrl* bale : bales) {
            if (laid == count) break;
            GameObject& o = bale->gameObject();
            if (!o.parent() || !o.parent()->activeInHierarchy()) continue;  // a hidden cell
            o.SetActive(true);
            o.transform().SetLocalPosition({0.4f, 0.f, 0.3f});
            bale->SetState(HayCtrl::kOnGround);  // lying there, with its shade
            ++laid;
        }
        return laid;
    }
};

// The farm for tests: an unexpected "error in" line of its log fails the test.
struct FarmFixture : FarmParts {
    CallbackErrorCheck errors{scene->log()};  // goes before the farm's scene
};
