// Shared set-up of the car tests: a real scene, the real SQLite progress store
// on a fresh temporary folder, an empty event bus, and a recorder of events.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "core/LevelData.h"
#include "core/PlayerState.h"
#include "core/ServiceBinder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sqlite/SqlitePreferenceStore.h"
#include "support/CallbackErrors.h"
#include "support/SceneSteps.h"
#include "support/TempFolder.h"

class CarTestFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        _dir = std::make_unique<TempFolder>("hayfield-car");
        _store =
            std::make_unique<SqlitePreferenceStore>(SqlitePreferenceStore::FileIn(_dir->path()));
        _services.emplace(ServiceBindings{.store = _store.get()});
    }
    void TearDown() override {
        _services.reset();
        _store.reset();
        _dir.reset();
    }

    void Frames(int n) { StepFrames(scene, n); }
    void Seconds(double s) { StepSeconds(scene, s); }

    // Counts the dispatches of an event with no payload or with one of type T.
    template <class T = void>
    void Record(const std::string& name) {
        if constexpr (std::is_void_v<T>) {
            EventManager::AddEvent<>(name, this, "rec:" + name, std::function<void()>([this, name] {
                                         seen[name].emplace_back();
                                     }));
        } else {
            EventManager::AddEvent<T>(
                name, this, "rec:" + name,
                std::function<void(T)>([this, name](T v) { seen[name].emplace_back(v); }));
        }
    }
    size_t Count(const std::string& name) const {
        auto it = seen.find(name);
        return it == seen.end() ? 0 : it->second.size();
    }
    template <class T>
    T Last(const std::string& name) const {
        return std::any_cast<T>(seen.at(name).back());
    }

    // `n` objects, the first shown and the others hidden, as the scene starts level lists.
    std::vector<GameObject*> Sets(const std::string& prefix, int n) {
        std::vector<GameObject*> sets;
        for (int i = 0; i < n; ++i) {
            sets.push_back(scene.CreateObject(prefix + std::to_string(i)));
            sets.back()->SetActive(i == 0);
        }
        return sets;
    }
    // The index of the one shown object; -1 for none, -2 for more than one.
    static int ShownIndex(const std::vector<GameObject*>& sets) {
        int shown = -1;
        for (size_t i = 0; i < sets.size(); ++i)
            if (sets[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }

    Scene scene;
    CallbackErrorCheck errors{scene.log()};  // after the scene it reads
    std::map<std::string, std::vector<std::any>> seen;

  private:
    std::unique_ptr<TempFolder> _dir;  // one per test; the store lives in it
    std::unique_ptr<SqlitePreferenceStore> _store;
    std::optional<ServiceBinder> _services;
};
