#pragma once
// A named animation of one object, as data: tracks that each move one property from a value to
// another over a time, starting after a delay. Position and rotation values are offsets from the
// pose the object had when the clip started, scale values are factors of that pose's scale, and
// alpha is absolute (the object's CanvasGroup when it has one, else its graphics' colour).
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenSettings.h"

namespace wf {

enum class AnimatedProperty { PositionX, PositionY, Rotation, Scale, ScaleX, ScaleY, Alpha };

struct AnimationTrack {
  AnimatedProperty property = AnimatedProperty::Scale;
  float from = 0.0f;
  float to = 0.0f;
  float duration = 0.0f;
  float delay = 0.0f;
  Ease ease = kDefaultEase;
};

struct AnimationClip {
  std::vector<AnimationTrack> tracks;
  // Loops forever (decorations' idle motion); otherwise the clip plays once and stays at its end.
  bool loop = false;
  LoopType loopType = LoopType::Restart;
  // Plays on unscaled time, so that it runs while the game's time is frozen.
  bool ignoreTimeScale = false;

  // The end of the last track.
  float Length() const {
    float length = 0.0f;
    for (const AnimationTrack& track : tracks) {
      if (track.delay + track.duration > length) length = track.delay + track.duration;
    }
    return length;
  }
};

}  // namespace wf
