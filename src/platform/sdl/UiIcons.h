// The vector icons of the UI, drawn into the UI atlas as coverage at start:
// coin, video, the five boosts, the seven upgrades, the reward box closed and
// open, the lock and the harvester. Each is a signed-distance shape in cell
// coordinates -1..1 (y up), so it stays crisp at any size it is drawn.
//
//   float c = ui_icons::Coverage(SpriteShape::Coin, x, y, 1.5f / 48.f);
//   SpriteShape s = ui_icons::ByName("buff_saw");   // SpriteShape::Square when unknown
//
// Names: "coin", "video", "buff_saw", "buff_load", "buff_pull", "buff_power",
// "buff_trolley", "up_sawNumLev" ... "up_trolleyCapLev" (the upgrade keys),
// "box_closed", "box_open", "lock", "harvester".
#pragma once

#include <string>

#include "platform/sdl/UiAtlas.h"

namespace ui_icons {

float Coverage(SpriteShape icon, float x, float y, float aa);
SpriteShape ByName(const std::string& lowerCaseName);

}  // namespace ui_icons
