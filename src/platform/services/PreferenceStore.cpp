/*
 * Converts a stored value to the kind a reader asked for, or to nullopt when it does not fit. Both
 * conversions look at the variant's type first and parse text last, and ToInt passes floats and
 * fractional text through the same whole-number check.
 */
#include "platform/services/PreferenceStore.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

std::optional<int> WholeNumber(double v) {
    if (!std::isfinite(v) || v != std::trunc(v)) return std::nullopt;
    // Checked before the cast, because casting a double outside int's range is undefined.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(v);
}

// Plain decimal text as the game or a person would store a number: digits with
// an optional sign, or a finite fraction for floats. Nothing before or after.
std::optional<int> IntText(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12abc" parses as 12 and only the
    // stop != end test rejects it.
    if (text.empty() || ec != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<double> NumberText(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> PreferenceConvert::ToInt(const PreferenceValue& value) {
    if (const int* i = std::get_if<int>(&value)) return *i;
    if (const float* f = std::get_if<float>(&value)) return WholeNumber(*f);
    const auto& text = std::get<std::string>(value);
    if (const auto i = IntText(text)) return i;
    // Text such as "12.0" stops IntText at the point but still reads as 12 here; "12.5" gives
    // nullopt.
    if (const auto d = NumberText(text)) return WholeNumber(*d);
    return std::nullopt;
}

std::optional<float> PreferenceConvert::ToFloat(const PreferenceValue& value) {
    if (const float* f = std::get_if<float>(&value)) {
        if (!std::isfinite(*f)) return std::nullopt;
        return *f;
    }
    if (const int* i = std::get_if<int>(&value)) return static_cast<float>(*i);
    const auto d = NumberText(std::get<std::string>(value));
    // A double like 1e39 is finite but beyond float's range, so it is refused before narrowing.
    if (!d || std::abs(*d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*d);
}
