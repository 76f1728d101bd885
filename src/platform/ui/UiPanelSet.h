// Panels that world labels keep clear of (the HUD's bars, hint and buttons),
// with their screen boxes taken at most once a frame: every label of the
// farmyard asks about the same panels each frame.
//
//   auto panels = std::make_shared<UiPanelSet>(std::vector<const UiRect*>{hint, coins});
//   for (UiWorldAnchor* label : labels) label->keepClearOf = panels;
//   bool hidden = panels->Meets(UiScreenBox::Of(labelRect), scene.frameCount());
//
// A panel counts only while it is active in the hierarchy.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/MathTypes.h"

class UiRect;

struct UiScreenBox {  // pixels, origin bottom-left
    Vec2 lo{1e9f}, hi{-1e9f};

    static UiScreenBox Of(const UiRect& rect);
    bool Meets(const UiScreenBox& other) const {
        return lo.x < other.hi.x && other.lo.x < hi.x && lo.y < other.hi.y && other.lo.y < hi.y;
    }
};

class UiPanelSet {
  public:
    explicit UiPanelSet(std::vector<const UiRect*> panels) : _panels(std::move(panels)) {}

    // Whether the box meets a shown panel; the panels as they are the first
    // time this is asked in the given frame.
    bool Meets(const UiScreenBox& box, uint64_t frame) const;

  private:
    void TakeBoxes() const;

    std::vector<const UiRect*> _panels;
    mutable std::vector<UiScreenBox> _shown;  // boxes of the shown panels
    mutable uint64_t _takenAt = 0;
    mutable bool _taken = false;
};
