// Checks a replayed journal's `# digest N HEX` lines against the running game.
//
//   DigestCheck check(session);
//   if (auto error = check.Comment(text, line)) out << error->dump() << "\n";
//   out << check.Summary().dump();   // {"replayed","digests","matched","departs"}
//
// A digest line is checked when the runner reaches it, right after the steps
// it follows. The first one that differs (or comes at another step than the
// game is at) gives an error object naming the stretch of steps where the
// replay departed from the recording; later ones are only counted.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

class GameSession;

class DigestCheck {
  public:
    explicit DigestCheck(GameSession& session) : _session(session) {}

    // For every comment line of a script; an error object at the first departure.
    std::optional<nlohmann::ordered_json> Comment(const std::string& text, int line);
    nlohmann::ordered_json Summary() const;
    bool departed() const { return _departedBy.has_value(); }
    int checked() const { return _checked; }

  private:
    GameSession& _session;
    int _checked = 0, _matched = 0;
    uint64_t _lastMatch = 0;              // step of the last digest that matched
    std::optional<uint64_t> _departedBy;  // step of the first that did not
};
