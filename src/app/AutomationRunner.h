// The automation runner: reads one command a line and answers each with exactly
// one JSON object on one line (see docs/automation.md for the protocol).
//
//   AutomationRunner runner(session);
//   runner.Run(std::cin, std::cout);
//
// A failing command prints {"error": "...", "line": N} and the script goes on.
// Making the runner starts the scene (every pending Start), so the first command
// already sees the launch state.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "app/DigestCheck.h"
#include "app/ScriptCommand.h"

class GameSession;

class AutomationRunner {
  public:
    using Handler = std::function<nlohmann::ordered_json(const ScriptCommand&)>;

    explicit AutomationRunner(GameSession& session);
    void Run(std::istream& in, std::ostream& out);
    // One line of a script (a command, or a comment that may be a digest to check).
    void RunLine(const std::string& text, int line, std::ostream& out);
    // One command; the answer object (an "error" object for a failure).
    nlohmann::ordered_json Execute(const ScriptCommand& cmd);
    // A command of another file (the journal's); throw to answer with an error.
    void AddCommand(std::string name, Handler handler);
    // The `# digest N HEX` lines met so far (a recorded journal replayed).
    const DigestCheck& digests() const { return _digests; }

  private:
    nlohmann::ordered_json Frames(const ScriptCommand& c);
    nlohmann::ordered_json Seconds(const ScriptCommand& c);
    nlohmann::ordered_json Touch(const ScriptCommand& c);
    nlohmann::ordered_json Drive(const ScriptCommand& c);
    nlohmann::ordered_json Object(const ScriptCommand& c);
    nlohmann::ordered_json Click(const ScriptCommand& c);
    nlohmann::ordered_json Dispatch(const ScriptCommand& c);
    nlohmann::ordered_json Native(const ScriptCommand& c);
    nlohmann::ordered_json NativeCalls(const ScriptCommand& c);
    nlohmann::ordered_json Respond(const ScriptCommand& c);
    nlohmann::ordered_json Teleport(const ScriptCommand& c);
    nlohmann::ordered_json Prefs(const ScriptCommand& c);
    nlohmann::ordered_json LogLines(const ScriptCommand& c);
    nlohmann::ordered_json State(const ScriptCommand& c);
    nlohmann::ordered_json Screenshot(const ScriptCommand& c);
    nlohmann::ordered_json Texts(const ScriptCommand& c);
    nlohmann::ordered_json Sounds(const ScriptCommand& c);
    nlohmann::ordered_json Key(const ScriptCommand& c);
    nlohmann::ordered_json App(const ScriptCommand& c);

    GameSession& _session;
    std::map<std::string, Handler> _handlers;
    DigestCheck _digests{_session};
};
