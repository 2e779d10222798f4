/*
 * Checks single tweens: interpolation, easing, delay, loops, time scale, and ending them by time,
 * Kill or Complete. A tween reads its start through a getter, writes through a setter and is found
 * by its target address. Tests advance the manager with Step, eight steps of 0.125 s to the
 * second, and read the counters kept in Value. The later tests change the set of tweens from
 * inside callbacks, where the order of creation decides who still moves in that update.
 */
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "platform/tween/TweenManager.h"

namespace wf {
namespace {

// A float with a tween on it; its address is the target.
struct Value {
  float v = 0.0f;
  // Counts writes made through the tween's setter. Tests that assign v directly leave it alone, so
  // it shows whether a tween touched the value.
  int sets = 0;
  int updates = 0;
  int completes = 0;

  void Set(float x) {
    v = x;
    ++sets;
  }
  // The callbacks hold this object's address, so a Value must not move or die while its tween can
  // still run. A later OnUpdate or OnComplete replaces the one set here, and a test that does so
  // must count for itself.
  Tween To(float end, float duration) {
    return Tween::To(this, [this] { return v; }, [this](float x) { Set(x); }, end, duration)
        .OnUpdate([this] { ++updates; })
        .OnComplete([this] { ++completes; });
  }
};

using TweenTest = TweenFixture;

TEST_F(TweenTest, EveryValueKindReachesItsEndExactly) {
  float f = 0.1f;
  Vec2 v2{1, 2};
  Vec3 v3{1, 2, 3};
  Color c{0, 0, 0, 0};
  Tween::To(&f, [&] { return f; }, [&](float x) { f = x; }, 0.7f, 1.0f).SetEase(Ease::Linear);
  Tween::To(&v2, [&] { return v2; }, [&](Vec2 x) { v2 = x; }, Vec2{3, -2}, 1.0f).SetEase(Ease::Linear);
  Tween::To(&v3, [&] { return v3; }, [&](Vec3 x) { v3 = x; }, Vec3{-1, 0, 7}, 1.0f).SetEase(Ease::Linear);
  Tween::To(&c, [&] { return c; }, [&](Color x) { c = x; }, Color{1, 0.5f, 0.25f, 1}, 1.0f).SetEase(Ease::Linear);
  Step(4);
  // Halfway from 0.1 to 0.7, with a tolerance because neither number is exact in binary. The final
  // checks use plain equality, so rounding may not leave a value just beside its end.
  EXPECT_NEAR(f, 0.4f, 1e-6f);
  EXPECT_EQ(v2, (Vec2{2, 0}));
  EXPECT_EQ(v3, (Vec3{0, 1, 5}));
  EXPECT_EQ(c, (Color{0.5f, 0.25f, 0.125f, 0.5f}));
  Step(4);
  EXPECT_EQ(f, 0.7f);
  EXPECT_EQ(v2, (Vec2{3, -2}));
  EXPECT_EQ(v3, (Vec3{-1, 0, 7}));
  EXPECT_EQ(c, (Color{1, 0.5f, 0.25f, 1}));
  EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  Value value;
  const Tween tween = value.To(1.0f, 1.0f);
  EXPECT_EQ(tween.GetEase(), Ease::OutQuad);
  Step(4);
  // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75; a linear ease would give 0.5.
  EXPECT_FLOAT_EQ(value.v, 0.75f);
}

TEST_F(TweenTest, FadeChangesOnlyAlphaAndKeepsColourChangesMadeMeanwhile) {
  Color color{1, 0, 0, 1};
  Tween::Fade(&color, [&] { return color; }, [&](Color x) { color = x; }, 0.0f, 1.0f).SetEase(Ease::Linear);
  Step(4);
  EXPECT_EQ(color, (Color{1, 0, 0, 0.5f}));
  // Changed between two steps. A fade that wrote back a colour remembered from its start would
  // turn green off again.
  color.g = 1.0f;
  Step(4);
  EXPECT_EQ(color, (Color{1, 1, 0, 0}));
}

TEST_F(TweenTest, DelayWaitsAndReadsTheStartValueWhenItEnds) {
  Value value;
  value.To(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  Step(3);
  EXPECT_EQ(value.sets, 0);
  value.v = 6.0f;  // changed during the delay: the tween starts from here
  // The fourth step reaches 0.5 s exactly. The delay ends there and no time is left over, so the
  // value is still 6.
  Step(1);
  EXPECT_EQ(value.v, 6.0f);
  Step(4);
  // Halfway from 6 to 10. A start value read at creation would have been 0 and given 5.
  EXPECT_FLOAT_EQ(value.v, 8.0f);
  Step(4);
  EXPECT_EQ(value.v, 10.0f);
  EXPECT_EQ(value.completes, 1);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
  struct Case {
    int loops;
    LoopType type;
    std::vector<float> expected;  // after each second-long pair of half steps
  };
  // A loop boundary belongs to the next loop: Restart reads 0 after the first second, not 1. The
  // last loop has no successor, so it stays at its end. A count of -1 never ends.
  const std::vector<Case> cases = {
      {2, LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f, 1.0f}},
      {2, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}},
      {3, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f}},
      {-1, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f, 0.0f}},
  };
  for (const Case& c : cases) {
    Value value;
    const Tween tween = value.To(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      Step(4);
      EXPECT_FLOAT_EQ(value.v, c.expected[i]) << "loops " << c.loops << " half second " << i + 1;
    }
    const bool finite = c.loops > 0;
    EXPECT_EQ(value.completes, finite ? 1 : 0) << "loops " << c.loops;
    EXPECT_EQ(tween.IsActive(), !finite) << "loops " << c.loops;
    // The endless tween has to go before value leaves scope, since its callbacks point into it.
    TweenManager::Instance().KillAll();
  }
}

TEST_F(TweenTest, UpdateFiresOnEveryStepAndCompleteOnceAtTheEnd) {
  Value value;
  value.To(1.0f, 1.0f);
  Step(7);
  EXPECT_EQ(value.updates, 7);
  EXPECT_EQ(value.completes, 0);
  Step(5);
  // The tween ends on step 8; the four steps after that must change no counter.
  EXPECT_EQ(value.updates, 8);
  EXPECT_EQ(value.completes, 1);
  EXPECT_EQ(value.sets, 8);
}

TEST_F(TweenTest, FloatStepsReachDecimalDurations) {
  Value value;
  value.To(1.0f, 0.3f);
  // 0.1 and 0.3 have no exact binary form, yet the third step must count as the end without
  // needing a fourth.
  Step(3, 0.1f);
  EXPECT_EQ(value.completes, 1);
  EXPECT_EQ(value.v, 1.0f);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstUpdate) {
  Value value;
  value.To(5.0f, 0.0f);
  EXPECT_EQ(value.sets, 0);
  // Even an update of no time finishes a tween of no duration, though creating it wrote nothing.
  TweenManager::Instance().Update(0.0f, 0.0f);
  EXPECT_EQ(value.v, 5.0f);
  EXPECT_EQ(value.completes, 1);
}

TEST_F(TweenTest, IgnoringTheTimeScaleUsesUnscaledTime) {
  Value scaled, unscaled;
  scaled.To(1.0f, 1.0f).SetEase(Ease::Linear);
  unscaled.To(1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
  // Scaled time stands still, as in a paused game, while unscaled time runs on to 0.5 s.
  for (int i = 0; i < 4; ++i) TweenManager::Instance().Update(0.0f, 0.125f);
  EXPECT_EQ(scaled.v, 0.0f);
  EXPECT_FLOAT_EQ(unscaled.v, 0.5f);
}

TEST_F(TweenTest, KillByTargetWithAndWithoutCompletion) {
  struct Case {
    bool complete;
    float expectedValue;
    int expectedCompletes;
  };
  for (const Case& c : {Case{false, 0.5f, 0}, Case{true, 1.0f, 1}}) {
    Value value, other;
    value.To(1.0f, 1.0f).SetEase(Ease::Linear);
    // A second tween on the same target, still in its delay. Kill must find and count it too, and
    // completing fires both OnComplete callbacks.
    value.To(1.0f, 2.0f).SetEase(Ease::Linear).SetDelay(5.0f);
    other.To(1.0f, 1.0f).SetEase(Ease::Linear);
    Step(4);
    EXPECT_EQ(TweenManager::Instance().Kill(&value, c.complete), 2);
    EXPECT_FALSE(TweenManager::Instance().IsTweening(&value));
    EXPECT_EQ(value.v, c.expectedValue);
    EXPECT_EQ(value.completes, 2 * c.expectedCompletes);
    const int sets = value.sets;
    Step(20);
    EXPECT_EQ(value.sets, sets) << "a killed tween was touched again";
    EXPECT_EQ(value.completes, 2 * c.expectedCompletes);
    EXPECT_EQ(other.completes, 1);
  }
  // A null target matches nothing.
  EXPECT_EQ(TweenManager::Instance().Kill(nullptr), 0);
}

TEST_F(TweenTest, HandlesStaySafeAfterTheTweenEnds) {
  Value value;
  Tween tween = value.To(1.0f, 0.25f);
  Tween empty;
  EXPECT_TRUE(tween.IsActive());
  EXPECT_FALSE(empty.IsActive());
  Step(2);
  EXPECT_FALSE(tween.IsActive());
  tween.Kill(true);
  tween.Complete();
  // Setters on an ended tween must be ignored; if this callback were kept and fired, the test
  // would fail.
  tween.SetEase(Ease::InBack).SetDelay(1.0f).OnComplete([] { FAIL(); });
  empty.Kill();
  empty.SetLoops(3).OnUpdate([] {});
  Step(4);
  EXPECT_EQ(value.completes, 1);
  EXPECT_EQ(tween.Target(), nullptr);
}

TEST_F(TweenTest, CompleteJumpsToTheEndOnce) {
  Value value, endless;
  // Three yoyo loops finish on a forward run, so completing lands on 4 and not on the start.
  Tween tween = value.To(4.0f, 1.0f).SetLoops(3, LoopType::Yoyo);
  Tween loop = endless.To(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  Step(10);
  tween.Complete();
  loop.Complete();
  EXPECT_EQ(value.v, 4.0f);
  EXPECT_EQ(value.completes, 1);
  // The endless tween was in its second (backward) loop: that loop's end is the start value.
  EXPECT_EQ(endless.v, 0.0f);
  EXPECT_EQ(endless.completes, 1);
  tween.Complete();
  EXPECT_EQ(value.completes, 1);
}

TEST_F(TweenTest, CompleteFromItsOwnUpdateFiresOnCompleteOnce) {
  Value value;
  Tween tween = value.To(2.0f, 1.0f);
  tween.OnUpdate([&] {
    ++value.updates;
    // Ends the tween while its own update is still running; that update must not complete it
    // again.
    tween.Complete();
  });
  Step(1);
  EXPECT_EQ(value.v, 2.0f);
  EXPECT_EQ(value.completes, 1);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillingFromCallbacksStopsTheVictimAtOnce) {
  Value killer, victim, self;
  victim.To(1.0f, 1.0f);
  killer.To(1.0f, 1.0f).OnUpdate([&] { TweenManager::Instance().Kill(&victim); });
  // Its duration equals one step, so this same update would also complete it if the kill were not
  // respected.
  Tween selfKiller = self.To(1.0f, 0.125f);
  selfKiller.OnUpdate([&] { selfKiller.Kill(); });
  Step(1);
  // The victim was created first, so it moved once before the killer ran.
  EXPECT_EQ(victim.sets, 1);
  EXPECT_EQ(self.sets, 1);
  EXPECT_EQ(self.completes, 0) << "a tween killed in its own update must not complete";
  Step(3);
  EXPECT_EQ(victim.sets, 1);

  Value later;
  // Created before the tween that calls KillAll, so it may still move in this update; the one
  // created after it may not.
  later.To(1.0f, 1.0f);
  Value first;
  first.To(1.0f, 1.0f).OnUpdate([&] { TweenManager::Instance().KillAll(); });
  Value blocked;
  blocked.To(1.0f, 1.0f);
  Step(1);
  EXPECT_EQ(blocked.sets, 0) << "tweens after the KillAll in the same update must not move";
  EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(TweenTest, TweensCreatedInCallbacksStartOnTheNextUpdate) {
  std::vector<std::unique_ptr<Value>> spawned;
  std::vector<std::unique_ptr<Value>> parents;
  for (int i = 0; i < 50; ++i) {
    parents.push_back(std::make_unique<Value>());
    parents.back()->To(1.0f, 0.125f).OnComplete([&spawned] {
      // Enough new tweens to make the manager's lists grow while they are walked.
      for (int k = 0; k < 10; ++k) {
        // Held by pointer, because growing the vector would otherwise move values whose addresses
        // the tweens keep.
        spawned.push_back(std::make_unique<Value>());
        spawned.back()->To(1.0f, 0.25f);
      }
    });
  }
  Step(1);
  ASSERT_EQ(spawned.size(), 500u);
  // Nothing created during the update may move within it.
  for (const auto& value : spawned) EXPECT_EQ(value->sets, 0);
  EXPECT_EQ(TweenManager::Instance().ActiveCount(), 500);
  Step(2);
  for (const auto& value : spawned) EXPECT_EQ(value->completes, 1);
}

TEST_F(TweenTest, KillWithCompletionWhoseCallbackKillsAnother) {
  Value a, b;
  a.To(1.0f, 1.0f).OnComplete([&] {
    ++a.completes;
    TweenManager::Instance().Kill(&b);
  });
  b.To(1.0f, 1.0f);
  // Completing a runs its callback, which kills b. b is then neither completed nor counted, so the
  // result is 1.
  EXPECT_EQ(TweenManager::Instance().KillAll(true), 1);
  EXPECT_EQ(a.v, 1.0f);
  EXPECT_EQ(a.completes, 1);
  EXPECT_EQ(b.completes, 0);
  EXPECT_EQ(b.sets, 0);
}

}  // namespace
}  // namespace wf
