// The renderer's figures of the last drawn frame, for the debug panel's
// readout. Attach one to any object (the debug panel's); the window's
// renderer fills every RenderStats of the scene after it draws a frame.
// Headless runs draw nothing and leave the zeros.
//
//   auto* stats = debugPanel->AddComponent<RenderStats>();
//   label->SetText(std::format("{} draws {:.1f} ms", stats->drawCalls, stats->frameMs));
#pragma once

#include "platform/scene/Component.h"

class RenderStats final : public Component {
  public:
    int drawCalls = 0;     // GL draw calls of the last frame, world and UI
    int instances = 0;     // models drawn (tufts, bales, ...)
    float submitMs = 0.f;  // CPU time spent collecting and submitting the frame
    float frameMs = 0.f;   // wall time between the last two presented frames
    bool drawn = false;    // true once a frame was drawn with this scene
};
