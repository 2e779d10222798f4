#pragma once
// Handle of one handler added to an Event. Copies refer to the same handler; unsubscribing
// twice, or after the event is gone, does nothing.
#include <cstdint>
#include <memory>

#include "platform/event/EventBase.h"

namespace wf {

class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<EventBase> event, std::uint64_t id) : event_(std::move(event)), id_(id) {}

  // True while the handler is subscribed and its event exists.
  bool IsConnected() const {
    const auto event = event_.lock();
    return event && event->Contains(id_);
  }
  // Returns whether the handler was subscribed until now.
  bool Unsubscribe() {
    const auto event = event_.lock();
    event_.reset();
    return event && event->Remove(id_);
  }
  bool BelongsTo(const EventBase* event) const { return event && event_.lock().get() == event; }
  std::uint64_t Id() const { return id_; }

 private:
  std::weak_ptr<EventBase> event_;
  std::uint64_t id_ = 0;
};

}  // namespace wf
