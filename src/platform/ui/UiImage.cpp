/*
 * Limits the stored fill amount to what can be drawn.
 */
#include "platform/ui/UiImage.h"

#include <algorithm>
#include <cmath>

float UiImage::FillForDrawing() const {
    // Clamping would let NaN through, as its comparisons are false.
    if (std::isnan(_fillAmount)) return 0.f;
    return std::clamp(_fillAmount, 0.f, 1.f);
}
