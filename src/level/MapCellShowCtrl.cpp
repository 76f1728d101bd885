/*
 * Tests projected positions against the screen in two ways: Update uses the rectangle stored at
 * start and switches the object, while IsInView asks the camera for its size on each call and
 * changes nothing.
 */
#include "level/MapCellShowCtrl.h"

#include "platform/base/Log.h"
#include "platform/motion/CameraBrain.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

void MapCellShowCtrl::Start() {
    const Vec2 size = scene().cameras().screenSize();
    screenRect = {0.f, 0.f, size.x, size.y};
}

void MapCellShowCtrl::Update() {
    if (!mainCam) return;
    const Vec3 p = mainCam->WorldToScreen(transform().position());
    const bool inside = p.x >= screenRect.x && p.x < screenRect.x + screenRect.width &&
                        p.y >= screenRect.y && p.y < screenRect.y + screenRect.height;
    if (inside) {
        gameObject().SetActive(true);
        return;
    }
    gameObject().SetActive(false);
    log().Write("不在视野内");
}

bool MapCellShowCtrl::IsInView(const Vec3& worldPos) const {
    if (!mainCam) return false;
    const Vec3 p = mainCam->WorldToScreen(worldPos);
    const Vec2 size = mainCam->screenSize();
    // Depth counts here: a negative p.z fails even when x and y land on the screen.
    return p.z >= 0.f && p.x >= 0.f && p.x <= size.x && p.y >= 0.f && p.y <= size.y;
}
