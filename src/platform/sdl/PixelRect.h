// A rectangle of the framebuffer in whole pixels, from its bottom-left corner as GL
// counts them (glScissor's arguments). Empty when either side is 0.
#pragma once

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(width) * height; }
};
