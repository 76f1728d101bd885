// The seven upgrade keys, named once: the catalogue's item ids, the progress
// file's keys of their levels, the UpLevelEvent payload and the upgrade rows'
// object names. They are in players' saved files: never rename one.
//
//   if (key_ == UpgradeKeys::kSawNum) ApplySawCount();
//   PlayerState::GetValue(UpgradeKeys::kCarCap, 0);
#pragma once

namespace UpgradeKeys {

inline constexpr const char* kSawNum = "sawNumLev";
inline constexpr const char* kSawSpeed = "sawSpeedLev";
inline constexpr const char* kSawProngs = "sawProngsLev";
inline constexpr const char* kCarSpeed = "carSpeedLev";
inline constexpr const char* kCarCap = "carCapLev";
inline constexpr const char* kTrolleySpeed = "trolleySpeedLev";
inline constexpr const char* kTrolleyCap = "trolleyCapLev";

}  // namespace UpgradeKeys
