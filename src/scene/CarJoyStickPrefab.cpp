#include "scene/CarJoyStickPrefab.h"

#include "car/JoyStickCtrl.h"
#include "platform/CanvasScaler.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "scene/CarSceneValues.h"

using namespace car_scene;

GameObject* MakeJoyStickArea(Scene& scene, GameObject* canvas) {
    if (!canvas) {
        canvas = scene.CreateObject("JoyCanvas");
        canvas->AddComponent<CanvasScaler>();
    }
    GameObject* area = scene.CreateObject("JoyArea", canvas);
    area->AddComponent<UiRect>()->SetFillParent(true);
    return area;
}

static GameObject* MakeRound(Scene& scene, GameObject* parent, const char* name, float size,
                             const char* sprite) {
    GameObject* o = scene.CreateObject(name, parent);
    o->AddComponent<UiRect>()->SetSize({size, size});
    o->AddComponent<UiImage>()->SetSprite(sprite);
    return o;
}

JoyStickCtrl* MakeJoyStickPrefab(Scene& scene, GameObject* area) {
    GameObject* root = scene.CreateObject("JoyStick", area);
    root->AddComponent<UiRect>()->SetSize({kJoyRingSize, kJoyRingSize});
    auto* joy = root->AddComponent<JoyStickCtrl>();
    joy->radius = kJoyRadius;
    joy->bg = MakeRound(scene, root, "Bg", kJoyRingSize, "joy_ring");
    joy->joy = MakeRound(scene, root, "Joy", kJoyKnobSize, "joy_knob");
    return joy;
}
