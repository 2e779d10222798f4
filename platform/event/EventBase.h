#pragma once
// The type-independent side of an Event, which subscriptions talk to without knowing the
// event's arguments. Owned by the Event through a shared pointer; subscriptions hold it weakly,
// so a subscription may outlive its event.
#include <cstdint>

namespace wf {

class EventBase {
 public:
  virtual ~EventBase() = default;
  // Returns false when id is not (or no longer) subscribed.
  virtual bool Remove(std::uint64_t id) = 0;
  virtual bool Contains(std::uint64_t id) const = 0;
};

}  // namespace wf
