/*
 * Looks up a map's track plan in two steps: PlanOfMap turns the map number into a plan number, and
 * that indexes a constant table. Callers get references into the table, not copies.
 */
#include "farmyard/TrolleyPlans.h"

namespace {

// Each row's first number must equal its position, because ForMap finds rows by position while
// callers index their own lists by the plan field.
const std::array<TrolleyPlan, TrolleyPlans::kPlanCount> kPlans{{
    {0, {0.f, 0.f, 50.f}, 0.036f},
    {1, {0.f, 0.f, 60.f}, 0.08f},
    {2, {0.f, 0.f, 75.f}, 0.053f},
    {3, {-10.f, 0.f, 70.f}, 0.066f},
    {4, {0.f, 0.f, 70.f}, 0.021f},
    {5, {23.f, 0.f, 70.f}, 0.03f},
    {6, {0.f, 0.f, 75.f}, 0.032f},
}};

int PlanOfMap(int map) {
    switch (map) {
        case 8:
        case 19:
            return 1;
        case 21:
            return 2;
        case 22:
        case 28:
            return 3;
        case 6:
        case 7:
        case 9:
        case 12:
        case 13:
        case 15:
        case 16:
        case 17:
        case 23:
        case 24:
        case 27:
            return 4;
        case 25:
            return 5;
        case 26:
            return 6;
        default:
            return 0;  // 10, 11, 14, 18, 20, below 6 and above 28
    }
}

}  // namespace

const TrolleyPlan& TrolleyPlans::ForMap(int map) {
    // Needs no range check, as PlanOfMap returns only 0 to 6. Map 22 gives plan 3, starting at
    // (-10, 0, 70).
    return kPlans[PlanOfMap(map)];
}

const TrolleyPlan& TrolleyPlans::Plan(int plan) {
    // Throws std::out_of_range for a plan outside 0..6.
    return kPlans.at(plan);
}
