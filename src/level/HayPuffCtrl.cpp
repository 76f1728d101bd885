#include "level/HayPuffCtrl.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "level/HayCtrl.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleBurst.h"
#include "platform/scene/GameObject.h"

void HayPuffCtrl::Start() {
    EventManager::AddEvent(HayThrowEvent, this, &HayPuffCtrl::DoHayThrow);
    EventManager::AddEvent(HayLandEvent, this, &HayPuffCtrl::DoHayLand);
}

void HayPuffCtrl::DoHayThrow(HayCtrl* hay_) {
    if (!hay_ || !hay_->body) return;
    for (const Watched& w : _watched)
        if (w.hay == hay_) return;
    _watched.push_back({hay_, false});
}

void HayPuffCtrl::FixedUpdate() {
    std::vector<Vec3> landed;
    std::erase_if(_watched, [&landed](Watched& w) {
        // Called home, picked up or ready before it came down: no longer in the air.
        if (w.hay->state() != HayCtrl::kThrown || !w.hay->body || !w.hay->body->enabled())
            return true;
        if (!w.hay->body->grounded()) {
            w.airborne = true;
            return false;
        }
        if (!w.airborne) return false;  // still on its way up from the tuft
        landed.push_back(w.hay->transform().position());
        return true;
    });
    for (const Vec3& p : landed) EventManager::DispatchEvent(HayLandEvent, p);
}

void HayPuffCtrl::DoHayLand(Vec3 position_) {
    if (puffList.empty()) return;
    ParticleBurst* puff = puffList[_next];
    _next = (_next + 1) % puffList.size();
    puff->transform().SetPosition(position_);
    puff->Stop();  // a burst still fading gives way: the pool stays its size
    puff->Play();
    ++_puffs;
}
