/*
 * Turns a fetched body into a small answer struct, whose default value, with taken false, stands
 * for every rejected body.
 */
#include "core/RemoteAnswers.h"

#include "platform/base/JsonText.h"

ConfigAnswer ReadConfigAnswer(const std::string& body) {
    auto doc = JsonText::Parse(body);
    if (!doc || !(doc->is_object() || doc->is_null())) return {};
    ConfigAnswer answer;
    answer.taken = true;
    if (doc->is_object()) answer.document = std::move(*doc);
    return answer;
}

RegionAnswer ReadRegionAnswer(const std::string& body) {
    const auto doc = JsonText::Parse(body);
    if (!doc) return {};
    if (doc->is_null()) return {true, false};
    if (!doc->is_object()) return {};
    const auto member = doc->find("cityBlock");
    // A number 1 or a quoted "true" is refused, as no conversion is tried.
    if (member == doc->end() || !member->is_boolean()) return {};
    return {true, member->get<bool>()};
}
