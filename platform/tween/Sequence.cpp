/*
 * Turns builder calls into edits of a SequenceCore that is handed to TweenManager, while the
 * handle keeps only a weak pointer. Edits go through Editable, which gives out the core only while
 * it is alive, not started and not nested. A refused edit changes nothing and still returns *this,
 * so the rest of a chain goes on.
 */
#include "platform/tween/Sequence.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/services/Log.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenManager.h"

namespace wf {
namespace {

// Negative, NaN and infinite times become 0, so they cannot upset the sort order or the duration
// of the timeline.
double TimeOrZero(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0; }

void Refuse(const char* why) { Log::Warning(std::string("Sequence: item not added: ") + why); }

}  // namespace

Sequence Sequence::Create(const void* target) {
  auto core = std::make_shared<SequenceCore>();
  core->target = target;
  core->ease = Ease::Linear;
  // The handle is taken before the move below, which leaves core empty.
  std::weak_ptr<TweenCore> handle = core;
  TweenManager::Instance().Add(std::move(core));
  return Sequence(std::move(handle));
}

std::shared_ptr<SequenceCore> Sequence::Editable() const {
  // The constructor that takes a core is private and Create passes it a SequenceCore, so the
  // static downcast holds.
  auto core = std::static_pointer_cast<SequenceCore>(Lock());
  if (!core) return nullptr;
  if (core->killed || core->IsComplete()) {
    Refuse("the sequence has ended");
  } else if (core->HasStarted()) {
    Refuse("the sequence has started playing");
  } else if (core->parent) {
    Refuse("the sequence is inside another sequence");
  } else {
    return core;
  }
  return nullptr;
}

Sequence& Sequence::Add(const std::weak_ptr<TweenCore>& item, Place place, float atTime) {
  const auto child = item.lock();
  if (!child) return *this;
  const auto core = Editable();
  if (!core) return *this;
  if (child->parent) {
    Refuse("the tween is already inside a sequence");
  } else if (child->killed || child->reached || child->position > 0.0) {
    Refuse("the tween has started playing or was killed");
  } else if (child->Contains(core.get())) {
    // Contains starts with the object itself, so this catches a sequence appended to itself, which
    // would own itself and recurse without end in Animates.
    Refuse("a sequence cannot contain itself");
  } else {
    // After appending plain tweens of 2 and 3 seconds, End gives 5 and WithLast gives 2, the start
    // of the second.
    const double at = place == Place::End ? core->duration : place == Place::WithLast ? core->LastStart() : TimeOrZero(atTime);
    core->AddTween(at, child);
  }
  return *this;
}

Sequence& Sequence::Append(const Tween& tween) { return Add(tween.core_, Place::End, 0.0f); }
Sequence& Sequence::Append(const Sequence& sequence) { return Add(sequence.core_, Place::End, 0.0f); }
Sequence& Sequence::Join(const Tween& tween) { return Add(tween.core_, Place::WithLast, 0.0f); }
Sequence& Sequence::Join(const Sequence& sequence) { return Add(sequence.core_, Place::WithLast, 0.0f); }
Sequence& Sequence::Insert(float atTime, const Tween& tween) { return Add(tween.core_, Place::At, atTime); }
Sequence& Sequence::Insert(float atTime, const Sequence& sequence) { return Add(sequence.core_, Place::At, atTime); }

Sequence& Sequence::AppendInterval(float seconds) {
  // An interval moves the end but not LastStart(), so a Join after it still lines up with the item
  // before the interval.
  if (const auto core = Editable()) core->AddInterval(TimeOrZero(seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  // A callback does count as the last item, so a Join after it starts at the callback's time.
  if (const auto core = Editable()) core->AddCallback(core->duration, TweenCore::MakeCallback(std::move(callback)));
  return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
  if (const auto core = Editable()) core->AddCallback(TimeOrZero(atTime), TweenCore::MakeCallback(std::move(callback)));
  return *this;
}

}  // namespace wf
