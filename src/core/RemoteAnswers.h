// How the game reads the answers of its two start-up fetches, apart from the
// waiting: plain functions of the body text, so that the fuzz target covers
// them (coroutine bodies get no coverage counters from clang 14).
//
//   const ConfigAnswer config = ReadConfigAnswer(body);
//   if (config.taken) ... config.document ...   // nullopt: the answer was null
//   const RegionAnswer region = ReadRegionAnswer(body);
//   if (region.taken) StateData::cityblock = region.cityBlock;
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

struct ConfigAnswer {
    bool taken = false;                      // a JSON object, or null
    std::optional<nlohmann::json> document;  // the object; nullopt for null
};

struct RegionAnswer {
    bool taken = false;      // null, or an object whose "cityBlock" is a boolean
    bool cityBlock = false;  // false for null
};

// Parsed in full before anything is kept, so a bad body changes nothing.
ConfigAnswer ReadConfigAnswer(const std::string& body);
RegionAnswer ReadRegionAnswer(const std::string& body);
