// The shared materials of the grass field: one tuft material per grass level
// and the bale materials. Made once per scene and handed to every cell, so all
// tufts of a level share one material (one instanced draw).
//
//   LevelMaterials mats = MakeLevelMaterials();
//   cellValues.grassLevMaterList = mats.grass;   // 38 entries, level 1 first
#pragma once

#include <vector>

#include "platform/render/Material.h"

struct LevelMaterials {
    std::vector<MaterialRef> grass;   // entry 0 for level 1
    std::vector<MaterialRef> hay;     // entry 0 for level 1
    MaterialRef soil, fence, door;    // the cell's ground, walls and gate
    MaterialRef shade;                // the soft spot under fences and bales
    std::vector<MaterialRef> ground;  // the cell's ground under grass of each level
};

LevelMaterials MakeLevelMaterials();
