// Dispatches an event on the game's bus with values parsed from a script line.
//
//   DispatchOnBus("MoneyChgEvent", {DispatchValue(500.f)});
//
// Each value keeps its exact type (i: int, f: float, b: bool, s: string,
// v: Vec3), so a listener whose parameters do not fit raises its argument
// error, as it would in the game.
#pragma once

#include <string>
#include <vector>

#include "app/ScriptCommand.h"

void DispatchOnBus(const std::string& name, const std::vector<DispatchValue>& values);
