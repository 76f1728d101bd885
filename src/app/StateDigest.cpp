/*
 * Condenses the state report, the saved keys and the random generator's fingerprint into one
 * 64-bit hash, printed as hex. Building the report also saves the game, so taking a digest is more
 * than a read.
 */
#include "app/StateDigest.h"

#include <cstdint>
#include <cstdio>

#include "app/GameSession.h"
#include "app/StateReport.h"
#include "platform/scene/Scene.h"

namespace {

uint64_t Fnv1a(const std::string& text, uint64_t hash = 1469598103934665603ull) {
    for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

}  // namespace

std::string StateDigest(GameSession& session) {
    const auto dump = [](const nlohmann::ordered_json& j) {
        // By default dump throws on text that is not valid UTF-8; here the bad bytes are replaced
        // instead.
        return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    };
    uint64_t hash = Fnv1a(dump(BuildStateReport(session)));
    // Starting from the previous hash chains the parts, so their order is part of the result.
    hash = Fnv1a(dump(session.PrefsJson()), hash);
    hash = Fnv1a(std::to_string(session.scene().random().Fingerprint()), hash);
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}
