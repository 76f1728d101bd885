/*
 * Runs the first-run guide as a small state machine whose step number is kept in the save. Start()
 * subscribes to the events and works out the step; Update() then decides each frame whether the
 * hint is due, whether the car has arrived and where the arrow points. The event handlers store
 * what those checks read: the load, the field's entrance and whether the car may drive. The
 * entrance is read on MapSetOverEvent, so `fieldEntrance` must be set before that event, and the
 * field step stays hidden without it.
 */
#include "hud/GuideCtrl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "car/MoveCtrl.h"
#include "core/GameEvents.h"
#include "core/GameTexts.h"
#include "core/LevelData.h"
#include "core/PlayerState.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiLabel.h"

namespace {

// A save that has played before the guide existed.
bool HasProgress() {
    if (PlayerState::GetGameLevel() > 1 || PlayerState::GetMoney() > 0.f) return true;
    for (const auto& item : LevelData::items())
        if (item->GetNowLev() > 0) return true;
    return false;
}

// The coins of the cheapest upgrade still to buy.
float CheapestUpgrade() {
    // Stays infinite when each upgrade is at its top level; no sum of money reaches that, so the
    // upgrade hint does not come up.
    float cheapest = std::numeric_limits<float>::infinity();
    for (const auto& item : LevelData::items())
        if (item->GetNowLev() < item->maxLev())
            cheapest = std::min(cheapest, static_cast<float>(item->GetNeedMoney()));
    return cheapest;
}

}  // namespace

bool GuideCtrl::Area::Contains(const Vec3& p) const {
    // Height is ignored and the edges count as inside: centre.x 10 with half.x 2 accepts x from 8
    // to 12.
    return std::abs(p.x - centre.x) <= half.x && std::abs(p.z - centre.z) <= half.z;
}

void GuideCtrl::Start() {
    EventManager::AddEvent(MoveStateEvent, this, &GuideCtrl::ChgMoveState);
    EventManager::AddEvent(CapChgEvent, this, &GuideCtrl::DoCapChg);
    EventManager::AddEvent(UpSkillLevelShowEvent, this, &GuideCtrl::DoUpSkillLevelShow);
    EventManager::AddEvent(MapSetOverEvent, this, &GuideCtrl::DoMapSetOver);
    EventManager::AddEvent(SettingsChgEvent, this, &GuideCtrl::DoSettingsChg);
    // The default of -1 tells a save without the key from one at step 0. The answer is stored at
    // once, so a new player who earns money and restarts before finishing the first step is not
    // taken for an old one.
    int done = PlayerState::GetValue(kKey, -1);
    if (done < 0) {
        done = HasProgress() ? static_cast<int>(Step::Done) : 0;
        PlayerState::SetValue(kKey, done);
    }
    // Keeps a stored number beyond the last step, such as 7, from becoming an invalid Step; it
    // reads as Done.
    _step = static_cast<Step>(std::clamp(done, 0, static_cast<int>(Step::Done)));
    Show(false);
}

void GuideCtrl::Update() {
    if (_step == Step::Done) return;
    // `move` has the say when it is set; the event's flag is the fallback.
    const bool carFree = move ? move->isMove() : _canMove;
    const bool wanted = carFree && Wanted();
    if (wanted != _showing) Show(wanted);
    if (!_showing) return;
    // Tested only while the hint shows, so standing in a zone beforehand does not use up a step.
    // After Finish() the next step waits for the next frame.
    if (Reached()) {
        Finish();
        return;
    }
    if (const auto goal = Goal()) PlaceArrow(*goal);
}

bool GuideCtrl::Wanted() const {
    switch (_step) {
        case Step::Field:
            return Goal().has_value();
        case Step::Sale:
            return _load > 0;
        case Step::Upgrade:
            return PlayerState::GetMoney() >= CheapestUpgrade();
        case Step::Done:
            break;
    }
    return false;
}

bool GuideCtrl::Reached() const {
    if (!car) return false;
    const Vec3 at = car->position();
    switch (_step) {
        case Step::Field:
            // The field is taken to lie along +z from the gate: with the gate at z 10 and
            // fieldDepth 2, the car has to pass z 12.
            return _entrance && at.z > _entrance->z + fieldDepth;
        case Step::Sale:
            return saleZone.Contains(at);
        case Step::Upgrade:
            return upgradeZone.Contains(at);
        case Step::Done:
            break;
    }
    return false;
}

std::optional<Vec3> GuideCtrl::Goal() const {
    switch (_step) {
        case Step::Field:
            return _entrance;
        case Step::Sale:
            return saleZone.centre;
        case Step::Upgrade:
            return upgradeZone.centre;
        case Step::Done:
            break;
    }
    return std::nullopt;
}

void GuideCtrl::Show(bool on) {
    _showing = on;
    if (hintObj) hintObj->SetActive(on);
    if (arrow) arrow->SetActive(on);
    if (on && hintText) hintText->SetText(HintText(_step));
}

void GuideCtrl::PlaceArrow(const Vec3& goal) {
    if (!arrow || !car) return;
    const Vec3 from = car->position();
    // One full sine wave per arrowBobSeconds: with 0.8 s and a height of 0.3 the arrow peaks 0.2 s
    // into the wave, at 3.3 above the car.
    const float bob = arrowBobHeight *
                      std::sin(static_cast<float>(scene().time()) * 6.2831853f / arrowBobSeconds);
    arrow->transform().SetPosition(from + Vec3(0.f, arrowHeight + bob, 0.f));
    const Vec3 way = goal - from;
    // Within 0.01 units of the goal there is no usable direction; the arrow keeps its last heading
    // rather than snapping to +z.
    if (way.x * way.x + way.z * way.z < 1e-4f) return;
    // A goal straight along +x gives atan2(1, 0), a quarter turn about the vertical axis.
    const float yaw = std::atan2(way.x, way.z);  // radians, 0 along +z
    arrow->transform().SetRotation(glm::angleAxis(yaw, Vec3(0.f, 1.f, 0.f)));
}

void GuideCtrl::Finish() {
    // Clears _showing first, so a second trigger for the same arrival finds no hint showing and
    // cannot skip a step. Callers must make sure a hint is up, which also keeps the step from
    // going past Done.
    Show(false);
    _step = static_cast<Step>(static_cast<int>(_step) + 1);
    PlayerState::SetValue(kKey, static_cast<int>(_step));
}

std::string GuideCtrl::HintName() const {
    if (!_showing) return {};
    switch (_step) {
        case Step::Field:
            return "field";
        case Step::Sale:
            return "sale";
        case Step::Upgrade:
            return "upgrade";
        case Step::Done:
            break;
    }
    return {};
}

std::string GuideCtrl::HintText(Step step) {
    switch (step) {
        case Step::Field:
            return GameTexts::Show("开进田里割草");
        case Step::Sale:
            return GameTexts::Show("把干草运到出售区");
        case Step::Upgrade:
            return GameTexts::Show("去升级仓库升级");
        case Step::Done:
            break;
    }
    return {};
}

void GuideCtrl::ChgMoveState(bool isMove_) {
    _canMove = isMove_;
}

void GuideCtrl::DoCapChg(int nowNum_) {
    _load = nowNum_;
}

void GuideCtrl::DoUpSkillLevelShow() {
    // The barn's zone drives the car in and opens the panel in one go.
    if (_step == Step::Upgrade && _showing) Finish();
}

void GuideCtrl::DoMapSetOver() {
    // With no callback, or no open gate, an entrance left from the previous map is cleared.
    _entrance = fieldEntrance ? fieldEntrance() : std::nullopt;
}

void GuideCtrl::DoSettingsChg() {
    // The words may have changed language; a hidden hint needs nothing, as Show() sets the text
    // when it comes up.
    if (_showing && hintText) hintText->SetText(HintText(_step));
}
