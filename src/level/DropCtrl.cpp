/*
 * Cycles one pickup through waiting, ready and showing. Update makes it ready after the delay, the
 * next GrassCleanEvent places a random one, and a purchase or the end of its life leads through
 * BuffShowOver back to waiting. Both timed states share _nowTime, so it restarts from zero on
 * entering either.
 */
#include "level/DropCtrl.h"

#include "ads/AdCtrl.h"
#include "core/GameEvents.h"
#include "core/StateData.h"
#include "platform/base/GameRandom.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {
constexpr int kWaiting = 0;
constexpr int kReady = 1;
constexpr int kShowing = 2;
}  // namespace

void DropCtrl::Start() {
    EventManager::AddEvent(BuyBuffEvent, this, &DropCtrl::BuffShowOver);
    EventManager::AddEvent(JsonGetEvent, this, &DropCtrl::DoGetJson);
    EventManager::AddEvent(GrassCleanEvent, this, &DropCtrl::ShowDrop);
    DoGetJson();
}

void DropCtrl::Update() {
    // An ad freezes the life of a pickup on show, but not the delay before the next.
    if (_state == kShowing && AdCtrl::coversGame()) return;
    _nowTime += scene().deltaTime();
    if (_state == kShowing && _nowTime >= static_cast<float>(_liveTime)) {
        BuffShowOver(0);
    } else if (_state == kWaiting && _nowTime >= static_cast<float>(_waitTime)) {
        _state = kReady;
    }
}

void DropCtrl::DoGetJson() {
    _waitTime = StateData::GetDropBuffDelayTime();
}

void DropCtrl::ShowDrop(Vec3 showPos_) {
    // Grass cleaned before the state is ready is ignored, not remembered for later.
    if (StateData::GetAuditState() || _state != kReady || dropObjList.empty()) return;
    _nowShowType = random().Range(0, static_cast<int>(dropObjList.size()));
    dropObjList[_nowShowType]->SetActive(true);
    transform().SetPosition(Vec3(showPos_.x, 0.f, showPos_.z));
    _state = kShowing;
    _nowTime = 0.f;
}

// The argument is unused: a purchase and the timer's 0 end the pickup alike.
void DropCtrl::BuffShowOver(int) {
    EventManager::DispatchEvent(CloseBuffViewEvent);
    if (_nowShowType < static_cast<int>(dropObjList.size()))
        dropObjList[_nowShowType]->SetActive(false);
    _state = kWaiting;
    _nowTime = 0.f;
}
