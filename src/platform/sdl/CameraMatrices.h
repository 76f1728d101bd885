// View and projection of the game camera's pose (CameraPose of the camera
// rigs). The world is left-handed like the game's math (+X right, +Y up, +Z
// ahead), so looking along +Z shows +X on the right of the screen, as the
// joystick mapping expects.
//
//   const CameraPose& pose = scene.cameras().pose();
//   Mat4 viewProj = CameraMatrices::Projection(pose, aspect) * CameraMatrices::View(pose);
#pragma once

#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/MathTypes.h"
#include "platform/motion/VirtualCamera.h"

struct CameraMatrices {
    static constexpr float kNearPlane = 0.3f;  // world units
    static constexpr float kFarPlane = 300.f;

    static Vec3 Forward(const CameraPose& pose) { return pose.rotation * math::kForward; }
    static Mat4 View(const CameraPose& pose) {
        return glm::lookAtLH(pose.position, pose.position + Forward(pose),
                             pose.rotation * math::kUp);
    }
    static Mat4 Projection(const CameraPose& pose, float aspect) {
        return glm::perspectiveLH_NO(glm::radians(pose.fieldOfView), aspect, kNearPlane, kFarPlane);
    }
};
