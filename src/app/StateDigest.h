// A short fingerprint of the whole game at a step, for the input journal's
// `# digest N HEX` lines: two runs with the same digest at step N agree on the
// `state` object, every saved key and the random generator's state.
//
//   const std::string hex = StateDigest(session);   // 16 hex digits
#pragma once

#include <string>

class GameSession;

std::string StateDigest(GameSession& session);
