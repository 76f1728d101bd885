// The sale point's burst: plays when a flying bale arrives at the sale point.
//
//   auto* sale = salePoint->AddComponent<SaleHayCtrl>();
//   sale->showClip = burstObject->AddComponent<ParticleBurst>(settings);
//
// The effect's object is hidden at start and shown with the first bale.
#pragma once

#include "platform/scene/Component.h"

class ParticleBurst;

class SaleHayCtrl : public Component {
  public:
    ParticleBurst* showClip = nullptr;  // scene-set

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};
