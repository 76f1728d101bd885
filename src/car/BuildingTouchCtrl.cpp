/*
 * Keeps the car's bales as a stack and empties it, bale by bale, into the sale point or the
 * trolley while the car stands in their zones. Trigger callbacks start a coroutine loop; each turn
 * of it pauses, takes the top bale, reparents it and sends it off on a jump, whose landing
 * callback reports the new count and, for a sale, pays. The flags _inSale and _inMoveHay keep each
 * loop single, and the holds delay both sales and view-opening zones. Start must have run for map
 * changes and a full trolley to reach this class.
 */
#include "car/BuildingTouchCtrl.h"

#include <cmath>
#include <string>

#include "car/MoveHolds.h"
#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "level/HayCtrl.h"
#include "platform/base/GameRandom.h"
#include "platform/base/Log.h"
#include "platform/motion/TweenManager.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {
constexpr float kJumpHeight = 5.f;    // world units
constexpr float kJumpSpeed = 15.f;    // world units of height per second of flight
constexpr float kJumpBase = 0.25f;    // seconds, and the random spread around it
constexpr float kWaitExtra = 0.005f;  // seconds added to every pause
constexpr float kTurnUprightSeconds = 0.005f;
}  // namespace

void BuildingTouchCtrl::Start() {
    EventManager::AddEvent(MapChgEvent, this, &BuildingTouchCtrl::CleanCollect);
    EventManager::AddEvent(TrolleyFullEvent, this, &BuildingTouchCtrl::DoStopMoveHay);
}

void BuildingTouchCtrl::AddSaleHay(GameObject* tra_) {
    _collectList.push_back(tra_);
    EventManager::DispatchEvent(CapChgEvent, GetCollectNum());
    // The tip comes once, with the bale that fills the last place: a full load
    // takes no further bale, so it cannot repeat.
    if (GetIsHayFull()) EventManager::DispatchEvent(ShowTipsEvent, std::string("已经装满"));
}

bool BuildingTouchCtrl::GetIsHayFull() const {
    return GetCollectNum() >= PlayerState::GetTrunkCapMaxNum();
}

// Forgets the bales without touching the objects. A loop still running finds the list empty on its
// next turn and stops itself.
void BuildingTouchCtrl::CleanCollect(int) {
    _collectList = {};
}

// --- zones: farmyard ---

bool BuildingTouchCtrl::OpensView(const Collider& zone) const {
    // Until the trolley is unlocked its zone shows the unlock offer; afterwards the same zone
    // loads bales instead.
    if (zone.CompareTag("TrollyCollect")) return !PlayerState::GetTrollyState();
    return zone.CompareTag("UpLevel") || zone.CompareTag("Shop") || zone.CompareTag("Map");
}

void BuildingTouchCtrl::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("Sale")) {
        // The offer comes before the start test, so a hold raised by its view already keeps
        // TryStartSale from beginning; OnTriggerStay tries again later.
        if (holds &&
            _doubleSale.Offer(GetCollectNum(), PlayerState::GetTrunkCapMaxNum(), scene().time()))
            EventManager::DispatchEvent(ShowDoubleSaleViewEvent);
        TryStartSale();
    } else if (OpensView(other)) {
        if (holds && holds->Any()) {
            // Only one zone can wait; entering another view zone under a hold replaces the tag.
            _waitingZone = other.tag();
            return;
        }
        EnterViewZone(other);
    } else if (other.CompareTag("TrollyCollect")) {
        TryStartMoveHay();
    }
}

void BuildingTouchCtrl::EnterViewZone(const Collider& zone) {
    // Cleared before the view opens, so OnTriggerStay does not open it again on the next step.
    _waitingZone.clear();
    if (zone.CompareTag("UpLevel")) {
        EventManager::DispatchEvent(BuildingTouchMoveEvent, upLevelParkPos);
        EventManager::DispatchEvent(UpSkillLevelShowEvent);
    } else if (zone.CompareTag("Shop")) {
        EventManager::DispatchEvent(BuildingTouchMoveEvent, shopParkPos);
        EventManager::DispatchEvent(ShopShowEvent);
    } else if (zone.CompareTag("Map")) {
        EventManager::DispatchEvent(MoveStateEvent, false);
        // False makes the grass-field rig live in CameraCtrl.
        EventManager::DispatchEvent(CameraChgEvent, false);
        EventManager::DispatchEvent(MapShowEvent);
    } else if (zone.CompareTag("TrollyCollect")) {
        EventManager::DispatchEvent(ShowBuffViewEvent, PlayerState::kTrolleyUnlock);
    }
}

void BuildingTouchCtrl::OnTriggerStay(Collider& other) {
    // Bales may reach the car while it stands in a zone: the start test repeats every step.
    if (other.CompareTag("Sale"))
        TryStartSale();
    else if (other.CompareTag("TrollyCollect") && PlayerState::GetTrollyState())
        TryStartMoveHay();
    // A view that waited for another to close opens now, the car still being in its zone.
    if (!_waitingZone.empty() && other.CompareTag(_waitingZone) && !(holds && holds->Any()))
        EnterViewZone(other);
}

void BuildingTouchCtrl::OnTriggerExit(Collider& other) {
    // Leaving the zone drops its waiting view, so it cannot open once the car has driven off.
    if (!_waitingZone.empty() && other.CompareTag(_waitingZone)) _waitingZone.clear();
    if (other.CompareTag("Sale")) {
        if (_inSale) {
            StopSale();
            PlayerState::doubleSaleBuff = false;
        }
    } else if (other.CompareTag("TrollyCollect")) {
        if (!PlayerState::GetTrollyState()) {
            EventManager::DispatchEvent(CloseBuffViewEvent);
            return;
        }
        DoStopMoveHay();
        EventManager::DispatchEvent(TrollyViewOutEvent);
    }
}

void BuildingTouchCtrl::DoStopMoveHay() {
    // A full trolley, an empty load and leaving the zone can each call this, so a second call must
    // do nothing.
    if (!_inMoveHay) return;
    _inMoveHay = false;
    StopCoroutine(moveCor);
    moveCor = 0;
}

void BuildingTouchCtrl::TryStartSale() {
    // OnTriggerStay calls this over and over, so _inSale must keep a second loop from starting
    // beside the first.
    if (_collectList.empty() || _inSale || (holds && holds->Any())) return;
    _inSale = true;
    saleCor = StartCoroutine(SaleLoop());
}

void BuildingTouchCtrl::TryStartMoveHay() {
    if (_collectList.empty() || _inMoveHay || !trollyCtrl || trollyCtrl->GetIsHayFull()) return;
    if (!trollyMoveCtrl || !trollyMoveCtrl->WaitsAtLoadingPoint()) return;
    _inMoveHay = true;
    moveCor = StartCoroutine(MoveHayLoop());
}

void BuildingTouchCtrl::StopSale() {
    _inSale = false;
    StopCoroutine(saleCor);
    saleCor = 0;
}

Routine BuildingTouchCtrl::SaleLoop() {
    while (_inSale) {
        co_await WaitSeconds{HandWait()};
        // The sale may have been stopped during the pause, so the flag is read again before a bale
        // leaves.
        if (!_inSale) co_return;
        DoHand();
    }
}

Routine BuildingTouchCtrl::MoveHayLoop() {
    while (_inMoveHay) {
        co_await WaitSeconds{HandWait()};
        if (!_inMoveHay) co_return;
        DoMoveHay();
    }
}

float BuildingTouchCtrl::HandWait() {
    // With _handTime at 0.01 the pause lies between 0.005 and 0.025 seconds; the fixed extra keeps
    // it above zero.
    return _handTime + random().Range(-_handTime, _handTime) + kWaitExtra;
}

float BuildingTouchCtrl::JumpSeconds(float fromY, float toY) {
    // A height difference of 1.5 takes 0.1 + 0.25 seconds, spread by up to 0.25 either way: 0.1 to
    // 0.6.
    return std::abs(fromY - toY) / kJumpSpeed + kJumpBase + random().Range(-kJumpBase, kJumpBase);
}

GameObject* BuildingTouchCtrl::TakeTopBale() {
    // The list must not be empty: back() on an empty vector is undefined, so callers test first.
    GameObject* bale = _collectList.back();
    _collectList.pop_back();
    // A bale still jumping onto the car lands in its slot now, without its landing step.
    scene().tweens().CompleteAll(bale->transform(), false);
    return bale;
}

void BuildingTouchCtrl::DoHand() {
    // The end is noticed one turn late: with three bales, the fourth turn finds nothing and closes
    // the sale.
    if (_collectList.empty()) {
        log().Write("------<1--out-----");
        StopSale();
        PlayerState::doubleSaleBuff = false;
        return;
    }
    GameObject* bale = TakeTopBale();
    HayCtrl* hay = bale->GetComponent<HayCtrl>();
    bale->SetParent(saleTra, true);
    if (hay) {
        hay->SetState(HayCtrl::kToSale);
        hay->LeaveCar();
    }
    bale->SetActive(true);
    // Read after the reparenting, so it is in the sale point's space like saleTarget.
    const float a = bale->transform().localPosition().y;
    scene()
        .tweens()
        .LocalJump(bale->transform(), saleTarget, kJumpHeight, 1, JumpSeconds(a, saleTarget.y))
        .OnComplete([this, bale, hay] {
            // Paid at landing, at the double-sale flag of that moment.
            const float price = hay ? hay->saleMoney : 1.f;
            if (hay) hay->SetState(HayCtrl::kSold);
            EventManager::DispatchEvent(HaySoldEvent);
            EventManager::DispatchEvent(MoneyChgEvent,
                                        PlayerState::doubleSaleBuff ? price * 2.f : price);
            bale->SetActive(false);
            // Bales in the air have already left the list: from a load of five with two flying,
            // the first landing reports 3.
            EventManager::DispatchEvent(CapChgEvent, GetCollectNum());
        });
}

void BuildingTouchCtrl::DoMoveHay() {
    if (_collectList.empty()) return DoStopMoveHay();
    GameObject* bale = TakeTopBale();
    HayCtrl* hay = bale->GetComponent<HayCtrl>();
    const Vec3 p = bale->transform().position();
    bale->SetParent(trollyTra, true);
    if (hay) {
        hay->SetState(HayCtrl::kIntoTrolley);
        hay->LeaveCar();
    }
    bale->SetActive(true);
    trollyCtrl->AddSaleHay(bale);  // may fill the trolley and stop this sequence
    const Vec3 slot = trollyCtrl->GetTargetPos();
    TweenManager& tweens = scene().tweens();
    tweens.LocalRotate(bale->transform(), Vec3(0.f), kTurnUprightSeconds);
    tweens.LocalJump(bale->transform(), slot, kJumpHeight, 1, JumpSeconds(p.y, slot.y))
        .OnComplete([this, hay] {
            if (hay) hay->SetState(HayCtrl::kInTrolley);
            EventManager::DispatchEvent(CapChgEvent, GetCollectNum());
        });
}
