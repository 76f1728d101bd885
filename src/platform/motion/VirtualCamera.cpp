/*
 * Works out the pose of a camera rig from its optional follow and look-at targets. The rig
 * registers with the scene's cameras in Awake and takes a new activation stamp whenever it is
 * enabled.
 */
#include "platform/motion/VirtualCamera.h"

#include "platform/motion/CameraBrain.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

void VirtualCamera::Awake() {
    scene().cameras().Register(this);
}

void VirtualCamera::OnEnable() {
    _activationStamp = scene().cameras().NextActivationStamp();
}

void VirtualCamera::SetFollow(Transform* target, const Vec3& offset) {
    _follow = target;
    _followOffset = offset;
}

void VirtualCamera::SetLookAt(Transform* target, const Vec3& offset) {
    _lookAt = target;
    _lookAtOffset = offset;
}

CameraPose VirtualCamera::Pose() const {
    CameraPose pose;
    pose.position = _follow ? _follow->position() + _followOffset : transform().position();
    // Aims from the position just computed, so the follow step has to come first.
    pose.rotation = _lookAt
                        ? math::LookRotation(_lookAt->position() + _lookAtOffset - pose.position)
                        : transform().rotation();
    pose.fieldOfView = _fieldOfView;
    return pose;
}
