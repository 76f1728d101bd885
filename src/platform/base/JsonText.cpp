/*
 * Screens JSON text in two steps: a plain character scan measures the nesting, and only text
 * within the cap reaches the parser, whose failure comes back as nullopt.
 */
#include "platform/base/JsonText.h"

int JsonText::NestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            // A backslash shields just the next character: the escaped quote in "a\"[" does not
            // end the string, so the bracket is not counted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
            deepest = std::max(deepest, ++depth);
        else if (c == ']' || c == '}')
            --depth;
    }
    return deepest;
}

std::optional<nlohmann::json> JsonText::Parse(std::string_view text) {
    if (NestingDepth(text) > kMaxDepth) return std::nullopt;
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return std::nullopt;
    return doc;
}
