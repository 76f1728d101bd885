/*
 * Turns the load count into a stack height and eases the rigs' offsets toward it. Start records
 * each rig's offsets, so the rigs must be set before it runs; Apply scales from those records, so
 * nothing accumulates.
 */
#include "car/CameraPullCtrl.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "platform/motion/VirtualCamera.h"
#include "platform/scene/Scene.h"

namespace {
constexpr float kGlidePerSecond = 3.f;  // share of the gap closed per second
}

void CameraPullCtrl::Start() {
    for (VirtualCamera* rig : rigs) _base.push_back({rig->followOffset(), rig->lookAtOffset()});
    EventManager::AddEvent(CapChgEvent, this, &CameraPullCtrl::DoCapChg);
}

float CameraPullCtrl::StackHeight(int count) const {
    if (count <= 0) return 0.f;
    return layout.SlotOf(count - 1).y + baleHeight;
}

void CameraPullCtrl::DoCapChg(int nowNum_) {
    _target = StackHeight(nowNum_);
}

void CameraPullCtrl::Update() {
    if (_shown == _target) return;
    // A frame of 0.02 seconds closes 6% of the gap; the cap at 1 keeps a long frame from
    // overshooting.
    const float step = std::min(1.f, kGlidePerSecond * scene().deltaTime());
    _shown += (_target - _shown) * step;
    if (std::abs(_target - _shown) < 0.01f) _shown = _target;
    Apply();
}

void CameraPullCtrl::Apply() {
    // With the default shares, a shown height of 2 gives 1.24 times the distance and lifts the aim
    // by 1.2.
    const float k = 1.f + pullPerUnit * _shown;
    for (size_t i = 0; i < rigs.size() && i < _base.size(); ++i) {
        rigs[i]->SetFollowOffset(_base[i].follow * k);
        rigs[i]->SetLookAtOffset(_base[i].lookAt + Vec3(0.f, liftShare * _shown, 0.f));
    }
}
