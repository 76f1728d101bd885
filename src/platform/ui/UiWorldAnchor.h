// Keeps a UI object over a point of the 3D world: each frame it moves the
// object (a direct child of a canvas) to where the game camera shows the
// point, and hides its drawing while the point is behind the camera.
//
//   auto* tag = hud_ui::Label(scene, canvas, "SaleLabel", {200, 70}, {0, 0}, "出售", 44, white);
//   auto* anchor = tag->gameObject().AddComponent<UiWorldAnchor>();
//   anchor->target = &saleZone->transform();
//   anchor->offset = {0, 0, -3};                 // world units from the target
//
// The camera's last pose is used (the brain moves after LateUpdate), so the
// object trails the camera by at most one frame.
//
// Panels of another canvas drawn over it (the HUD's hint, bars and buttons)
// go in keepClearOf: while the object's rect meets one that is shown, its
// drawing is hidden too, so a world label never shows through a panel.
//
//   anchor->keepClearOf = std::make_shared<UiPanelSet>(std::vector<const UiRect*>{hint, coins});
#pragma once

#include <memory>

#include "platform/base/MathTypes.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiPanelSet.h"

class Transform;
class UiWorldAnchor : public Component {
  public:
    Transform* target = nullptr;
    Vec3 offset{0.f};                               // world units, added to the target's position
    std::shared_ptr<const UiPanelSet> keepClearOf;  // scene-set; shared by the labels

    void LateUpdate() override;
    bool onScreen() const { return _onScreen; }
    bool drawn() const { return _drawn; }  // on screen and clear of every panel

  private:
    void ShowDrawing(bool on);
    bool MeetsAPanel() const;

    bool _onScreen = true;
    bool _drawn = true;
};
