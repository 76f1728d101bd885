// The seven track plans of the trolley line and which maps use each: where
// the loading point stands and how far ahead of the trolley the head starts.
//
//   const TrolleyPlan& p = TrolleyPlans::ForMap(25);   // plan 5, start (23, 0, 70)
//
// Map numbers outside 6..28 use plan 0, as do the maps the table gives it.
#pragma once

#include <array>

#include "platform/base/MathTypes.h"

struct TrolleyPlan {
    int plan;
    Vec3 startPos;  // world, y 0
    float headDis;  // head's initial relative position on the track
};

class TrolleyPlans {
  public:
    static constexpr int kPlanCount = 7;
    static const TrolleyPlan& ForMap(int map);
    static const TrolleyPlan& Plan(int plan);  // 0..6
};
