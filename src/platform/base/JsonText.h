// Reads JSON text that comes from outside (the remote configuration, the
// region answer, dictionaries saved in the preference store) without throwing.
//
//   if (auto doc = JsonText::Parse(body)) { if (doc->is_object()) ... }
//
// Text that is not JSON, or nests arrays/objects deeper than kMaxDepth, reads
// as nullopt: no document the game reads is deeper than two levels, and a cap
// keeps writing such a value back as text (which recurses) cheap and safe.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

class JsonText {
  public:
    static constexpr int kMaxDepth = 64;

    static std::optional<nlohmann::json> Parse(std::string_view text);
    // Deepest nesting of arrays and objects in `text`, not counting brackets in strings.
    static int NestingDepth(std::string_view text);
};
