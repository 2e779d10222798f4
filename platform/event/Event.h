#pragma once
// Multicast event. Handlers run in subscription order, on the caller's thread, inside Raise.
//
// Dispatch is over the handlers subscribed when Raise was called:
// - a handler added during a Raise is not called by that Raise (it is by the next one);
// - removal takes effect at once: a handler removed during a Raise, before its turn, is not
//   called by it. So when every open view's Close is subscribed and one Close closes another
//   view, that view is closed once, not twice.
// - Raise may be called again from a handler; the inner Raise sees the list as it stands then.
// - a handler may remove itself, and the event may be destroyed from a handler: both are safe.
// An exception from a handler propagates out of Raise; the remaining handlers are not called.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/event/EventBase.h"
#include "platform/event/Subscription.h"

namespace wf {

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : state_(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // An empty handler is ignored and yields an unconnected subscription.
  Subscription Subscribe(Handler handler) {
    if (!handler) return {};
    const std::uint64_t id = ++state_->lastId;
    state_->slots.push_back(std::make_shared<Slot>(Slot{id, std::move(handler), true}));
    return Subscription(state_, id);
  }

  // Returns false when the handle is empty, of another event, or already unsubscribed.
  bool Unsubscribe(const Subscription& subscription) {
    return subscription.BelongsTo(state_.get()) && state_->Remove(subscription.Id());
  }

  void Raise(Args... args) {
    // The state is held for the whole dispatch: a handler may destroy this Event.
    const std::shared_ptr<State> state = state_;
    const std::size_t count = state->slots.size();
    ++state->raising;
    struct Unwind {
      State& state;
      ~Unwind() {
        if (--state.raising == 0) state.Compact();
      }
    } unwind{*state};
    for (std::size_t i = 0; i < count; ++i) {
      // Copied, because a handler may subscribe (growing the list) or remove itself.
      const std::shared_ptr<Slot> slot = state->slots[i];
      if (slot->connected) slot->handler(args...);
    }
  }

  void Clear() {
    for (auto& slot : state_->slots) slot->connected = false;
    state_->Compact();
  }
  std::size_t Count() const {
    std::size_t n = 0;
    for (const auto& slot : state_->slots) n += slot->connected ? 1 : 0;
    return n;
  }

 private:
  struct Slot {
    std::uint64_t id;
    Handler handler;
    bool connected;
  };

  struct State final : EventBase {
    std::vector<std::shared_ptr<Slot>> slots;
    std::uint64_t lastId = 0;
    int raising = 0;

    bool Remove(std::uint64_t id) override {
      for (auto& slot : slots) {
        if (slot->id == id && slot->connected) {
          slot->connected = false;
          Compact();
          return true;
        }
      }
      return false;
    }
    bool Contains(std::uint64_t id) const override {
      for (const auto& slot : slots) {
        if (slot->id == id) return slot->connected;
      }
      return false;
    }
    // Only outside every Raise: a running dispatch indexes into the list.
    void Compact() {
      if (raising > 0) return;
      std::erase_if(slots, [](const std::shared_ptr<Slot>& slot) { return !slot->connected; });
    }
  };

  std::shared_ptr<State> state_;
};

}  // namespace wf
