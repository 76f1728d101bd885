// Where the frame thread's time goes within one picture: the walk, the shadow pass, the
// wait for the shadow map, each kind of draw of the colour pass, the UI and the wait for
// the driver to finish. Off unless a timeline is given (the renderer then tests a null
// pointer per step), so the game pays nothing for it.
//
//   FrameTimeline line;
//   window.SetFrameTimeline(&line);
//   line.Begin();                 // at the start of the frame
//   window.Render(scene);         // the renderer marks its steps
//   window.WaitForGpu();
//   line.Mark("finish");          // the time since the last mark goes to "finish"
//   for (const auto& s : line.steps()) std::printf("%s %.2f\n", s.name, s.ms);
#pragma once

#include <chrono>
#include <vector>

class FrameTimeline {
  public:
    struct Step {
        const char* name;  // a literal: steps of one name add up
        double ms;
    };
    void Begin();
    // The time since the last mark (or Begin) goes to `name`, a string literal.
    void Mark(const char* name);
    // In the order first met this frame; a name marked again adds to its step.
    const std::vector<Step>& steps() const { return _steps; }
    double Total() const;

  private:
    std::chrono::steady_clock::time_point _last;
    std::vector<Step> _steps;
};
