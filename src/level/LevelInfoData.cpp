/*
 * Turns a level's JSON text into a checked grid of grass levels. FromJson tests size, shape and
 * number range, then hands the cell rules to Validate, and gives out data only when that finds
 * nothing wrong. Pieces and ParseEntry do the splitting and reading for both Validate and outArr,
 * so the two agree on where each entry lies. The fields are public, so the rules hold only as long
 * as nobody changes them after FromJson.
 */
#include "level/LevelInfoData.h"

#include <charconv>

#include "platform/base/JsonText.h"

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

std::optional<LevelInfoData> LevelInfoData::FromJson(const std::string& text, std::string& fault) {
    // Measured before parsing, so an oversized text never reaches the JSON parser.
    if (text.size() > kMaxTextBytes) {
        fault = std::to_string(text.size()) + " bytes, more than a map's " +
                std::to_string(kMaxTextBytes);
        return std::nullopt;
    }
    const auto doc = JsonText::Parse(text);
    if (!doc || !doc->is_object()) {
        fault = "not a JSON object";
        return std::nullopt;
    }
    const auto h = doc->find("h");
    const auto info = doc->find("info");
    if (h == doc->end() || !h->is_number_integer()) {
        fault = "\"h\" is missing or not an integer";
        return std::nullopt;
    }
    if (info == doc->end() || !info->is_string()) {
        fault = "\"info\" is missing or not text";
        return std::nullopt;
    }
    // Read as 64 bits so the range test comes before the narrowing: 4294967298 is refused here,
    // where a bare cast would turn it into 2.
    const auto rows = h->get<int64_t>();
    if (rows < INT32_MIN || rows > INT32_MAX) {
        fault = "\"h\" is out of range";
        return std::nullopt;
    }
    LevelInfoData data;
    data.h = static_cast<int32_t>(rows);
    data.info = info->get<std::string>();
    fault = data.Validate();
    if (!fault.empty()) return std::nullopt;
    return data;
}

// Non-empty text gives one piece more than it has commas, so "1,,2" yields an empty middle piece
// and "1," an empty last one.
std::vector<std::string> LevelInfoData::Pieces(const std::string& text) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    size_t from = 0;
    for (;;) {
        const size_t comma = text.find(',', from);
        // At the last piece comma is npos; the huge count that results is cut by substr to the end
        // of the text.
        pieces.push_back(text.substr(from, comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return pieces;
}

std::optional<int32_t> LevelInfoData::ParseEntry(const std::string& piece) {
    size_t begin = 0, end = piece.size();
    while (begin < end && IsSpace(piece[begin])) ++begin;
    while (end > begin && IsSpace(piece[end - 1])) --end;
    if (begin == end) return std::nullopt;
    const char* first = piece.data() + begin;
    if (*first == '+') ++first;  // "+3" is an integer too
    int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(first, piece.data() + end, value);
    // The number must reach the end of the trimmed piece: " +3 " reads 3, while "3x" stops early
    // and "99999999999" overflows, and both give nullopt.
    if (ec != std::errc() || ptr != piece.data() + end) return std::nullopt;
    return value;
}

std::vector<int32_t> LevelInfoData::outArr() const {
    std::vector<int32_t> out;
    // The 0 holds the place of an unreadable entry, so later cells keep their index.
    for (const std::string& piece : Pieces(info)) out.push_back(ParseEntry(piece).value_or(0));
    return out;
}

int32_t LevelInfoData::w() const {
    if (h == 0) return 0;
    return static_cast<int32_t>(Pieces(info).size()) / h;
}

std::string LevelInfoData::Validate() const {
    if (h <= 0) return "\"h\" is " + std::to_string(h) + ", a map needs at least one row";
    // An empty text is one empty entry: the format has no empty entries.
    if (h > kMaxRows)
        return "\"h\" is " + std::to_string(h) + " rows, more than " + std::to_string(kMaxRows);
    const std::vector<std::string> pieces =
        info.empty() ? std::vector<std::string>{""} : Pieces(info);
    if (pieces.size() > static_cast<size_t>(kMaxCells))
        return std::to_string(pieces.size()) + " cells, more than " + std::to_string(kMaxCells);
    bool playable = false;
    for (size_t j = 0; j < pieces.size(); ++j) {
        const auto v = ParseEntry(pieces[j]);
        const std::string at = "entry " + std::to_string(j);
        if (!v) return at + " \"" + pieces[j] + "\" is not an integer";
        if (*v < 0) return at + " is negative (" + std::to_string(*v) + ")";
        if (*v > kMaxGrassLev)
            return at + " is grass level " + std::to_string(*v) + ", above " +
                   std::to_string(kMaxGrassLev);
        playable = playable || *v > 0;
    }
    // The modulo relies on the first check having refused h of 0 or less. Seven entries in 2 rows
    // leave one over and are refused, which keeps the division in w() exact.
    if (pieces.size() % static_cast<size_t>(h) != 0)
        return std::to_string(pieces.size()) + " entries are not a whole number of " +
               std::to_string(h) + " rows";
    const size_t columns = pieces.size() / static_cast<size_t>(h);
    if (columns > static_cast<size_t>(kMaxColumns))
        return std::to_string(columns) + " columns, more than " + std::to_string(kMaxColumns);
    // A map of holes only could never be cut: its loading screen would wait for ever.
    if (!playable) return "no cell has grass (every entry is 0)";
    return {};
}
