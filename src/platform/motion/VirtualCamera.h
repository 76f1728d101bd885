// A camera rig: where the game camera would stand and look if this rig were
// live. The CameraBrain makes the active rig of highest priority live.
//
//   auto* grass = scene.CreateObject("grass")->AddComponent<VirtualCamera>();
//   grass->SetFollow(&car->transform(), {0, 14, -9});
//   grass->SetLookAt(&car->transform());
//   grass->SetPriority(50);          // live from the end of this frame on
//
// Without a follow target the rig stands at its own object's position; without
// a look-at target it looks along its own object's rotation. Offsets are in
// world units, added in world space.
#pragma once

#include <cstdint>

#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class Transform;

struct CameraPose {
    Vec3 position{0.f};
    Quat rotation{1.f, 0.f, 0.f, 0.f};
    float fieldOfView = 60.f;  // vertical, degrees
};

class VirtualCamera : public Component {
  public:
    void Awake() override;
    void OnEnable() override;

    int priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    void SetFollow(Transform* target, const Vec3& offset = Vec3(0.f));
    void SetLookAt(Transform* target, const Vec3& offset = Vec3(0.f));
    const Vec3& followOffset() const { return _followOffset; }
    const Vec3& lookAtOffset() const { return _lookAtOffset; }
    void SetFollowOffset(const Vec3& offset) { _followOffset = offset; }  // keeps the target
    void SetLookAtOffset(const Vec3& offset) { _lookAtOffset = offset; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float fieldOfView() const { return _fieldOfView; }

    CameraPose Pose() const;  // this frame's pose of the rig
    // Order of the last activation; of two rigs of equal priority the later wins.
    uint64_t activationStamp() const { return _activationStamp; }

  private:
    int _priority = 10;
    Transform* _follow = nullptr;
    Vec3 _followOffset{0.f};
    Transform* _lookAt = nullptr;
    Vec3 _lookAtOffset{0.f};
    float _fieldOfView = 60.f;  // vertical, degrees
    uint64_t _activationStamp = 0;
};
