#include "platform/event/Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/event/ScopedSubscription.h"

namespace wf {
namespace {

TEST(EventTest, HandlersRunInSubscriptionOrderWithTheArguments) {
  Event<int, const std::string&> event;
  std::vector<std::string> calls;
  for (const char* name : {"a", "b", "c"}) {
    event.Subscribe([&calls, name](int n, const std::string& s) { calls.push_back(name + s + std::to_string(n)); });
  }
  event.Raise(7, "-");
  EXPECT_EQ(calls, (std::vector<std::string>{"a-7", "b-7", "c-7"}));
  EXPECT_EQ(event.Count(), 3u);
}

TEST(EventTest, UnsubscribeByHandle) {
  Event<> event, other;
  int a = 0, b = 0;
  Subscription first = event.Subscribe([&] { ++a; });
  Subscription second = event.Subscribe([&] { ++b; });
  EXPECT_FALSE(other.Unsubscribe(first)) << "a handle of another event must not remove anything";
  EXPECT_FALSE(event.Unsubscribe(Subscription{}));
  EXPECT_TRUE(event.Unsubscribe(first));
  EXPECT_FALSE(event.Unsubscribe(first));
  EXPECT_FALSE(first.IsConnected());
  event.Raise();
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  const Subscription copy = second;
  EXPECT_TRUE(second.Unsubscribe());
  EXPECT_FALSE(copy.IsConnected());
  EXPECT_EQ(event.Count(), 0u);
  EXPECT_FALSE(event.Subscribe(nullptr).IsConnected());
}

// Open views each subscribe their Close; closing one view may close another one.
TEST(EventTest, RemovalDuringRaiseTakesEffectAtOnce) {
  Event<> closeAll;
  struct View {
    int closed = 0;
    Subscription subscription;
    View* closesToo = nullptr;
  };
  std::vector<std::unique_ptr<View>> views;
  for (int i = 0; i < 4; ++i) views.push_back(std::make_unique<View>());
  std::function<void(View&)> close = [&](View& view) {
    ++view.closed;
    view.subscription.Unsubscribe();
    if (view.closesToo) close(*view.closesToo);
  };
  // Closing the first view closes the third, whose handler comes later in the same raise.
  views[0]->closesToo = views[2].get();
  for (auto& view : views) {
    View* raw = view.get();
    view->subscription = closeAll.Subscribe([&close, raw] { close(*raw); });
  }
  closeAll.Raise();
  for (std::size_t i = 0; i < views.size(); ++i) EXPECT_EQ(views[i]->closed, 1) << "view " << i;
  EXPECT_EQ(closeAll.Count(), 0u);
}

TEST(EventTest, HandlersAddedDuringRaiseWaitForTheNextOne) {
  Event<int> event;
  std::vector<int> calls;
  event.Subscribe([&](int n) {
    calls.push_back(n);
    event.Subscribe([&calls](int m) { calls.push_back(100 + m); });
  });
  event.Raise(1);
  EXPECT_EQ(calls, (std::vector<int>{1}));
  event.Raise(2);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 102}));
}

TEST(EventTest, ReentrantRaiseSeesTheListAsItStandsThen) {
  Event<int> event;
  std::vector<std::string> calls;
  Subscription last;
  event.Subscribe([&](int depth) {
    calls.push_back("a" + std::to_string(depth));
    if (depth == 0) event.Raise(1);
  });
  event.Subscribe([&](int depth) {
    calls.push_back("b" + std::to_string(depth));
    if (depth == 1) last.Unsubscribe();
  });
  last = event.Subscribe([&](int depth) { calls.push_back("c" + std::to_string(depth)); });
  event.Raise(0);
  // The inner raise removed c before the outer one reached it.
  EXPECT_EQ(calls, (std::vector<std::string>{"a0", "a1", "b1", "b0"}));
  EXPECT_EQ(event.Count(), 2u);
}

TEST(EventTest, HandlersMayRemoveThemselvesClearTheEventOrDestroyIt) {
  auto event = std::make_unique<Event<>>();
  int calls = 0;
  Subscription self;
  self = event->Subscribe([&] {
    ++calls;
    self.Unsubscribe();
  });
  event->Raise();
  event->Raise();
  EXPECT_EQ(calls, 1);

  event->Subscribe([&] { event->Clear(); });
  event->Subscribe([&] { ++calls; });
  event->Raise();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(event->Count(), 0u);

  std::string captured = "kept alive while running";
  event->Subscribe([&, captured] {
    event.reset();
    calls += static_cast<int>(captured.size());
  });
  event->Subscribe([&] { ++calls; });
  Subscription orphan = event->Subscribe([] {});
  event->Raise();
  EXPECT_EQ(calls, 1 + static_cast<int>(captured.size()) + 1);
  EXPECT_FALSE(orphan.IsConnected());
  EXPECT_FALSE(orphan.Unsubscribe());
}

TEST(EventTest, ScopedSubscriptionUnsubscribesWhenItGoes) {
  Event<> event;
  int calls = 0;
  {
    ScopedSubscription scoped = event.Subscribe([&] { ++calls; });
    ScopedSubscription moved = std::move(scoped);
    EXPECT_FALSE(scoped.IsConnected());
    event.Raise();
    EXPECT_EQ(calls, 1);
  }
  event.Raise();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(event.Count(), 0u);

  ScopedSubscription reassigned = event.Subscribe([&] { calls += 10; });
  reassigned = event.Subscribe([&] { calls += 100; });
  event.Raise();
  EXPECT_EQ(calls, 101);

  Subscription released = ScopedSubscription(event.Subscribe([] {})).Release();
  EXPECT_TRUE(released.IsConnected());

  auto shortLived = std::make_unique<Event<>>();
  ScopedSubscription outliving = shortLived->Subscribe([] {});
  shortLived.reset();
  EXPECT_FALSE(outliving.IsConnected());
}

TEST(EventTest, AHandlerThatThrowsLeavesTheEventUsable) {
  Event<> event;
  int calls = 0;
  Subscription removed;
  event.Subscribe([&] {
    removed.Unsubscribe();
    throw std::runtime_error("handler failed");
  });
  removed = event.Subscribe([&] { ++calls; });
  EXPECT_THROW(event.Raise(), std::runtime_error);
  EXPECT_EQ(event.Count(), 1u) << "removals during the failed raise must still be swept";
  event.Subscribe([&] { ++calls; });
  EXPECT_THROW(event.Raise(), std::runtime_error);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace wf
