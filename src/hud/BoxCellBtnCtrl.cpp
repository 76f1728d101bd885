/*
 * Switches one button between normal and video art and pulses its scale each frame after a short
 * wait.
 */
#include "hud/BoxCellBtnCtrl.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

void BoxCellBtnCtrl::Start() {
    _nowS = _maxS;
    transform().SetLocalScale({_nowS, _nowS, 1.f});
    _countTime = 0.f;
    _isInChg = true;
}

void BoxCellBtnCtrl::Update() {
    if (!_isInChg) return;
    _countTime += scene().deltaTime();
    if (_countTime < chgTime) return;
    // The wait is not restarted, so each later frame takes one step; from 1, 17 steps of 0.012
    // reach 0.796, and the direction flips.
    _nowS += chgS * static_cast<float>(_dir);
    transform().SetLocalScale({_nowS, _nowS, 1.f});
    if (_nowS >= _maxS) _dir = -1;
    if (_nowS <= _minS) _dir = 1;
}

void BoxCellBtnCtrl::ChgForAd(bool isAd_) {
    if (box) box->SetActive(!isAd_);
    if (adBox) adBox->SetActive(isAd_);
    if (adImg) adImg->SetActive(isAd_);
}
