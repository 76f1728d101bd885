/*
 * Makes the field's materials in one pass, with the grass and ground lists filled side by side so
 * that one index serves both.
 */
#include "scene/LevelMaterials.h"

#include "scene/CountrysidePrefab.h"
#include "scene/LevelSceneValues.h"

using namespace level_scene;

LevelMaterials MakeLevelMaterials() {
    LevelMaterials m;
    for (int lev = 1; lev <= kGrassLevCount; ++lev) {
        // Runs from 0 at level 1 to 1 at level 38; level 20 gives 19/37, about 0.51. A level count
        // of 1 would divide by zero.
        const float t = static_cast<float>(lev - 1) / static_cast<float>(kGrassLevCount - 1);
        const Vec4 grass = glm::mix(kGrassLightest, kGrassDeepest, t);
        m.grass.push_back(Material::Make(grass, Shading::Grass));
        m.ground.push_back(Material::Make(glm::mix(kSoilColor, grass, kGroundGrassShare),
                                          Shading::Lit, Pattern::Stubble));
    }
    for (const Vec4& c : kHayColors) m.hay.push_back(Material::Make(c, Shading::Lit));
    m.soil = Material::Make(kSoilColor, Shading::Lit);
    m.fence = Material::Make(kFenceColor, Shading::Lit, Pattern::Planks);
    m.door = Material::Make(kDoorColor, Shading::Lit, Pattern::Planks);
    m.shade = MakeContactShadeMaterial();
    return m;
}
