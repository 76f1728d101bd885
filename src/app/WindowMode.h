// The two long-running modes of the program besides the automation runner.
#pragma once

#include "app/AppOptions.h"

// The game in a window (or offscreen with --screenshot); returns the exit code.
int RunWindow(const AppOptions& options);
// The built-in player; prints one JSON summary line; returns the exit code.
int RunBot(const AppOptions& options);
