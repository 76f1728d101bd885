// What the desktop ad layer shows over the game right now, as plain data.
//
// The window renderer draws each entry as a stand-in ad (a coloured panel with
// its title and text, its buttons) over the game and leaves hit-testing to
// DesktopAdLayer::Tap. Areas are fractions of the screen, origin top-left, so
// they hold for any window size.
#pragma once

#include <string>

enum class AdOverlayKind {
    Banner,         // strip at the bottom, no buttons
    Interstitial,   // centre panel; its close button may appear late
    BigPanel,       // large native ad in the lower half, with a close button
    RewardedVideo,  // whole screen with a countdown and a skip button
    InsertImage,    // image panel with a close button
    Agreement,      // the user agreement text with a close button
};

struct AdRect {
    float x = 0.f, y = 0.f, w = 0.f, h = 0.f;  // fractions of the screen
    bool Contains(float px, float py) const {
        return px >= x && px <= x + w && py >= y && py <= y + h;
    }
};

struct AdOverlay {
    AdOverlayKind kind = AdOverlayKind::Banner;
    AdRect area;
    std::string title;
    std::string text;
    bool closeButton = false;  // shown now
    AdRect closeArea;
    bool closePulses = false;   // the interstitial's "canBtnAni"
    int countdownSeconds = -1;  // rewarded video: whole seconds left, else -1
    bool skipButton = false;
    AdRect skipArea;
};
