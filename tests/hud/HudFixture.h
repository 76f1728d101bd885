// Shared set-up of the HUD tests: a real scene with the whole HUD canvas, the
// real SQLite store in a fresh folder, every static service reset, the ad
// bridge on a recording host and a clock that follows game time, and a
// recorder of the events the views dispatch.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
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
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/RecordingHostActivity.h"
#include "platform/services/WallClock.h"
#include "platform/sqlite/SqlitePreferenceStore.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "scene/HudPrefab.h"
#include "support/CallbackErrors.h"
#include "support/SceneSteps.h"
#include "support/TempFolder.h"

namespace hud_test {

// A fresh folder of this test program's own.
class TempDir : public TempFolder {
  public:
    TempDir() : TempFolder("hayfield-hud") {}
};

// What the views dispatched, in order.
struct HudEvents {
    std::vector<float> money, moneyOver;
    std::vector<int> diamonds, buyBuff, buffOver, openBox, skinBuy, skinSelect, mapChg;
    std::vector<bool> moveState, cameraChg;
    std::vector<std::string> tips, upLevel;
    int openBoxView = 0, loadingStart = 0, loadingOver = 0, closeBuff = 0;

    template <class T>
    static void Into(const char* name, void* owner, std::vector<T>& into) {
        EventManager::AddEvent<T>(name, owner, name,
                                  std::function<void(T)>([&into](T v) { into.push_back(v); }));
    }
    static void Count(const char* name, void* owner, int& into) {
        EventManager::AddEvent<>(name, owner, name, std::function<void()>([&into] { ++into; }));
    }
    void Listen() {
        Into("MoneyChgEvent", this, money);
        Into("MoneyChgOverEvent", this, moneyOver);
        Into("DiamondChgEvent", this, diamonds);
        Into("BuyBuffEvent", this, buyBuff);
        Into("BuffOverEvent", this, buffOver);
        Into("OpenBoxEvent", this, openBox);
        Into("skinBuyEvent", this, skinBuy);
        Into("skinSelectEvent", this, skinSelect);
        Into("MapChgEvent", this, mapChg);
        Into("MoveStateEvent", this, moveState);
        Into("CameraChgEvent", this, cameraChg);
        Into("ShowTipsEvent", this, tips);
        Into("UpLevelEvent", this, upLevel);
        Count("OpenBoxViewEvent", this, openBoxView);
        Count("LoadingStartEvent", this, loadingStart);
        Count("LoadingOverEvent", this, loadingOver);
        EventManager::AddEvent<int>("CloseBuffEvent", this, "cb",
                                    std::function<void(int)>([this](int) { ++closeBuff; }));
    }
};

class HudTest : public ::testing::Test {
  protected:
    void SetUp() override {
        store = std::make_unique<SqlitePreferenceStore>(SqlitePreferenceStore::FileIn(dir.path()));
        services.emplace(ServiceBindings{.store = store.get(), .log = &scene.log()});
        services->Also(std::make_unique<AdsBinding>(&host, &clock, &scene.log()));
        scene.resources().SetRoot(dir.path());
        events.Listen();
    }
    void TearDown() override { services.reset(); }
    std::optional<ServiceBinder> services;

    // Builds the whole HUD and runs the launch frame (every view hides itself).
    void BuildHud(HudRefs refs = {}) {
        hud = MakeHud(scene, refs);
        Frames(1);
    }
    // The native layer reports its start-up: the bridge takes the host activity.
    void StartNative() { AdCtrl::GameStartInit(); }
    void Config(const std::string& body) { ASSERT_TRUE(HttpCtrl::TakeJsonBody(body)); }

    void Frames(int n) { StepFrames(scene, n); }
    void Seconds(double s) { StepSeconds(scene, s); }

    GameObject* Obj(const std::string& path) const {
        GameObject* o = scene.Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    bool Shown(const std::string& path) const {
        GameObject* o = Obj(path);
        return o && o->activeInHierarchy();
    }
    // Presses the button as a player (or a script) would: refused when hidden.
    bool Click(const std::string& path) {
        GameObject* o = Obj(path);
        auto* b = o ? o->GetComponent<UiButton>() : nullptr;
        return b && b->Click();
    }
    std::string Text(const std::string& path) const {
        GameObject* o = Obj(path);
        auto* l = o ? o->GetComponent<UiLabel>() : nullptr;
        return l ? l->text() : std::string("<no label>");
    }
    float Fill(const std::string& path) const {
        GameObject* o = Obj(path);
        auto* i = o ? o->GetComponent<UiImage>() : nullptr;
        return i ? i->fillAmount() : -1.f;
    }
    // Stored coins as the counter would start with them.
    void SaveMoney(float coins) { PlayerState::SetMoney(coins); }
    std::vector<std::string> NativeMethods() {
        std::vector<std::string> out;
        for (const NativeCall& c : host.TakeCalls()) out.push_back(c.method);
        return out;
    }

    TempDir dir;
    std::unique_ptr<SqlitePreferenceStore> store;
    Scene scene{11};
    CallbackErrorCheck errors{scene.log()};  // after the scene it reads
    RecordingHostActivity host;
    GameTimeClock clock{[this] { return scene.time(); }};
    HudEvents events;
    HudObjects hud;
};

}  // namespace hud_test
