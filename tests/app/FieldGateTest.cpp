// Into the field through its entrance, as a player drives it: the joystick held
// straight up from the farmyard takes the car past the field's front fence, from
// where it starts and from beside the entrance gates, on the first map (odd
// width: the start faces the fence between two gates).
#include <gtest/gtest.h>

#include "BotFixture.h"
#include "platform/scene/GameObject.h"
#include "scene/CarSceneValues.h"
#include "scene/LevelSceneValues.h"

namespace {

TEST(FieldGate, DrivenStraightUpFromTheFarmyardTheCarEntersTheField) {
    // x of the car in the farmyard: its start, and beside the gates of the cells at -4 and 4.
    const float starts[] = {car_scene::kCarStart.x, -2.25f, 2.25f, -5.75f};
    for (const float x : starts) {
        SCOPED_TRACE(x);
        BotFixture game;
        game.session->StepSeconds(1.5);  // the loading screen closes
        if (x != car_scene::kCarStart.x) game.session->Teleport(x, 15.f);
        game.session->Drive({0.f, -300.f}, 3.0);
        const Vec3 at = game.session->farm().car.root->transform().position();
        const float fenceZ = level_scene::kStartZ - 0.5f * level_scene::kCellW;
        EXPECT_GT(at.z, fenceZ + 2.f) << "the car stopped at the fence, at z " << at.z;
        EXPECT_NEAR(at.x, x, 0.01f) << "driven straight, the car goes straight";
    }
}

}  // namespace
