// The joystick UI object of the car: a ring and a knob under a full-screen UI
// rectangle, hidden until the first drive begins.
//
//   GameObject* area = MakeJoyStickArea(scene, hudCanvas);   // fills the screen
//   JoyStickCtrl* joy = MakeJoyStickPrefab(scene, area);
//   move->joyStick = joy;
#pragma once

class GameObject;
class JoyStickCtrl;
class Scene;

// A full-screen UI rectangle under `canvas` (a CanvasScaler object); with no
// canvas, a new root canvas is made.
GameObject* MakeJoyStickArea(Scene& scene, GameObject* canvas);
JoyStickCtrl* MakeJoyStickPrefab(Scene& scene, GameObject* area);
