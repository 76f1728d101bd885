// Where the i-th bale of a load sits: two columns, three rows, then the next
// layer up. The car's load bed and the trolley's use the same layout.
//
//   HayStackLayout layout;                 // 0.3 spacing, first row at z -0.3, 6 a layer
//   Vec3 slot = layout.SlotOf(6);          // (0.3, 0.3, -0.3), local to the load's parent
#pragma once

#include "platform/base/MathTypes.h"

struct HayStackLayout {
    float traW = 0.3f;     // slot spacing on all three axes, the parent's local units
    float startZ = -0.3f;  // local z of the first row
    int oneFloorNum = 6;   // bales per layer

    // Slot of the bale with 0-based index `index` in a load.
    Vec3 SlotOf(int index) const;
};
