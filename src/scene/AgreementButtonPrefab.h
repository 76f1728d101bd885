// The agreement button: a small button that asks the native layer for its
// user-agreement view ("showAgreedmentView", through AgreenmentCtrl; nothing
// happens before the native start-up). Each button carries its own
// AgreenmentCtrl, so any view can have one.
//
//   MakeAgreementButton(scene, loadingView, kLoadingAgreementPos);   // the loading screen
//   MakeAgreementButton(scene, settingsWindow, {0.f, -300.f});       // a settings view
#pragma once

#include "platform/base/MathTypes.h"

class GameObject;
class Scene;
class UiButton;

// A button "Agreement" under `parent` at `pos` (reference units from the parent's centre).
UiButton* MakeAgreementButton(Scene& scene, GameObject* parent, Vec2 pos);
