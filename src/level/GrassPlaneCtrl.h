// Decorative grass outside the map: at start it fills the world rectangle
// x -10..10, z 40..60.5 with 41 x 42 copies of its template on a 0.5-unit
// spacing, all under its own object.
//
//   plane->grassPre = [&](GameObject* parent) { return MakeTuftPrefab(scene, parent, v); };
#pragma once

#include <functional>

#include "platform/scene/Component.h"

class GameObject;

class GrassPlaneCtrl : public Component {
  public:
    using Factory = std::function<GameObject*(GameObject* parent)>;

    Factory grassPre;

    static constexpr int kMinI = -20, kMaxI = 20;  // x = 0.5 i
    static constexpr int kMinJ = 80, kMaxJ = 121;  // z = 0.5 j
    static constexpr float kSpacing = 0.5f;        // world units

    void Start() override;
};
