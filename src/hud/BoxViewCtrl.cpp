/*
 * Runs one visit to the reward boxes, from stopping the car to letting it go again. OpenView
 * grants free opens and resets the cells; every opened cell then reports back by event, which
 * lowers the count, marks the cells for video and decides on the strip of extra opens. A finished
 * video raises the same count. The insert image runs beside this on a delayed call, with two flags
 * that tell DoClose what to take down and Update whether to try again.
 */
#include "hud/BoxViewCtrl.h"

#include <string>

#include "ads/AdCtrl.h"
#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "hud/BoxBtnctrl.h"
#include "hud/BoxCellCtrl.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"

namespace {
constexpr float kInsertDelay = 0.5f;  // seconds from opening to the insert image
}

void BoxViewCtrl::Start() {
    EventManager::AddEvent(OpenBoxEvent, this, &BoxViewCtrl::DoCellOpen);
    EventManager::AddEvent(OpenBoxViewEvent, this, &BoxViewCtrl::OpenView);
    gameObject().SetActive(false);
}

// Openings 1, 2, 3, 4 and 5 grant 3, 1, 2, 1 and 2.
int BoxViewCtrl::FreeNumFor(int opening) {
    if (opening <= 1) return 3;
    return opening % 2 == 1 ? 2 : 1;
}

void BoxViewCtrl::OpenView() {
    EventManager::DispatchEvent(MoveStateEvent, false);
    PlayerState::isInBoxView = true;
    _nowLev += 1;
    CancelInvoke(&BoxViewCtrl::ShowInsert);  // one insert image per opening
    Invoke(&BoxViewCtrl::ShowInsert, kInsertDelay);
    if (btnCtrl) btnCtrl->DoChg();
    if (btnView) btnView->SetActive(false);
    _freeNum = FreeNumFor(_nowLev);
    log().Write("1剩余：" + std::to_string(_freeNum));
    // Cells start closed and free, which fits because FreeNumFor grants at least one open.
    ResetCell();
    gameObject().SetActive(true);
}

void BoxViewCtrl::Update() {
    // Retries an image held back by a video, in the first frame that finds the video gone.
    if (_insertWaits && !AdCtrl::isVideoShow()) ShowInsert();
}

void BoxViewCtrl::ShowInsert() {
    if (!shown()) return;  // closed within the delay: nothing is left to show it over
    _insertWaits = AdCtrl::isVideoShow();
    // Noted only when the request succeeds, so DoClose hides an image only if this visit got one.
    if (!_insertWaits && AdCtrl::showInsertImg()) _insertAsked = true;
}

void BoxViewCtrl::ResetCell() {
    for (GameObject* box : boxList)
        if (auto* cell = box->GetComponent<BoxCellCtrl>()) cell->InitCellInfo();
}

void BoxViewCtrl::ChgAdCell() {
    for (GameObject* box : boxList)
        if (auto* cell = box->GetComponent<BoxCellCtrl>()) cell->ChgAdState(_freeNum <= 0);
}

void BoxViewCtrl::DoCellOpen(int /*index_*/) {
    // A box opened by video arrives here with the count at 0 and must not push it below.
    if (_freeNum > 0) {
        _freeNum -= 1;
        log().Write("2剩余：" + std::to_string(_freeNum));
        ChgAdCell();
    }
    // Runs for paid opens too, since the last box may be one of them and the strip must then go.
    ShowStrip();
}

bool BoxViewCtrl::AnyBoxClosed() const {
    for (GameObject* box : boxList)
        if (auto* cell = box->GetComponent<BoxCellCtrl>(); cell && !cell->isOpen()) return true;
    return false;
}

void BoxViewCtrl::ShowStrip() {
    if (!btnView) return;
    // Extra opens are offered once the free ones are used up, while a box is left to open.
    if (!AnyBoxClosed())
        btnView->SetActive(false);
    else if (_freeNum == 0 && !btnView->activeSelf())
        btnView->SetActive(true);
}

void BoxViewCtrl::DoAddTimes(int times_) {
    // Kept in a member until the video ends; DoAdOver reads it then.
    _nowAdd = times_;
    AdCtrl::showVideoAd([this] { DoAdOver(); });
}

void BoxViewCtrl::DoAdOver() {
    _freeNum += _nowAdd;
    log().Write("3剩余：" + std::to_string(_freeNum));
    // With the count above 0 again, the closed boxes drop their video badge and open free.
    ChgAdCell();
}

void BoxViewCtrl::DoClose() {
    PlayerState::isInBoxView = false;
    // Cancelled along with the waiting flag below, so that neither the timer nor Update carries a
    // request into the next opening.
    CancelInvoke(&BoxViewCtrl::ShowInsert);
    if (_insertAsked) AdCtrl::hideInsertImg();  // the player need not close it by hand
    _insertAsked = false;
    _insertWaits = false;
    AdCtrl::hideNativeBigAd();
    AdCtrl::SetBoxShowTime();
    EventManager::DispatchEvent(MoveStateEvent, true);
    gameObject().SetActive(false);
}

bool BoxViewCtrl::shown() const {
    return gameObject().activeSelf();
}
