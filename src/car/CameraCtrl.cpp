/*
 * Swaps the priorities of two camera rigs, either on CameraChgEvent or when the car leaves the
 * trigger volume; a rig that is not set is skipped.
 */
#include "car/CameraCtrl.h"

#include "core/GameEvents.h"
#include "platform/motion/VirtualCamera.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

void CameraCtrl::Start() {
    EventManager::AddEvent(CameraChgEvent, this, &CameraCtrl::DoCameraChg);
}

void CameraCtrl::DoCameraChg(bool isMainPlane_) {
    if (grassPlaneCamera)
        grassPlaneCamera->SetPriority(isMainPlane_ ? kIdlePriority : kLivePriority);
    if (mainPlaneCamera) mainPlaneCamera->SetPriority(isMainPlane_ ? kLivePriority : kIdlePriority);
}

void CameraCtrl::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag("Car")) return;
    // Leaving at z 22 picks the main plane; 23 or more picks the field.
    DoCameraChg(other.transform().position().z < _judgeZ);
}
