// One line of an automation script, split into its command word and arguments.
//
//   auto cmd = ParseScriptLine("dispatch ShowTipsEvent s:hello world", 7);
//   // cmd->name == "dispatch", cmd->words == {"ShowTipsEvent", "s:hello world"}
//
// `#` starts a comment; blank lines give no command. For `dispatch` a final
// `s:` argument takes the rest of the line, and for `respond` (and `answer`) the body does.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/MathTypes.h"

struct ScriptCommand {
    std::string name;
    std::vector<std::string> words;
    int line = 0;
};

std::optional<ScriptCommand> ParseScriptLine(const std::string& text, int line);

// A typed payload value of `dispatch`: i:INT, f:FLOAT, b:true|false, s:TEXT, v:X,Y,Z.
using DispatchValue = std::variant<int, float, bool, std::string, Vec3>;
// Throws std::invalid_argument with a message naming the bad argument.
DispatchValue ParseDispatchValue(const std::string& word);
