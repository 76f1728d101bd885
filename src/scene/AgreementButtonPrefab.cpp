/*
 * Puts an AgreenmentCtrl on the button's own object and binds the click to it by bare pointer, so
 * the component must stay there as long as the button can be clicked.
 */
#include "scene/AgreementButtonPrefab.h"

#include "ads/AgreenmentCtrl.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "scene/HudSceneValues.h"
#include "scene/HudUiParts.h"

UiButton* MakeAgreementButton(Scene& scene, GameObject* parent, Vec2 pos) {
    UiButton* button = hud_ui::Button(scene, parent, "Agreement", hud_scene::kAgreementBtnSize, pos,
                                      hud_scene::kPlainBtn, "用户协议", nullptr);
    auto* agree = button->gameObject().AddComponent<AgreenmentCtrl>();
    button->Bind([agree] { agree->OpenAgreenmentView(); });
    return button;
}
