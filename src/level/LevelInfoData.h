// One level asset: the cells of a map as a comma-separated list of grass
// levels and the number of rows. The map builder lays the grid out from it.
//
//   auto data = LevelInfoData::FromJson(text, fault);   // {"h": 2, "info": "1,1,0,2,2,2"}
//   if (!data) log.Write("... " + fault);
//   int w = data->w();                  // columns: 3
//   std::vector<int> cells = data->outArr();   // row-major, row 0 nearest the farmyard
//
// 0 is a hole or a notch of the outline, 1..kMaxGrassLev a cell of that grass
// level; at least one cell has grass. A map is at most kMaxColumns ×
// kMaxRows and kMaxCells cells (the largest shipped map is 9 × 7, 63 cells;
// the widest has 16 columns), its text at most kMaxTextBytes. A map whose
// text breaks these rules is refused as a whole before the game looks at any
// of it, so a bad file never half-builds a map and its loading screen closes
// as for a missing asset.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class LevelInfoData {
  public:
    static constexpr int kMaxGrassLev = 38;  // entries of the grass hardness table
    static constexpr int kMaxColumns = 32;
    static constexpr int kMaxRows = 32;
    static constexpr int kMaxCells = 256;               // 4× the largest shipped map
    static constexpr size_t kMaxTextBytes = 64 * 1024;  // a shipped map's text is under 1 KB

    std::string info;  // one integer per cell, joined by single commas
    int32_t h = 0;     // rows

    // Reads the asset text; nullopt with `fault` telling why when it is not a valid map.
    static std::optional<LevelInfoData> FromJson(const std::string& text, std::string& fault);

    // `info` split at the commas, parsed afresh at every call (an unreadable entry reads 0).
    std::vector<int32_t> outArr() const;
    // Columns: entries / h; 0 when there are no entries or h is 0.
    int32_t w() const;
    // Empty when the cells fit the rules of a map, else what is wrong with them.
    std::string Validate() const;

  private:
    static std::vector<std::string> Pieces(const std::string& text);
    static std::optional<int32_t> ParseEntry(const std::string& piece);
};
