// The pause: while the window is in the background (focus lost, minimized, the
// phone's activity paused) or the player asked for it (Escape with no view
// open), the scene stands still, the sound is silent and the pause card says so.
//
//   pause->SetBackground(true);    // focus lost: paused until SetBackground(false)
//   pause->PauseByPlayer();        // Escape: paused until Resume()
//   pause->Resume();               // the card's button, or Escape on the card
//
// The component sits on the card's view object and shows or hides it. Each
// change tells the bus "PauseChgEvent" (bool paused) once. Pausing lets go of
// every held key and finger: their release would never arrive while away.
#pragma once

#include "platform/scene/Component.h"

class PauseCtrl : public Component {
  public:
    void SetBackground(bool background);
    void PauseByPlayer();
    void Resume();

    bool paused() const { return _background || _byPlayer; }
    bool shown() const;

  private:
    void Apply(bool wasPaused);

    bool _background = false;
    bool _byPlayer = false;
};
