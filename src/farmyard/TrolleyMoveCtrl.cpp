/*
 * Runs the train as two spline controllers, trolley and head, that share one track and one speed.
 * Events drive it: a full trolley or the car leaving schedules DoMove, and touching the sale zone
 * sells the load and calls DoWait. DoWait picks the map's plan, stops both controllers and puts
 * them back at the start.
 */
#include "farmyard/TrolleyMoveCtrl.h"

#include <vector>

#include "core/GameEvents.h"
#include "core/PlayerState.h"
#include "farmyard/TrolleyPlans.h"
#include "farmyard/TrollyCollectCtrl.h"
#include "platform/motion/SplineController.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace {
constexpr float kDepartDelay = 1.f;  // seconds from the request to the departure
}

void TrolleyMoveCtrl::Start() {
    EventManager::AddEvent(TrolleyFullEvent, this, &TrolleyMoveCtrl::DoStartMove);
    EventManager::AddEvent(TrollyViewOutEvent, this, &TrolleyMoveCtrl::DoStartMove);
    EventManager::AddEvent(MapSetOverEvent, this, &TrolleyMoveCtrl::DoReset);
    EventManager::AddEvent(GrassSetOverEvent, this, &TrolleyMoveCtrl::DoReReset);
    DoWait();
}

void TrolleyMoveCtrl::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Sale")) return;
    // Sells before the train goes back to waiting, so it is empty when WaitsAtLoadingPoint turns
    // true.
    if (trollyCtrl) trollyCtrl->DoSaleHay();
    DoWait();
}

void TrolleyMoveCtrl::ChgOndrelByLev(int lev_) {
    // -1 stands for the map being played.
    if (lev_ == -1) lev_ = PlayerState::nowStayLevel;
    const TrolleyPlan& plan = TrolleyPlans::ForMap(lev_);
    _trollyPos = plan.startPos;
    _headDis = plan.headDis;
    // The same plan needs no new rails or splines. _nowUsePlan starts at -1, so the first call
    // always gets past this.
    if (plan.plan == _nowUsePlan) return;
    if (_nowUsePlan != -1 && _nowUsePlan < static_cast<int>(pathList.size()))
        pathList[_nowUsePlan]->SetActive(false);
    _nowUsePlan = plan.plan;
    if (_nowUsePlan < static_cast<int>(pathList.size())) pathList[_nowUsePlan]->SetActive(true);
    if (trollyTra) {
        trollyTra->transform().SetPosition(_trollyPos);
        // The zone's trigger is a static collider: without this the physics would keep it
        // at the last plan's start while its pad shows at the new one.
        std::vector<Collider*> zone;
        trollyTra->GetComponentsInChildren(zone);
        for (Collider* c : zone) c->MarkMoved();
    }
    // A plan past the end of the list gives both controllers a null spline.
    _usingOndrelLine = _nowUsePlan < static_cast<int>(ondrelLineList.size())
                           ? ondrelLineList[_nowUsePlan]
                           : nullptr;
    spCtrl->SetSpline(_usingOndrelLine);
    carHeadCtrl->SetSpline(_usingOndrelLine);
}

void TrolleyMoveCtrl::DoWait() {
    // Must come first: DoReReset below places the head with the _headDis and the spline chosen
    // here.
    ChgOndrelByLev(-1);
    state = kWaiting;
    spCtrl->SetSpeed(0.f);
    carHeadCtrl->SetSpeed(0.f);
    DoReReset();
}

void TrolleyMoveCtrl::DoReReset() {
    spCtrl->Prepare();
    carHeadCtrl->Prepare();
    // Only the head gets an offset, and only after its Prepare; on plan 1 it is 0.08.
    carHeadCtrl->SetInitialPosition(_headDis);
}

void TrolleyMoveCtrl::DoStartMove() {
    // Each request schedules its own departure; a second one only sets the speed again.
    Invoke(&TrolleyMoveCtrl::DoMove, kDepartDelay);
}

void TrolleyMoveCtrl::DoMove() {
    // The load is checked at departure, not at the request. So a car that leaves without loading
    // sends no train, and a departure still pending after a sale or a map change finds 0 bales and
    // does nothing.
    if (!trollyCtrl || trollyCtrl->GetCollectNum() == 0) return;
    state = kRunning;
    spCtrl->SetSpeed(PlayerState::GetTrolleySpeed());
    // The head takes the trolley's own speed, so both move at one pace.
    carHeadCtrl->SetSpeed(spCtrl->speed());
}
