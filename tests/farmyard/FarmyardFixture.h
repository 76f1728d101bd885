// Shared set-up of the farmyard tests: a real scene with the real car and the
// real farmyard templates, the SQLite progress store on a fresh temporary
// folder, and an ordered record of the events the zones and the trolley send.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "car/BuildingTouchCtrl.h"
#include "core/GameEvents.h"
#include "core/LevelData.h"
#include "core/PlayerState.h"
#include "core/ServiceBinder.h"
#include "level/HayCtrl.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sqlite/SqlitePreferenceStore.h"
#include "scene/CarPrefab.h"
#include "scene/FarmyardPrefab.h"
#include "support/CallbackErrors.h"
#include "support/SceneSteps.h"
#include "support/TempFolder.h"

class FarmyardFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        _dir = std::make_unique<TempFolder>("hayfield-farmyard");
        _store =
            std::make_unique<SqlitePreferenceStore>(SqlitePreferenceStore::FileIn(_dir->path()));
        _services.emplace(ServiceBindings{.store = _store.get()});
    }
    void TearDown() override {
        _services.reset();
        _store.reset();
        _dir.reset();
    }
    std::optional<ServiceBinder> _services;

    // The car, away from every zone, and the whole farmyard, started.
    void BuildYard() {
        car = MakeCarPrefab(scene, nullptr, {});
        yard = MakeFarmyardPrefab(scene, nullptr, {.carTouch = car.touch});
        Frames(1);
    }
    void Frames(int n) { StepFrames(scene, n); }
    void Seconds(double s) { StepSeconds(scene, s); }
    template <class Pred>
    bool FramesUntil(Pred done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    void Teleport(const Vec3& at) {
        car.root->transform().SetPosition(at);
        Frames(2);  // a physics step reads the new place
    }
    // `n` bales of `price` stacked on the car's load bed, as the pickup leaves them.
    std::vector<GameObject*> LoadCar(int n, float price = 1.f) {
        std::vector<GameObject*> bales;
        for (int i = 0; i < n; ++i) {
            GameObject* bale = scene.CreateObject("Bale" + std::to_string(i), car.loadBed);
            auto* hay = bale->AddComponent<HayCtrl>();
            hay->saleMoney = price;
            hay->SetState(4);
            car.touch->AddSaleHay(bale);
            bales.push_back(bale);
        }
        return bales;
    }

    // Records every dispatch of `name` (payload of type T, or none) in `events`.
    template <class T = void>
    void Record(const std::string& name) {
        if constexpr (std::is_void_v<T>) {
            EventManager::AddEvent<>(name, this, "rec:" + name, std::function<void()>([this, name] {
                                         events.emplace_back(name, std::any());
                                     }));
        } else {
            EventManager::AddEvent<T>(name, this, "rec:" + name,
                                      std::function<void(T)>([this, name](T v) {
                                          events.emplace_back(name, std::any(v));
                                      }));
        }
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e.first);
        return out;
    }
    template <class T>
    std::vector<T> Values(const std::string& name) const {
        std::vector<T> out;
        for (const auto& e : events)
            if (e.first == name) out.push_back(std::any_cast<T>(e.second));
        return out;
    }

    Scene scene{11};
    CallbackErrorCheck errors{scene.log()};  // after the scene it reads
    CarParts car;
    FarmyardParts yard;
    std::vector<std::pair<std::string, std::any>> events;

  private:
    std::unique_ptr<TempFolder> _dir;  // one per test; the store lives in it
    std::unique_ptr<SqlitePreferenceStore> _store;
};
