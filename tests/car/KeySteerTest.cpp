#include <gtest/gtest.h>

#include <vector>

#include "car/KeySteer.h"
#include "platform/input/KeyInput.h"

namespace {

struct SteerCase {
    std::vector<const char*> keys;
    Vec2 stick;
    Vec2 direction;
};

TEST(KeySteerTest, KeysPadAndStickPointTheWayAJoystickWould) {
    const float d = 0.70710678f;
    const SteerCase cases[] = {
        {{"W"}, {}, {0.f, 1.f}},
        {{"Down"}, {}, {0.f, -1.f}},
        {{"A", "Left"}, {}, {-1.f, 0.f}},  // two keys of one way are one
        {{"W", "S"}, {}, {0.f, 0.f}},      // opposite keys cancel
        {{"W", "D"}, {}, {d, d}},          // a diagonal is not faster
        {{"PadUp", "PadLeft"}, {}, {-d, d}},
        {{}, {0.2f, 0.f}, {0.f, 0.f}},   // inside the dead zone
        {{}, {0.f, 0.6f}, {0.f, 0.6f}},  // a half tilt points, the speed stays the car's
        {{}, {3.f, 4.f}, {0.6f, 0.8f}},
        {{"D"}, {0.f, 1.f}, {1.f, 0.f}},  // a held key wins over the stick
    };
    for (const SteerCase& c : cases) {
        KeyInput keys;
        for (const char* k : c.keys) keys.KeyDown(k);
        keys.SetStick(c.stick);
        const Vec2 got = KeySteer::Direction(keys);
        EXPECT_NEAR(got.x, c.direction.x, 1e-5f) << (c.keys.empty() ? "stick" : c.keys[0]);
        EXPECT_NEAR(got.y, c.direction.y, 1e-5f) << (c.keys.empty() ? "stick" : c.keys[0]);
    }
}

TEST(KeySteerTest, APressIsHeardOnceAtOnceAndReleaseAllForgetsEverything) {
    KeyInput keys;
    std::vector<std::string> heard;
    keys.OnPress(nullptr, [&](const std::string& k) { heard.push_back(k); });
    keys.KeyDown("Escape");
    keys.KeyDown("Escape");  // held: no second press
    keys.KeyUp("Escape");
    keys.KeyDown("Escape");
    EXPECT_EQ(heard, (std::vector<std::string>{"Escape", "Escape"}));
    EXPECT_THROW(keys.KeyDown("Q"), std::invalid_argument);
    keys.KeyDown("W");
    keys.SetStick({1.f, 0.f});
    keys.ReleaseAll();
    EXPECT_EQ(KeySteer::Direction(keys), Vec2(0.f));
}

}  // namespace
