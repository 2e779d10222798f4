#pragma once
// Plays named AnimationClips on its object with tweens: SetTrigger("flip") starts the clip
// "flip" from its beginning. One clip plays at a time; starting another, or stopping, first puts
// the properties the interrupted clip animates back to where they were before it, so repeated
// triggers never drift, while other motion of the object (a flight tween) is left alone. A clip
// that ends by itself leaves the object at its end values.
//
// Disabling the animator stops its clip (back to the rest pose); enabling it starts the default
// clip, if one is set, so an animated decoration moves exactly while its animator is enabled.
// Triggers sent to a disabled animator are ignored. The tweens target the animator, so they die
// with its object.
#include <map>
#include <string>
#include <string_view>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/AnimationClip.h"

namespace wf {

class Animator : public Component {
 public:
  // Adds or replaces a clip.
  void AddClip(std::string name, AnimationClip clip);
  bool HasClip(std::string_view name) const;
  // The clip started whenever the animator becomes enabled (and at once when it already is).
  void SetDefaultClip(std::string name);

  // Starts the named clip; an unknown name is logged and ignored.
  void SetTrigger(std::string_view name);
  // Stops the clip that is playing and restores the rest pose.
  void Stop();
  bool IsPlaying() const;
  // The clip playing now, empty when none.
  const std::string& GetCurrentClip() const { return current; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Pose {
    Vec3 position;
    float rotation = 0.0f;
    Vec3 scale;
    float alpha = 1.0f;
  };

  void Play(const std::string& name, const AnimationClip& clip);
  Pose CapturePose() const;
  // Puts back the properties the current clip animates.
  void RestorePose();
  float GetAlpha() const;
  void SetAlpha(float alpha);
  void Apply(AnimatedProperty property, float value);

  std::map<std::string, AnimationClip, std::less<>> clips;
  std::string defaultClip;
  std::string current;
  Sequence sequence;
  Pose rest;
  // Bit i set: the current clip animates AnimatedProperty i.
  unsigned animated = 0;
};

}  // namespace wf
