// The tester's tuning panel: shows the car's speed and power every frame, the
// renderer's draw calls and frame time,
// steps the car's turning factor and jumps to the next map (locked or not:
// it is a tester's tool), through the loading screen, closing the panel.
//
//   auto* debug = obj->AddComponent<DebugViewCtrl>();
//   debug->moveCtrl = car;  debug->numText = ...;  debug->showText = ...;
//   plusButton->Bind([debug](float step) { debug->ChgTime(step); }, 0.05f);
#pragma once

#include <string>

#include "platform/scene/Component.h"

class MoveCtrl;
class RenderStats;
class UiLabel;

class DebugViewCtrl : public Component {
  public:
    UiLabel* numText = nullptr;
    UiLabel* showText = nullptr;
    MoveCtrl* moveCtrl = nullptr;
    RenderStats* renderStats = nullptr;  // filled by the window's renderer; zeros headless
    UiLabel* renderText = nullptr;       // draw calls and frame time of the last frame
    float nowRotateNum = 0.f;
    bool hideAtStart = true;  // the panel subscribes on its first frame, then hides

    void Start() override;
    void Update() override;
    void DoOpen();
    void DoClose();
    void ChgTime(float chg_);
    void GoNextLevel();

    bool shown() const;
    // Decimal text of a float as the labels show it: 6.3, 0.25.
    static std::string FormatNumber(float value);

  private:
    void ShowNum();
};
