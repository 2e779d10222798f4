/*
 * Builds a sequence of tweens from a clip's tracks and writes their values to the object relative
 * to a captured rest pose. SetTrigger finds the clip; Play stops the old one, captures the pose
 * and fills the new sequence, whose steps then call Apply. The rest pose and the mask of animated
 * properties must stay unchanged while a clip runs, since Apply and RestorePose work from them.
 */
#include "platform/ui/Animator.h"

#include <utility>

#include "platform/render/CanvasGroup.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/services/Log.h"
#include "platform/tween/Tween.h"

namespace wf {

void Animator::AddClip(std::string name, AnimationClip clip) { clips[std::move(name)] = std::move(clip); }

bool Animator::HasClip(std::string_view name) const { return clips.find(name) != clips.end(); }

void Animator::SetDefaultClip(std::string name) {
  defaultClip = std::move(name);
  // A clip already playing is left to run; the new default then waits for the next enable.
  if (IsActiveAndEnabled() && !IsPlaying()) SetTrigger(defaultClip);
}

void Animator::SetTrigger(std::string_view name) {
  if (!IsActiveAndEnabled()) return;
  const auto found = clips.find(name);
  if (found == clips.end()) {
    Log::Warning("Animator on " + GetGameObject()->GetName() + " has no clip \"" + std::string(name) + "\"");
    return;
  }
  // Passes the map's own key, because name may view current, which Stop clears before Play assigns
  // it again.
  Play(found->first, found->second);
}

void Animator::Stop() {
  if (!IsPlaying()) return;
  // Killed before the pose is restored, so no later step writes over it. A plain kill skips
  // OnComplete, so current is cleared by hand.
  sequence.Kill();
  current.clear();
  RestorePose();
}

bool Animator::IsPlaying() const { return !current.empty() && sequence.IsActive(); }

void Animator::OnEnable() {
  if (!defaultClip.empty() && HasClip(defaultClip)) SetTrigger(defaultClip);
}

void Animator::OnDisable() { Stop(); }

void Animator::Play(const std::string& name, const AnimationClip& clip) {
  Stop();
  // Captured after Stop: taken earlier, it would hold the interrupted clip's half-way values as
  // the new rest pose.
  rest = CapturePose();
  current = name;
  animated = 0;
  sequence = Sequence::Create(this);
  for (const AnimationTrack& track : clip.tracks) {
    // Rotation has value 2 and so sets the bit worth 4; two tracks on one property share a bit.
    animated |= 1u << static_cast<unsigned>(track.property);
    // Copied out of the track because the lambdas run later, when AddClip may have replaced the
    // clip.
    const float from = track.from;
    const AnimatedProperty property = track.property;
    Tween tween = Tween::To(
        this, [from] { return from; }, [this, property](float value) { Apply(property, value); }, track.to,
        track.duration);
    tween.SetEase(track.ease);
    sequence.Insert(track.delay, tween);
  }
  if (clip.loop) sequence.SetLoops(-1, clip.loopType);
  sequence.SetUpdate(clip.ignoreTimeScale);
  sequence.OnComplete([this] { current.clear(); });
}

Animator::Pose Animator::CapturePose() const {
  const Transform* transform = GetTransform();
  return {transform->GetLocalPosition(), transform->GetLocalRotation(), transform->GetLocalScale(), GetAlpha()};
}

void Animator::RestorePose() {
  const auto has = [this](AnimatedProperty property) {
    return (animated & (1u << static_cast<unsigned>(property))) != 0;
  };
  Transform* transform = GetTransform();
  // Starts from the live position, so an axis the clip did not animate keeps what other motion
  // gave it.
  Vec3 position = transform->GetLocalPosition();
  if (has(AnimatedProperty::PositionX)) position.x = rest.position.x;
  if (has(AnimatedProperty::PositionY)) position.y = rest.position.y;
  transform->SetLocalPosition(position);
  if (has(AnimatedProperty::Rotation)) transform->SetLocalRotation(rest.rotation);
  Vec3 scale = transform->GetLocalScale();
  if (has(AnimatedProperty::Scale) || has(AnimatedProperty::ScaleX)) scale.x = rest.scale.x;
  if (has(AnimatedProperty::Scale) || has(AnimatedProperty::ScaleY)) scale.y = rest.scale.y;
  transform->SetLocalScale(scale);
  if (has(AnimatedProperty::Alpha)) SetAlpha(rest.alpha);
}

// Looks for a group first, as SetAlpha does, so an alpha read from the group is restored to the
// group.
float Animator::GetAlpha() const {
  if (const CanvasGroup* group = GetGameObject()->GetComponent<CanvasGroup>()) return group->alpha;
  if (const Graphic* graphic = GetGameObject()->GetComponent<Graphic>()) return graphic->color.a;
  return 1.0f;
}

void Animator::SetAlpha(float alpha) {
  if (CanvasGroup* group = GetGameObject()->GetComponent<CanvasGroup>()) {
    group->alpha = alpha;
    return;
  }
  for (Graphic* graphic : GetGameObject()->GetComponents<Graphic>()) graphic->color.a = alpha;
}

// Computes from the rest pose, not the last value, so steps do not add up: at rest x 100, a value
// of 20 gives 120 however often it is applied. Scale multiplies: rest 2 with value 0.5 gives 1.
void Animator::Apply(AnimatedProperty property, float value) {
  Transform* transform = GetTransform();
  Vec3 position = transform->GetLocalPosition();
  Vec3 scale = transform->GetLocalScale();
  switch (property) {
    case AnimatedProperty::PositionX:
      position.x = rest.position.x + value;
      transform->SetLocalPosition(position);
      break;
    case AnimatedProperty::PositionY:
      position.y = rest.position.y + value;
      transform->SetLocalPosition(position);
      break;
    case AnimatedProperty::Rotation:
      transform->SetLocalRotation(rest.rotation + value);
      break;
    case AnimatedProperty::Scale:
      transform->SetLocalScale({rest.scale.x * value, rest.scale.y * value, scale.z});
      break;
    case AnimatedProperty::ScaleX:
      scale.x = rest.scale.x * value;
      transform->SetLocalScale(scale);
      break;
    case AnimatedProperty::ScaleY:
      scale.y = rest.scale.y * value;
      transform->SetLocalScale(scale);
      break;
    case AnimatedProperty::Alpha:
      SetAlpha(value);
      break;
  }
}

}  // namespace wf
