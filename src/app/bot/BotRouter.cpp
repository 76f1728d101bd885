#include "app/bot/BotRouter.h"

#include <algorithm>
#include <cmath>

#include "app/bot/BotGeometry.h"
#include "app/bot/BotNavigator.h"
#include "app/bot/BotTuning.h"

using namespace bot_tuning;

using bot_geometry::Flat;

namespace {

constexpr float kLaneLookAhead = 2.f;   // world units ahead on a gate's lane
constexpr float kGateCatch = 1.f;       // world units off a gate's lane that still pursue it
constexpr float kLaneTurnSlack = 0.2f;  // world units short of a lane's turn where the car turns

}  // namespace

bool BotRouter::InField(const Vec3& p) const {
    return _nav.InField(p) || (p.z > _nav.FieldEdgeZ() && !_nav.cells().empty());
}

Vec3 BotRouter::Next(const Vec3& car, const Vec3& goal) const {
    // Above the field's edge on no cell: in a notch of row 0 (or beside the
    // field), fenced on every side but the farmyard's. Out downwards first;
    // steering from here for a gate or a cell only pushes the car into a fence.
    if (InField(car) && !_nav.InField(car))
        return Vec3(car.x, 0.f, _nav.FieldEdgeZ() - kGateOutsideNear);
    const bool carIn = InField(car), goalIn = InField(goal);
    if (carIn && goalIn) return _nav.NextWaypoint(car, goal);
    if (carIn) return FieldToYard(car, goal);
    if (goalIn) return YardToField(car, goal);
    return YardToYard(car, goal, _nav.FieldEdgeZ() - kGateOutsideNear);
}

Vec3 BotRouter::FieldToYard(const Vec3& car, const Vec3& goal) const {
    const auto door = _nav.DoorToward(car);
    if (!door) return goal;
    const auto cell = _nav.CellAt(car);
    const bool onLane = std::abs(car.x - door->laneX) < kGateCatch;
    if ((!cell || *cell == door->cell) && onLane && car.z < door->inside.z + kGateCatch)
        return Vec3(door->laneX, 0.f, car.z - kLaneLookAhead);
    return _nav.NextWaypoint(car, door->inside);
}

Vec3 BotRouter::YardToField(const Vec3& car, const Vec3& goal) const {
    const auto door = _nav.DoorToward(goal);
    if (!door) return goal;
    const bool onLane = std::abs(car.x - door->laneX) < kGateLinedUp;
    if (onLane && car.z >= door->outside.z - kGateCatch)
        return Vec3(door->laneX, 0.f, std::min(car.z + kLaneLookAhead, door->inside.z));
    return YardToYard(car, door->outside, door->outside.z);
}

Vec3 BotRouter::YardToYard(const Vec3& car, const Vec3& goal, float topZ) const {
    // Still in the mouth of a gate, above the lane's top: come down it first.
    const auto door = _nav.DoorToward(car);
    if (door && car.z > door->outside.z + 0.2f && std::abs(car.x - door->laneX) < kGateCatch &&
        Flat(car, goal) > kReached)
        return Vec3(door->laneX, 0.f, car.z - kLaneLookAhead);
    topZ = std::max(topZ, kYardLaneLowZ);
    const bool carOnLane = std::abs(car.x - kYardLaneX) <= kYardLaneBand;
    const bool goalOnLane = std::abs(goal.x - kYardLaneX) <= kYardLaneBand;
    const float leaveZ = std::clamp(goal.z, kYardLaneLowZ, topZ);
    // Decisions go by z alone along the lane and by being level with the goal
    // across it, so that overshooting a corner never sends the car back to it.
    if (!carOnLane) {
        if (std::abs(car.z - goal.z) <= kYardLaneBand) return goal;
        // Coming out of a far gate, above the zones: across at that height first.
        const float farTop = _nav.FieldEdgeZ() - kGateOutsideFar;
        const float enterZ =
            car.z > topZ ? std::min(car.z, farTop) : std::clamp(car.z, kYardLaneLowZ, topZ);
        return Vec3(kYardLaneX, 0.f, enterZ);
    }
    if (goalOnLane || std::abs(car.z - leaveZ) <= kLaneTurnSlack) return goal;
    return Vec3(kYardLaneX, 0.f, leaveZ);
}
