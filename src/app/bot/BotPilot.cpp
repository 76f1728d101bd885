/*
 * Turns a wanted direction into finger events spread over successive calls, with _down matching
 * each press to one lift.
 */
#include "app/bot/BotPilot.h"

#include "app/bot/BotTuning.h"
#include "car/MoveCtrl.h"
#include "platform/input/TouchInput.h"

using namespace bot_tuning;

void BotPilot::Steer(const Vec3& dir) {
    const Vec2 flat(dir.x, dir.z);
    if (!_move.isMove() || glm::dot(flat, flat) < 1e-8f) {
        Release();
        return;
    }
    if (!_down) {
        _touch.FingerDown(0, kScreenCentre);
        _down = true;
        // The drag waits for the next call, so the press is seen at the centre first.
        return;
    }
    const Vec2 d = glm::normalize(flat);
    _touch.FingerMove(0, kScreenCentre + kDragPx * Vec2(d.x, -d.y));
}

void BotPilot::Release() {
    if (_down) _touch.FingerUp(0);
    _down = false;
}
