/*
 * Chooses the live rig, blends the camera towards it and projects world points to pixels. Update
 * works on _rigPose, the pose as the rigs mean it, and FitToScreen derives _pose from it for the
 * current screen shape. WorldToScreen reads _pose, so its results are as fresh as the last Update
 * or resize.
 */
#include "platform/motion/CameraBrain.h"

#include <cmath>

#include "platform/motion/TweenEase.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasScaler.h"

void CameraBrain::SetScreenSize(float widthPx, float heightPx) {
    _width = widthPx;
    _height = heightPx;
    FitToScreen();  // a live resize shows the new shape on the next picture
}

void CameraBrain::FitToScreen() {
    _pose = _rigPose;
    const Vec2 reference = CanvasScaler::ReferenceSize();
    const float referenceAspect = reference.x / reference.y;
    const float aspect = _height > 0.f ? _width / _height : referenceAspect;
    if (aspect >= referenceAspect) return;
    // Width follows the tangent of the half angle, not the angle. At half the reference aspect, 60
    // degrees has its tangent go from 0.577 to 1.155 and becomes about 98 degrees.
    const float tanHalf = std::tan(glm::radians(_rigPose.fieldOfView) * 0.5f);
    _pose.fieldOfView = glm::degrees(2.f * std::atan(tanHalf * referenceAspect / aspect));
}

std::string CameraBrain::liveName() const {
    return _live ? _live->gameObject().name() : "";
}

VirtualCamera* CameraBrain::PickLive() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* rig : _rigs) {
        if (!rig->isActiveAndEnabled()) continue;
        if (!best || rig->priority() > best->priority() ||
            (rig->priority() == best->priority() &&
             rig->activationStamp() > best->activationStamp()))
            best = rig;
    }
    return best;
}

void CameraBrain::Update(float dt) {
    VirtualCamera* next = PickLive();
    if (next != _live) {
        if (_live && next && _blendSeconds > 0.f) {
            // Starts from the unfitted pose; using _pose would widen the view twice on narrow
            // screens.
            _blendFrom = _rigPose;
            _blendDuration = _blendSeconds;
            _blendElapsed = 0.f;
        } else {
            // Equal values make isBlending() false, which also ends any blend under way.
            _blendDuration = _blendElapsed = 0.f;  // the first rig, or no blend: a cut
        }
        _live = next;
    } else if (isBlending()) {
        _blendElapsed += dt;
    }
    if (!_live) return;
    // Read anew each frame, so a blend follows a rig that is itself moving.
    const CameraPose target = _live->Pose();
    if (!isBlending()) {
        _rigPose = target;
    } else {
        const float u = EaseValue(Ease::InOutQuad, _blendElapsed / _blendDuration);
        _rigPose.position = glm::mix(_blendFrom.position, target.position, u);
        _rigPose.rotation = glm::slerp(_blendFrom.rotation, target.rotation, u);
        _rigPose.fieldOfView = glm::mix(_blendFrom.fieldOfView, target.fieldOfView, u);
    }
    FitToScreen();
}

Vec3 CameraBrain::WorldToScreen(const Vec3& world) const {
    const Vec3 view = glm::inverse(_pose.rotation) * (world - _pose.position);
    const float depth = view.z;
    const float tanHalf = std::tan(glm::radians(_pose.fieldOfView) * 0.5f);
    // Avoids dividing by a near-zero depth. Points behind the camera are still projected, with x
    // and y mirrored, so check the sign of z.
    if (std::fabs(depth) < 1e-6f || tanHalf <= 0.f) return {_width * 0.5f, _height * 0.5f, depth};
    const float aspect = _width / _height;
    const float ndcX = view.x / (depth * tanHalf * aspect);
    const float ndcY = view.y / (depth * tanHalf);
    return {(ndcX + 1.f) * 0.5f * _width, (ndcY + 1.f) * 0.5f * _height, depth};
}
