/*
 * Builds the joystick in two steps: a screen-filling area, then the stick with its ring and knob
 * under that area. The area is a separate object so that the stick can move within it.
 */
#include "scene/CarJoyStickPrefab.h"

#include "car/JoyStickCtrl.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "scene/CarSceneValues.h"
#include "scene/HudUiParts.h"

using namespace car_scene;

GameObject* MakeJoyStickArea(Scene& scene, GameObject* canvas) {
    // A caller without a canvas gets a root canvas of its own, because the area takes its size
    // from its parent.
    if (!canvas) {
        canvas = scene.CreateObject("JoyCanvas");
        canvas->AddComponent<CanvasScaler>();
    }
    GameObject* area = scene.CreateObject("JoyArea", canvas);
    area->AddComponent<UiRect>()->SetFillParent(true);
    return area;
}

JoyStickCtrl* MakeJoyStickPrefab(Scene& scene, GameObject* area) {
    GameObject* root = scene.CreateObject("JoyStick", area);
    root->AddComponent<UiRect>()->SetSize({kJoyRingSize, kJoyRingSize});
    auto* joy = root->AddComponent<JoyStickCtrl>();
    joy->radius = kJoyRadius;
    // Ring and knob both start at the centre of the root, whose rect is as large as the ring. The
    // controller gets their objects, not the images.
    joy->bg =
        &hud_ui::Image(scene, root, "Bg", Vec2(kJoyRingSize), {0.f, 0.f}, "joy_ring", Vec4(1.f))
             ->gameObject();
    joy->joy =
        &hud_ui::Image(scene, root, "Joy", Vec2(kJoyKnobSize), {0.f, 0.f}, "joy_knob", Vec4(1.f))
             ->gameObject();
    return joy;
}
