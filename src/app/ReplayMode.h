// Playing a recorded input journal back (--replay FILE).
//
//   hayfield --headless --replay bug.hfs [--data-dir DIR]   answers as --script, then
//       {"replayed","digests","matched","departs"}; exit 1 when the replay departed
//   hayfield --replay bug.hfs [--data-dir DIR]              the window plays it visibly
//
// The journal's header sets the seed, the native layer and the assets, and
// its saved keys go into the data folder first: a fresh temporary one, or
// DIR when it is empty or holds exactly those keys (a player's progress is
// never overwritten). HTTP is the fake one: the journal brings the answers.
#pragma once

#include <string>

#include "app/AppOptions.h"
#include "app/JournalHeader.h"

struct ReplayPlan {
    JournalStart start;
    AppOptions options;  // what the replayed session runs with
};

// Reads the header and fills the data folder; JournalError / runtime_error
// with a clear message when it cannot.
ReplayPlan PrepareReplay(const AppOptions& given);

int RunReplay(const AppOptions& options);        // headless
int RunWindowReplay(const AppOptions& options);  // in the window
