#pragma once
// A Subscription that unsubscribes when destroyed or reassigned: a component keeps one per
// event it listens to, so its handlers go away with it. Movable, not copyable.
#include <utility>

#include "platform/event/Subscription.h"

namespace wf {

class ScopedSubscription {
 public:
  ScopedSubscription() = default;
  ScopedSubscription(Subscription subscription) : subscription_(std::move(subscription)) {}
  ScopedSubscription(ScopedSubscription&& other) noexcept : subscription_(std::exchange(other.subscription_, {})) {}
  ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
    if (this != &other) {
      subscription_.Unsubscribe();
      subscription_ = std::exchange(other.subscription_, {});
    }
    return *this;
  }
  ScopedSubscription(const ScopedSubscription&) = delete;
  ScopedSubscription& operator=(const ScopedSubscription&) = delete;
  ~ScopedSubscription() { subscription_.Unsubscribe(); }

  bool IsConnected() const { return subscription_.IsConnected(); }
  void Unsubscribe() { subscription_.Unsubscribe(); }
  // Gives up ownership: the handler stays subscribed.
  Subscription Release() { return std::exchange(subscription_, {}); }

 private:
  Subscription subscription_;
};

}  // namespace wf
