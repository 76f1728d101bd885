// Pulls the camera rigs back and up as the stack on the load bed grows, so
// that the car and its whole stack stay on screen below the HUD however high
// the load boost lets it pile.
//
//   auto* pull = car->AddComponent<CameraPullCtrl>();
//   pull->rigs = {mainRig, grassRig};      // their offsets as set are the empty-bed view
//   pull->layout = collect->layout;        // the bed's stacking layout
//
// Follows "CapChgEvent" (the load count). The rigs glide to the new distance
// over about a second instead of jumping with every bale.
#pragma once

#include <vector>

#include "level/HayStackLayout.h"
#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"

class VirtualCamera;

class CameraPullCtrl : public Component {
  public:
    std::vector<VirtualCamera*> rigs;  // scene-set
    HayStackLayout layout;             // scene-set: the load bed's
    float baleHeight = 0.3f;           // world units a bale adds on top of its slot
    float pullPerUnit = 0.12f;         // distance grows by this share per unit of stack
    float liftShare = 0.6f;            // the view's aim rises by this share of the stack

    void Start() override;
    void Update() override;
    void DoCapChg(int nowNum_);
    // World units from the bed to the top of a stack of `count` bales.
    float StackHeight(int count) const;
    float shownHeight() const { return _shown; }

  private:
    struct Base {
        Vec3 follow, lookAt;
    };
    void Apply();

    std::vector<Base> _base;  // each rig's empty-bed offsets
    float _target = 0.f;      // stack height the view is gliding to
    float _shown = 0.f;
};
