// Fades a farmyard building while it stands between the camera and the car,
// so the car is never lost behind a barn; it turns solid again once the view
// is clear.
//
//   auto* fade = barn->AddComponent<BuildingFadeCtrl>();
//   fade->look = barnRenderer;              // its model
//   fade->car = &car.root->transform();
//   fade->half = 0.5f * size;               // the model's box, base at the object's origin
//
// While faded the renderer draws with its own see-through copy of its material;
// solid again, it goes back to the shared one.
#pragma once

#include "platform/base/MathTypes.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

class MeshRenderer;
class Transform;

class BuildingFadeCtrl : public Component {
  public:
    MeshRenderer* look = nullptr;
    Transform* car = nullptr;
    Vec3 half{0.5f};           // local half size; the box stands from y 0 to 2 * half.y
    float fadedAlpha = 0.35f;  // how much of the building shows while faded
    float carHeight = 0.8f;    // world units over the car's origin that must stay in sight

    void Start() override;
    void Update() override;
    bool HidesCar() const;
    float alpha() const { return _alpha; }

  private:
    MaterialRef _solid;
    float _alpha = 1.f;
};
