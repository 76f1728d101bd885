/*
 * Splits a load index into side, row and layer: by default 9 gives (-0.3, 0.3, 0).
 */
#include "level/HayStackLayout.h"

Vec3 HayStackLayout::SlotOf(int index) const {
    const float x = index % 2 == 0 ? traW : -traW;
    const float y = traW * static_cast<float>(index / oneFloorNum);
    const float z = startZ + traW * static_cast<float>((index % oneFloorNum) / 2);
    return {x, y, z};
}
