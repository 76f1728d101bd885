// Where the game camera stands this frame and how wide it sees; the renderer
// turns it into the view and projection matrices. The world is left-handed
// like the game's math (+X right, +Y up, +Z ahead), so looking along +Z shows
// +X on the right of the screen, as the joystick mapping expects.
//
//   CameraPose pose{{5, 14, -6}, math::LookRotation(target - eye), 40.f};
//   Mat4 vp = pose.Projection(aspect) * pose.View();
#pragma once

#include <glm/gtc/matrix_transform.hpp>

#include "platform/MathTypes.h"

struct CameraPose {
    Vec3 position{0.f, 12.f, -10.f};
    Quat rotation{1.f, 0.f, 0.f, 0.f};  // looks along its +Z (math::LookRotation)
    float fovDegrees = 40.f;            // vertical
    float nearPlane = 0.3f;             // world units
    float farPlane = 300.f;

    Vec3 forward() const { return rotation * math::kForward; }
    Mat4 View() const {
        return glm::lookAtLH(position, position + forward(), rotation * math::kUp);
    }
    Mat4 Projection(float aspect) const {
        return glm::perspectiveLH_NO(glm::radians(fovDegrees), aspect, nearPlane, farPlane);
    }
};
