#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/motion/CameraBrain.h"
#include "platform/scene/Scene.h"

float CanvasScaler::ScaleFactorFor(const Vec2& screenPx, const Vec2& reference, float match) {
    if (screenPx.x <= 0.f || screenPx.y <= 0.f || reference.x <= 0.f || reference.y <= 0.f)
        return 1.f;
    // Blending in log space keeps a screen twice as wide and half as tall at factor 1 for match
    // 0.5.
    const float logW = std::log2(screenPx.x / reference.x);
    const float logH = std::log2(screenPx.y / reference.y);
    return std::exp2(logW + (logH - logW) * match);
}

Vec2 CanvasScaler::ScreenSize() const {
    return scene().cameras().screenSize();
}

float CanvasScaler::ScaleFactor() const {
    return ScaleFactorFor(ScreenSize(), _reference, _match);
}

Vec2 CanvasScaler::CanvasSize() const {
    return ScreenSize() / ScaleFactor();
}

Vec2 CanvasScaler::ScreenToCanvas(const Vec2& screenPx) const {
    return (screenPx - ScreenSize() * 0.5f) / ScaleFactor();
}

Vec2 CanvasScaler::CanvasToScreen(const Vec2& canvas) const {
    return canvas * ScaleFactor() + ScreenSize() * 0.5f;
}
