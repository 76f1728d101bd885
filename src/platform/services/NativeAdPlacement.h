// Where the host activity's native ads stand on the screen, as fractions of
// the screen (origin top-left, y down), the same on every screen size.
//
// The banner fills the bottom strip; the big native ad fills a band just
// above it, under the views' buttons. The native layer (the phone's, and the
// desktop stand-ins) places its ads there; the game keeps the strip free of
// buttons and labels on every screen, and a view that asks for a big ad lays
// its buttons above the band. Between the two sits the tip popup, so neither
// ad hides a tip.
//
//   const float bandTopY = 960.f - 1920.f * native_ads::kBigAdTop;   // reference canvas y
//   AdRect area{native_ads::kBigAdLeft, native_ads::kBigAdTop,
//               native_ads::kBigAdWidth, native_ads::kBigAdHeight};
#pragma once

namespace native_ads {

// The banner: the whole width, from here to the bottom edge.
inline constexpr float kBannerTop = 0.92f;
inline constexpr float kBannerHeight = 1.f - kBannerTop;

// The big native ad's band.
inline constexpr float kBigAdTop = 0.69f;
inline constexpr float kBigAdHeight = 0.16f;
inline constexpr float kBigAdLeft = 0.05f;
inline constexpr float kBigAdWidth = 0.9f;
inline constexpr float kBigAdBottom = kBigAdTop + kBigAdHeight;

static_assert(kBigAdBottom < kBannerTop, "the big ad stands above the banner's strip");

}  // namespace native_ads
