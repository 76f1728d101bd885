#include "car/SawCtrl.h"

#include "car/MoveCtrl.h"
#include "core/PlayerState.h"
#include "level/GrassCtrl.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleBurst.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

void SawCtrl::Update() {
    _nowTime += scene().deltaTime();
    if (_nowTime >= _rollTime) {
        rotatePos.y = _chgR * PlayerState::GetSawSpeed();
        transform().SetLocalRotation(transform().localRotation() * math::Euler(rotatePos));
        // One step at most a frame; the leftover time is dropped, so at 60 frames
        // a second the blade steps every second frame.
        _nowTime = 0.f;
    }
    scene().shaderGlobals().SetVector("_PlayerPos", Vec4(transform().position(), 0.f));
}

void SawCtrl::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Grass") || !moveCtrl) return;
    if (auto* grass = other.gameObject().GetComponent<GrassCtrl>()) {
        moveCtrl->EnterGrass(grass->GetGrassLev());
        if (chaffClip) chaffClip->Play();  // a fresh burst each cut (it has no steady rate)
    }
    moveCtrl->needVibrate = true;
}

Vec3 SawCtrl::GetMovePos() const {
    return moveCtrl ? moveCtrl->GetMovePos() : Vec3(0.f);
}
