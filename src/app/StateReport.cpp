/*
 * Gathers the live game into one JSON object: small helpers each read one area and return a JSON
 * fragment, and BuildStateReport puts the fragments together. Values come from two places, the
 * static player, settings and ad state, and the FarmScene of the session, whose parts may be null.
 * A missing part gives null or a neutral value instead of a crash. The JSON type is the ordered
 * one, so keys appear in the order they are inserted. Building the report is not a pure read,
 * because it also has the session save.
 */
#include "app/StateReport.h"

#include <array>
#include <utility>
#include <vector>

#include "ads/AdCtrl.h"
#include "app/GameSession.h"
#include "car/BuildingTouchCtrl.h"
#include "car/MoveCtrl.h"
#include "core/GameSettings.h"
#include "core/HttpCtrl.h"
#include "core/PlayerState.h"
#include "core/StateData.h"
#include "core/UpgradeKeys.h"
#include "farmyard/TrolleyMoveCtrl.h"
#include "farmyard/TrollyCollectCtrl.h"
#include "hud/BoxViewCtrl.h"
#include "hud/BuffShowItemCtrl.h"
#include "hud/BuyBuffViewCtrl.h"
#include "hud/DebugViewCtrl.h"
#include "hud/DoubleSaleViewCtrl.h"
#include "hud/GuideCtrl.h"
#include "hud/PauseCtrl.h"
#include "hud/SaveNoticeCtrl.h"
#include "hud/SettingsViewCtrl.h"
#include "hud/ShopViewCtrl.h"
#include "hud/TipsCtrl.h"
#include "hud/UpSkillLevelCtrl.h"
#include "level/GrassCtrl.h"
#include "level/HayCtrl.h"
#include "level/LevelMapCtrl.h"
#include "level/LevlProCtrl.h"
#include "level/LoadingViewCtrl.h"
#include "level/MapCellCtrl.h"
#include "level/MapViewCtrl.h"
#include "platform/motion/CameraBrain.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "scene/FarmScene.h"

using json = nlohmann::ordered_json;

json Vec3Json(const Vec3& v) {
    return json::array({v.x, v.y, v.z});
}

namespace {

// The keys are the UpgradeKeys constants themselves, so changing one of those strings also changes
// the key a script reads here.
json Levels() {
    return json{{UpgradeKeys::kSawNum, PlayerState::GetSawNumLev()},
                {UpgradeKeys::kSawSpeed, PlayerState::GetSawSpeedLev()},
                {UpgradeKeys::kSawProngs, PlayerState::GetSawProngsLev()},
                {UpgradeKeys::kCarSpeed, PlayerState::GetCarSpeedLev()},
                {UpgradeKeys::kCarCap, PlayerState::GetCarCapLev()},
                {UpgradeKeys::kTrolleySpeed, PlayerState::GetTrolleySpeedLev()},
                {UpgradeKeys::kTrolleyCap, PlayerState::GetTrolleyCapLev()}};
}

json Config() {
    return json{{"held", HttpCtrl::GetJsonDic().has_value()},
                {"cityblock", StateData::cityblock},
                {"audit", StateData::GetAuditState()}};
}

json Settings() {
    return json{{"sound", GameSettings::SoundOn()},
                {"music", GameSettings::MusicOn()},
                {"haptics", GameSettings::HapticsOn()},
                {"language", GameSettings::Language()}};
}

// Without a root object the whole entry is null. With one, every key is present, and a missing
// model, mover, touch part or pickup sphere reads as 0 or false.
json Car(const FarmScene& farm) {
    const CarParts& car = farm.car;
    if (!car.root) return nullptr;
    return json{{"pos", Vec3Json(car.root->transform().position())},
                {"yaw", car.model ? math::YawDegrees(car.model->transform().localRotation()) : 0.f},
                {"isMove", car.move && car.move->isMove()},
                {"load", car.touch ? car.touch->GetCollectNum() : 0},
                {"capacity", PlayerState::GetTrunkCapMaxNum()},
                {"full", car.touch && car.touch->GetIsHayFull()},
                {"pickupRadius", car.pickupSphere ? car.pickupSphere->radius() : 0.f}};
}

// Null unless both the mover and the collector exist, so "unlocked" is absent too in that case,
// although it comes from PlayerState.
json Trolley(const FarmScene& farm) {
    const TrolleyLineParts& t = farm.yard.trolley;
    if (!t.move || !t.collect) return nullptr;
    return json{{"state", t.move->state},
                {"load", t.collect->GetCollectNum()},
                {"capacity", PlayerState::GetTrolleyCapMaxNum()},
                {"plan", t.move->nowUsePlan()},
                {"unlocked", PlayerState::GetTrollyState()}};
}

// Cells shown, tufts standing, and bales by state, over the map in use.
struct FieldCount {
    int cells = 0;
    int tuftsStanding = 0;
    // Indexed by the bale's state number, 0 to 8.
    std::array<int, 9> bales{};
};

FieldCount CountField(const FarmScene& farm) {
    FieldCount n;
    if (!farm.map) return n;
    for (GameObject* cellObj : farm.map->cellList()) {
        // A hidden cell is left out with everything on it: neither its tufts nor their bales are
        // counted.
        if (!cellObj->activeSelf()) continue;
        ++n.cells;
        auto* cell = cellObj->GetComponent<MapCellCtrl>();
        if (!cell) continue;
        for (GameObject* tuft : cell->grassList()) {
            if (tuft->activeSelf()) ++n.tuftsStanding;
            // Checked apart from the tuft's own visibility, so a bale whose tuft is gone still
            // counts. A hidden tuft with a bale in state 3 adds nothing to tuftsStanding but one
            // to bales[3].
            auto* grass = tuft->GetComponent<GrassCtrl>();
            if (grass && grass->hayCtrl) {
                const int st = grass->hayCtrl->state();
                // Keeps a state outside the array from writing past its end; such a bale is not
                // counted at all.
                if (st >= 0 && st < 9) ++n.bales[static_cast<size_t>(st)];
            }
        }
    }
    return n;
}

// "stars" tells which star objects are switched on in the progress display, while "mapStars" is
// the count PlayerState holds for the current map.
json Progress(const FarmScene& farm) {
    const LevlProCtrl* p = farm.progress;
    if (!p) return nullptr;
    json stars = json::array();
    for (GameObject* star : p->starList) stars.push_back(star->activeSelf());
    return json{{"count", p->nowNum()},
                {"fill", p->proImg ? p->proImg->fillAmount() : 0.f},
                {"stars", stars},
                {"mapStars", PlayerState::GetLevelMapStarByLevel(PlayerState::nowStayLevel)}};
}

json Buffs(const FarmScene& farm) {
    // Order matters: entry type - 1 belongs to buff type 1 to 5, and hud.buffItems is read with
    // the same index.
    const bool flags[5] = {PlayerState::buffSaw, PlayerState::buffTrunkCap,
                           PlayerState::buffMoneyGet, PlayerState::buffPower,
                           PlayerState::buffTrollyUnLock};
    json out = json::object();
    for (int type = 1; type <= 5; ++type) {
        const BuffShowItemCtrl* item = farm.hud.buffItems[static_cast<size_t>(type - 1)];
        // Type 3, for example, pairs flags[2] (buffMoneyGet) with buffItems[2] under the key "3".
        // "on" and "left" come from different sources; "left" is 0 unless the item is running.
        out[std::to_string(type)] =
            json{{"on", flags[type - 1]}, {"left", item && item->running() ? item->left() : 0}};
    }
    return out;
}

// A view that was never set counts as hidden.
template <class View>
bool Shown(const View* view) {
    return view && view->shown();
}

// The one list behind both the "views" object and OpenViewNames, so a view added here shows up in
// both, in this order.
std::vector<std::pair<const char*, bool>> ViewFlags(const FarmScene& farm) {
    const HudObjects& h = farm.hud;
    return {{"loading", Shown(h.loading)},
            {"upgrade", Shown(h.upgrade)},
            {"shop", Shown(h.shop)},
            {"map", Shown(h.mapView)},
            {"buffOffer", Shown(h.buffOffer)},
            {"box", Shown(h.box)},
            {"doubleSale", Shown(h.doubleSale)},
            {"debug", Shown(h.debug)},
            {"settings", Shown(h.settings)},
            {"pause", Shown(h.pause)}};
}

json Views(const FarmScene& farm) {
    json out = json::object();
    for (const auto& [name, shown] : ViewFlags(farm)) out[name] = shown;
    return out;
}

// The text is given even while the tip is not visible, so check "visible" before relying on it.
json Tip(const FarmScene& farm) {
    const TipsCtrl* t = farm.hud.tips;
    return json{{"visible", t && t->visible()}, {"text", t ? t->text() : std::string{}}};
}

// Whether progress reached the disk: the report waits for the writes made so
// far, so a script sees the outcome of the frames it ran.
json Store(GameSession& session, const FarmScene& farm) {
    // Saving comes before the banner is read.
    const StoreHealth health = session.SaveNow();
    const UiLabel* banner = farm.hud.saveNotice ? farm.hud.saveNotice->bannerText : nullptr;
    // Looks at the whole parent chain: a banner under a hidden parent gives an empty notice.
    const bool shown = banner && banner->gameObject().activeInHierarchy();
    return json{{"ok", health.ok},
                {"error", health.error},
                {"notice", shown ? banner->text() : std::string{}}};
}

json Ads() {
    return json{{"host", AdCtrl::host()},
                {"banner", AdCtrl::isBannerShow()},
                {"adStand", AdCtrl::isAdStand()},
                {"pendingVideo", AdCtrl::pendingVideo()},
                {"videoShow", AdCtrl::isVideoShow()}};
}

}  // namespace

// With the shop and pause views open the result is "shop,pause". Unlike the full report this
// triggers no save, which suits WindowLoop calling it on every logged frame.
std::string OpenViewNames(GameSession& session) {
    std::string names;
    for (const auto& [name, shown] : ViewFlags(session.farm()))
        if (shown) names += (names.empty() ? "" : ",") + std::string(name);
    return names.empty() ? "-" : names;
}

json BuildStateReport(GameSession& session) {
    Scene& scene = session.scene();
    json s;
    s["frame"] = scene.frameCount();
    s["time"] = scene.time();
    s["money"] = PlayerState::GetMoney();
    s["diamond"] = PlayerState::GetDiamond();
    s["gameLevel"] = PlayerState::GetGameLevel();
    s["nowStayLevel"] = PlayerState::nowStayLevel;
    s["skin"] = PlayerState::GetNowUseSkinId();
    s["levels"] = Levels();
    s["power"] = PlayerState::GetNowPower();
    s["speed"] = PlayerState::GetTrunkSpeed();
    const FarmScene& farm = session.farm();
    s["car"] = Car(farm);
    s["trolley"] = Trolley(farm);
    s["progress"] = Progress(farm);
    s["buffs"] = Buffs(farm);
    s["doubleSale"] = PlayerState::doubleSaleBuff;
    s["views"] = Views(farm);
    s["tip"] = Tip(farm);
    s["camera"] = scene.cameras().liveName();
    const FieldCount field = CountField(farm);
    // Without a progress part the cut count is 0, and tuftsPlanted then equals tuftsStanding.
    const int cut = farm.progress ? farm.progress->nowNum() : 0;
    // Planted is derived, not counted: 120 tufts standing and 30 cut give 150.
    s["field"] = json{{"cells", field.cells},
                      {"tuftsStanding", field.tuftsStanding},
                      {"tuftsPlanted", field.tuftsStanding + cut}};
    s["bales"] = field.bales;
    s["ads"] = Ads();
    s["config"] = Config();
    s["settings"] = Settings();
    const std::string hint = farm.hud.guide ? farm.hud.guide->HintName() : std::string{};
    // No hint is written as null, never as an empty string.
    s["hint"] = hint.empty() ? json(nullptr) : json(hint);
    s["store"] = Store(session, farm);
    s["paused"] = scene.paused();
    return s;
}
