#pragma once
// A timeline of tweens and callbacks, played as one tween. Items are placed while the sequence
// is built (the frame it is created); once it has started playing it can no longer be changed.
// Its own timeline is linear; each tween inside keeps its ease, delay and loops.
//
// At one instant items are handled in timeline order, ties in the order they were added, so
// with Append-style building a tween ending at t completes, then a callback at t runs, then a
// tween starting at t reads its start value. Callbacks at time 0 run before any tween starts.
// Large frame steps are split at every item's start and end, so callbacks see the values of
// their own instant. In a yoyo loop played backwards, callbacks run as the timeline passes them
// going back; a restarting loop rewinds its tweens quietly and replays its callbacks.
#include <functional>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenSettings.h"

namespace wf {

class SequenceCore;

class Sequence : public TweenSettings<Sequence> {
 public:
  Sequence() = default;
  static Sequence Create(const void* target = nullptr);

  // A tween may join one sequence only, and only before it has started playing; a refused
  // tween keeps playing on its own and a warning is logged.
  Sequence& Append(const Tween& tween);
  Sequence& Append(const Sequence& sequence);
  // At the start time of the item added last (0 when none).
  Sequence& Join(const Tween& tween);
  Sequence& Join(const Sequence& sequence);
  Sequence& Insert(float atTime, const Tween& tween);
  Sequence& Insert(float atTime, const Sequence& sequence);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atTime, std::function<void()> callback);

 private:
  enum class Place { End, WithLast, At };
  explicit Sequence(std::weak_ptr<TweenCore> core) : TweenSettings<Sequence>(std::move(core)) {}
  Sequence& Add(const std::weak_ptr<TweenCore>& item, Place place, float atTime);
  // The sequence's core when it may still be changed; otherwise logs why not.
  std::shared_ptr<SequenceCore> Editable() const;
};

}  // namespace wf
