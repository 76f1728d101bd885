// Flowing water: scrolls the base texture of a water surface sideways, one full
// width every 8 seconds, on the surface's own material copy so that two
// surfaces flow independently.
//
//   auto* water = obj->AddComponent<WaterCtrl>();
//   water->waterRend = obj->GetComponent<MeshRenderer>();
#pragma once

#include "platform/scene/Component.h"

class MeshRenderer;

class WaterCtrl : public Component {
  public:
    MeshRenderer* waterRend = nullptr;  // scene-set
    float timeAdd = 0.f;                // seconds of flow so far

    void Start() override;
    void FixedUpdate() override;
};
