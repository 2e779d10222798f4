#pragma once
// Easing curves: pure functions from linear progress t in [0, 1] to eased progress. Every curve
// maps 0 to 0 and 1 to 1 exactly; the Back and Elastic curves leave [0, 1] in between.

namespace wf {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The ease of every tween that is not given one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// t is clamped to [0, 1] first; an unknown enumerator behaves as Linear.
float EaseValue(Ease ease, float t);

}  // namespace wf
