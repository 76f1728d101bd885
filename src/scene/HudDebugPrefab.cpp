// The tester's debug panel: speed and power, the turning factor with its
// step buttons, next map, debug money and the start button.
#include "hud/CoinCtrl.h"
#include "hud/DebugViewCtrl.h"
#include "hud/StartBtnCtrl.h"
#include "platform/render/RenderStats.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "scene/HudPrefab.h"
#include "scene/HudSceneValues.h"
#include "scene/HudUiParts.h"

using namespace hud_scene;
using namespace hud_ui;

// Builds the whole panel and wires each button straight to its controller. `coin` is captured as a
// pointer and used when the money button is pressed, so it must be set by then and outlive the
// panel.
DebugViewCtrl* MakeDebugView(Scene& scene, GameObject* parent, MoveCtrl* move, CoinCtrl* coin,
                             StartBtnCtrl** start) {
    // The name is part of the path "Hud/DebugView/Window/CloseBtn" that MakeViewStack looks up;
    // after a rename the debug entry would get a null close button.
    GameObject* view = ScreenRect(scene, parent, "DebugView");
    auto* debug = view->AddComponent<DebugViewCtrl>();
    debug->moveCtrl = move;
    const Vec2 size{kPopup.x, 900.f};
    GameObject* window = ViewWindow(scene, view, size, "Debug");
    CloseButton(scene, window, size, [debug] { debug->DoClose(); });
    debug->showText =
        Label(scene, window, "ShowText", {700.f, 90.f}, {0.f, 230.f}, "", kFontBig, kTextDark);
    debug->numText =
        Label(scene, window, "NumText", {300.f, 90.f}, {0.f, 90.f}, "", kFontBig, kTextDark);
    debug->renderStats = view->AddComponent<RenderStats>();
    // The renderer's figures sit under the buttons, clear of the title bar.
    debug->renderText =
        Label(scene, window, "RenderText", {700.f, 70.f}, {0.f, -380.f}, "", kFontSmall, kTextDark);
    // Both step buttons are made with an empty handler and then bound to the same ChgTime call;
    // only the sign of kRotateStep tells them apart.
    UiButton* minus = Button(scene, window, "Minus", kSmallBtn, {-280.f, 90.f}, kPlainBtn, "-", {});
    minus->Bind([debug](float step) { debug->ChgTime(step); }, -kRotateStep);
    UiButton* plus = Button(scene, window, "Plus", kSmallBtn, {280.f, 90.f}, kPlainBtn, "+", {});
    plus->Bind([debug](float step) { debug->ChgTime(step); }, kRotateStep);
    Button(scene, window, "NextBtn", kWideBtn, {-180.f, -90.f}, kCoinBtn, "下一关",
           [debug] { debug->GoNextLevel(); });
    Button(scene, window, "MoneyBtn", kWideBtn, {180.f, -90.f}, kCoinBtn, "金币",
           [coin] { coin->DoDebugMoney(); });
    // The controller sits on the window, not on the button, and has to exist before the button
    // because the click handler captures it.
    auto* startCtrl = window->AddComponent<StartBtnCtrl>();
    Button(scene, window, "StartBtn", kWideBtn, {0.f, -260.f}, kPlainBtn, "Start",
           [startCtrl] { startCtrl->DoStart(); });
    // `start` is an optional output: a caller that has no use for the start controller passes
    // null.
    if (start) *start = startCtrl;
    return debug;
}
