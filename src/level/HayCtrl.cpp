#include "level/HayCtrl.h"

#include "platform/motion/TweenManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

void HayCtrl::SetState(int state) {
    _state = state;
    ShowShade(state == kOnGround);
}

namespace {
constexpr float kShadeLift = 0.03f;  // over the bale's base, as every contact shade lies
}  // namespace

void HayCtrl::ShowShade(bool on) {
    if (on && !shade && shadeLook) {
        shade = scene().CreateObject("Shade", &gameObject());
        shade->transform().SetLocalPosition({0.f, kShadeLift, 0.f});
        auto* spot = shade->AddComponent<MeshRenderer>(MeshShape::Of(MeshKind::Plane), shadeLook);
        spot->SetMeshPlacement(Vec3(0.f), {shadeSize.x, 1.f, shadeSize.y});
        spot->SetCastShadows(false);
    }
    if (shade && shade->activeSelf() != on) shade->SetActive(on);
}

void HayCtrl::SetTrigger(bool isTri_) {
    if (itCollider) itCollider->SetIsTrigger(isTri_);
}

void HayCtrl::RideOnCar() {
    if (itCollider) itCollider->SetEnabled(false);
}

void HayCtrl::LeaveCar() {
    if (!itCollider) return;
    itCollider->SetMoving(true);
    itCollider->SetEnabled(true);
}

void HayCtrl::DoStateChg(float delay_) {
    Invoke(&HayCtrl::ChgStateDelay, delay_);
}

void HayCtrl::ChgStateDelay() {
    SetState(kOnGround);
}

void HayCtrl::SetLevel(int grassLev_) {
    const size_t n = hayLevMaterList ? hayLevMaterList->size() : 0;
    if (n > 0 && render) {
        // Levels past the list take the first bale colour.
        const size_t index = grassLev_ >= 1 && static_cast<size_t>(grassLev_) <= n
                                 ? static_cast<size_t>(grassLev_ - 1)
                                 : 0;
        render->SetSharedMaterial((*hayLevMaterList)[index]);
    }
    saleMoney = static_cast<float>(grassLev_ - 1) * 0.2f + 1.f;
}

// Home, hidden, and left so by the last ResetInfo: nothing moved it since,
// so a reset would change nothing.
bool HayCtrl::AtHome() const {
    if (_state != kHome || gameObject().activeSelf()) return false;
    if (grassParent && gameObject().parent() != &grassParent->gameObject()) return false;
    if (transform().localPosition() != Vec3(0.f)) return false;
    if (!body || !body->enabled() || (shade && shade->activeSelf())) return false;
    return !itCollider ||
           (itCollider->isTrigger() && !itCollider->movingRequested() && itCollider->enabled());
}

void HayCtrl::ResetInfo() {
    // Every planting resets thousands of bales that never left: they cost nothing.
    if (AtHome()) return;
    if (_state != 0) {
        // A bale called home mid-flight or mid-jump must not be moved or
        // re-stated afterwards by what was still under way.
        CancelInvoke(&HayCtrl::ChgStateDelay);
        scene().tweens().KillAll(transform());
    }
    // Keeping the world placement keeps the bale's size and turn from its trip.
    if (grassParent) gameObject().SetParent(&grassParent->gameObject(), true);
    transform().SetLocalPosition(Vec3(0.f));
    SetState(kHome);
    // Thousands of bales go home at every planting: the body is kept at hand, not searched for.
    if (!body) body = gameObject().GetComponent<Rigidbody>();
    if (!body)
        body = gameObject().AddComponent<Rigidbody>();
    else if (!body->enabled())
        body->SetEnabled(true);
    SetTrigger(true);
    if (itCollider) {
        itCollider->SetMoving(false);
        itCollider->SetEnabled(true);
    }
    gameObject().SetActive(false);
}
