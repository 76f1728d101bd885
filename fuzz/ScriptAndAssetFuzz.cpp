// Fuzz target for the two other texts the game reads from outside its code:
// automation script lines (stdin or a file) and level assets. Neither may
// crash, hang or accept a value it cannot use.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "app/ScriptCommand.h"
#include "level/LevelInfoData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    if (auto cmd = ParseScriptLine(text, 1)) {
        for (const std::string& word : cmd->words) {
            try {
                ParseDispatchValue(word);
            } catch (const std::invalid_argument&) {
            }
        }
    }

    std::string fault;
    if (auto level = LevelInfoData::FromJson(text, fault)) {
        // An accepted asset must lay out as a whole grid of valid levels.
        const auto cells = level->outArr();
        const int w = level->w();
        if (w <= 0 || cells.size() % static_cast<size_t>(w) != 0) __builtin_trap();
        for (int32_t v : cells)
            if (v < 0 || v > LevelInfoData::kMaxGrassLev) __builtin_trap();
    }
    return 0;
}
