// Easing curves of the tweens: how a tween's fraction of time becomes its
// fraction of the way.
//
//   float u = EaseValue(Ease::OutQuad, 0.5f);   // 0.75: fast start, soft landing
//
// Every curve maps 0 to 0 and 1 to 1 exactly, so a tween lands on its target.
#pragma once

enum class Ease {
    Linear,
    InQuad,
    OutQuad,  // the default of every tween
    InOutQuad,
    OutCubic,
};

// `t` is the fraction of the tween's duration, 0..1 (clamped).
float EaseValue(Ease ease, float t);
