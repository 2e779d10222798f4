#pragma once
// Settings and controls shared by Tween and Sequence handles. A handle refers to its tween
// weakly: once the tween has completed or been killed (and the manager has let it go) every call
// is a harmless no-op and IsActive() is false, so handles may be kept past a tween's life.
#include <functional>
#include <memory>

namespace wf {

class TweenCore;

enum class LoopType {
  Restart,  // each loop starts again from the start value
  Yoyo,     // odd loops play backwards
};

template <typename Self>
class TweenSettings {
 public:
  // Seconds to wait before the first loop starts; the start value is read when it ends.
  Self& SetDelay(float seconds);
  // loops below 0 repeat forever; 0 counts as 1. Inside a sequence an endless tween plays once.
  // Delay and loops are ignored, with a warning, once the tween has started playing or has been
  // placed in a sequence: set them before Append.
  Self& SetLoops(int loops, LoopType loopType = LoopType::Restart);
  // When true the tween advances by unscaled frame time. Only the outermost sequence's setting
  // counts for a tween inside a sequence.
  Self& SetUpdate(bool ignoreTimeScale);
  // The object that Kill(target) finds this tween by; opaque, never dereferenced.
  Self& SetTarget(const void* target);
  // Fires after every update that moved the tween, the last one included.
  Self& OnUpdate(std::function<void()> callback);
  // Fires once when the tween reaches its end, or when it is completed early; never after a
  // kill. A tween in a restarting sequence fires it on each pass.
  Self& OnComplete(std::function<void()> callback);

  // Stops the tween where it stands; with complete, it first jumps to its end (OnComplete fires).
  // A tween inside a sequence is controlled through the sequence: Kill and Complete on it act on
  // the outermost sequence holding it.
  void Kill(bool complete = false);
  // Jumps to the end of the last loop (an endless tween: the end of the current loop), fires
  // OnComplete and ends. Called from the tween's own callbacks it takes effect when the step
  // under way has finished.
  void Complete();
  // True from creation until completion or kill.
  bool IsActive() const;
  // Length of one loop, without delay.
  float Duration() const;
  // Seconds played so far, delay included.
  float Elapsed() const;
  const void* Target() const;

 protected:
  TweenSettings() = default;
  explicit TweenSettings(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}
  std::shared_ptr<TweenCore> Lock() const { return core_.lock(); }
  Self& Me() { return static_cast<Self&>(*this); }

  std::weak_ptr<TweenCore> core_;
};

}  // namespace wf
