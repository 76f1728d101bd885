/*
 * Compares digests recorded in a script with those of the running session and remembers where they
 * first part. Comment takes lines in script order, since the last match and the first mismatch
 * together bound the stretch that Summary reports.
 */
#include "app/DigestCheck.h"

#include <sstream>

#include "app/GameSession.h"
#include "app/StateDigest.h"
#include "platform/scene/Scene.h"

using json = nlohmann::ordered_json;

std::optional<json> DigestCheck::Comment(const std::string& text, int line) {
    std::istringstream words(text);
    std::string hash, word, recorded;
    uint64_t step = 0;
    if (!(words >> hash >> word) || hash != "#" || word != "digest") return std::nullopt;
    if (!(words >> step >> recorded)) return std::nullopt;
    ++_checked;
    const uint64_t at = _session.scene().frameCount();
    // The digest is computed only when the steps agree; at another step it could not be compared.
    const std::string digest = at == step ? StateDigest(_session) : std::string();
    if (at == step && digest == recorded) {
        ++_matched;
        // Frozen after a departure: matches at 60 and 120, then a mismatch at 180, leave [120,
        // 180] even if later digests match.
        if (!_departedBy) _lastMatch = step;
        return std::nullopt;
    }
    if (_departedBy) return std::nullopt;
    _departedBy = step;
    const std::string why = at != step ? "the replay is at step " + std::to_string(at)
                                       : "digest " + digest + ", recorded " + recorded;
    return json{{"error", "the replay departs from the recording between step " +
                              std::to_string(_lastMatch) + " and step " + std::to_string(step) +
                              " (" + why + ")"},
                {"line", line}};
}

json DigestCheck::Summary() const {
    json departs = nullptr;
    if (_departedBy) departs = json::array({_lastMatch, *_departedBy});
    return json{{"replayed", _session.scene().frameCount()},
                {"digests", _checked},
                {"matched", _matched},
                {"departs", departs}};
}
