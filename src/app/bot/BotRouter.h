// The bot's way between any two points of the farm: across the field through
// the cell graph, out and in through a gate of row 0, and through the
// farmyard along a free lane between the map house and the upgrade barn, so
// that the car meets a building's zone only when it means to.
//
//   BotRouter router(nav);
//   Vec3 next = router.Next(carPos, saleZoneCentre);   // steer toward `next`
//
// Gates are passed by pursuing a point two units ahead on the gate's lane,
// which straightens the car out before it reaches the fence.
#pragma once

#include "platform/base/MathTypes.h"

class BotNavigator;
struct BotDoor;

class BotRouter {
  public:
    explicit BotRouter(const BotNavigator& nav) : _nav(nav) {}

    Vec3 Next(const Vec3& car, const Vec3& goal) const;
    bool InField(const Vec3& p) const;

  private:
    Vec3 FieldToYard(const Vec3& car, const Vec3& goal) const;
    Vec3 YardToField(const Vec3& car, const Vec3& goal) const;
    Vec3 YardToYard(const Vec3& car, const Vec3& goal, float topZ) const;

    const BotNavigator& _nav;
};
