// The UI's vector icons: every name the HUD uses finds its icon, and every
// icon is a real picture: it covers part of its cell, not none and not all,
// and no two icons are the same picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/UiIcons.h"
#include "platform/sdl/UiRenderer.h"

namespace {

// Samples the icon at the centres of a 48 × 48 grid laid over -1..1, top row first with y up:
// column 0 is at 0.5 / 24 - 1 = -0.979 and column 47 at 0.979. The last argument is one and a half
// cells in the same units, 0.0625. Coverage is called directly, so no window is needed.
std::vector<float> Picture(SpriteShape icon) {
    constexpr int n = 48;
    std::vector<float> px;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            px.push_back(ui_icons::Coverage(icon, (x + 0.5f) / (n * 0.5f) - 1.f,
                                            1.f - (y + 0.5f) / (n * 0.5f), 1.5f / (n * 0.5f)));
    return px;
}

TEST(UiIcons, EachNameDrawsItsOwnPicture) {
    const char* names[] = {"coin",
                           "diamond",
                           "video",
                           "buff_saw",
                           "buff_load",
                           "buff_pull",
                           "buff_power",
                           "buff_trolley",
                           "up_sawNumLev",
                           "up_sawSpeedLev",
                           "up_sawProngsLev",
                           "up_carSpeedLev",
                           "up_carCapLev",
                           "up_trolleySpeedLev",
                           "up_trolleyCapLev",
                           "box_closed",
                           "box_open",
                           "lock",
                           "harvester"};
    std::vector<std::vector<float>> seen;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const SpriteShape icon = UiRenderer::ShapeOf(name);
        // Square counts as "no icon" here. The assert ends the test at the first such name.
        ASSERT_NE(icon, SpriteShape::Square) << "a name the HUD uses has no icon";
        const std::vector<float> px = Picture(icon);
        float covered = 0.f;
        for (float c : px) covered += c;
        // The mean coverage over 2304 samples, so the limits below allow about 276 to 1843 fully
        // covered cells.
        covered /= static_cast<float>(px.size());
        EXPECT_GT(covered, 0.12f);
        EXPECT_LT(covered, 0.8f);
        // Each picture meets all earlier ones, so every pair is compared once: 19 names make 171
        // pairs. A mean difference of 0.03 is about 69 cells that flip completely.
        for (const auto& other : seen) {
            float differs = 0.f;
            for (size_t i = 0; i < px.size(); ++i) differs += std::abs(px[i] - other[i]);
            EXPECT_GT(differs / static_cast<float>(px.size()), 0.03f) << "two icons alike";
        }
        seen.push_back(px);
    }
}

}  // namespace
