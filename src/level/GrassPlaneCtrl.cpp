#include "level/GrassPlaneCtrl.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

void GrassPlaneCtrl::Start() {
    if (!grassPre) return;
    for (int i = kMinI; i <= kMaxI; ++i) {
        for (int j = kMinJ; j <= kMaxJ; ++j) {
            // Made under this object and placed in the world: the same as
            // placing it first and then parenting it with its world placement.
            GameObject* copy = grassPre(&gameObject());
            copy->transform().SetPosition(
                {kSpacing * static_cast<float>(i), 0.f, kSpacing * static_cast<float>(j)});
        }
    }
}
