/*
 * Checks how a Sequence places tweens, callbacks, intervals and other sequences on one timeline,
 * and how it loops, nests, completes and dies. Each test builds a sequence, advances TweenManager
 * through Frames and compares values or a log of "name@frame" entries. A frame is 0.125 s unless a
 * test says otherwise, so an instant divided by 0.125 gives the frame where it must show up. The
 * log proves both the order and the timing of callbacks.
 */
#include "platform/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "platform/services/Log.h"
#include "platform/tween/TweenManager.h"

namespace wf {
namespace {

// Adds a frame counter, a callback log and a list of captured warnings to the tween fixture.
// GoogleTest builds a new object for each test, so all three start out empty.
class SequenceTest : public TweenFixture {
 protected:
  void SetUp() override {
    TweenFixture::SetUp();
    Log::SetStderrEnabled(false);
    // The line arrives as a view, so it is copied into a string that can outlive the call.
    Log::SetSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
  }
  void TearDown() override {
    // The sink captures this fixture, so it has to be removed before the fixture is destroyed.
    Log::SetSink(nullptr);
    Log::SetStderrEnabled(true);
    TweenFixture::TearDown();
  }

  // Steps and counts frames, so that callbacks can log the frame they ran in.
  void Frames(int n, float dt = 0.125f) {
    for (int i = 0; i < n; ++i) {
      // Counted before the update, so callbacks in the first update log frame 1.
      ++frame;
      TweenManager::Instance().Update(dt, dt);
    }
  }
  // Copies the name but reads the frame when the callback runs, not when the note is made.
  std::function<void()> Note(const std::string& name) {
    return [this, name] { log.push_back(name + "@" + std::to_string(frame)); };
  }
  // The tween refers to value rather than copying it, so the float must outlive every step the
  // tween takes. The linear ease keeps expected values simple: half the time is half the way.
  Tween Move(float& value, float end, float duration, const std::string& name = "") {
    Tween tween = Tween::To(&value, [&value] { return value; }, [&value](float x) { value = x; }, end, duration)
                      .SetEase(Ease::Linear);
    if (!name.empty()) tween.OnComplete(Note(name));
    return tween;
  }

  int frame = 0;
  std::vector<std::string> log;
  std::vector<std::string> warnings;
};

TEST_F(SequenceTest, ItemsRunAtTheirTimes) {
  float a = 0, b = 0, c = 0;
  Sequence seq = Sequence::Create();
  seq.Append(Move(a, 1, 1, "a"))
      .AppendInterval(0.5f)
      .AppendCallback(Note("cb1.5"))
      .Append(Move(b, 1, 0.5f, "b"))
      .Join(Move(c, 1, 0.75f, "c"))
      .InsertCallback(0.75f, Note("cb0.75"))
      .InsertCallback(0.0f, Note("cb0"))
      .OnComplete(Note("seq"));
  // a fills 0 to 1 s, the interval reaches 1.5, b ends at 2.0, and c, joined to b's start at 1.5,
  // ends at 2.25. Join therefore extends the total when its item is the longer one.
  EXPECT_FLOAT_EQ(seq.Duration(), 2.25f);
  Frames(30);
  // Time 0 shows up in the first frame; 0.75 s is frame 6, 1.5 s is frame 12 and 2.25 s is frame
  // 18. The twelve spare frames show that nothing fires twice.
  const std::vector<std::string> expected = {"cb0@1", "cb0.75@6", "a@8", "cb1.5@12", "b@16", "c@18", "seq@18"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, 1.0f);
  EXPECT_EQ(c, 1.0f);
}

TEST_F(SequenceTest, OneLargeStepVisitsEveryInstantInOrder) {
  float a = 0, b = 0;
  float seenAtHalf = -1, seenAtEnd = -1;
  Sequence::Create()
      .Append(Move(a, 1, 1, "a"))
      .Append(Move(b, 1, 1, "b"))
      .InsertCallback(0.5f, [&] { seenAtHalf = a; })
      .InsertCallback(1.5f, [&] { seenAtEnd = b; })
      .AppendCallback(Note("end"));
  // One step of 10 s covers the whole two-second sequence. The callbacks must still see each tween
  // halfway, at 0.5, rather than already at its end.
  Frames(1, 10.0f);
  EXPECT_FLOAT_EQ(seenAtHalf, 0.5f);
  EXPECT_FLOAT_EQ(seenAtEnd, 0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"a@1", "b@1", "end@1"}));
}

TEST_F(SequenceTest, SameInstantFollowsTheOrderItemsWereAdded) {
  float x = 0;
  float seen = -1;
  Sequence::Create()
      .AppendCallback([&] { x = 5; })
      .Append(Move(x, 10, 1))
      .AppendCallback([&] { seen = x; })
      .Append(Move(x, 20, 1));
  Frames(4);
  // Half a second into 5 to 10 is 7.5. A start value read before the callback ran would be 0 and
  // give 5.
  EXPECT_FLOAT_EQ(x, 7.5f) << "the tween must start from the value the earlier callback set";
  Frames(4);
  EXPECT_EQ(seen, 10.0f);
  Frames(4);
  EXPECT_FLOAT_EQ(x, 15.0f) << "the second tween must start where the first ended";
  Frames(4);
  EXPECT_EQ(x, 20.0f);
}

TEST_F(SequenceTest, LoopsReplayOrRewind) {
  struct Case {
    LoopType type;
    float atHalfOfSecondLoop;
    float atEnd;
    int startCalls;
    int endCalls;
    int tweenCompletes;
  };
  // Yoyo comes back to time 0 and runs the start callback again. The end callback sits on the
  // turning point and runs once, and playing the tween backwards does not complete it a second
  // time.
  for (const Case& c : {Case{LoopType::Restart, 0.5f, 1.0f, 2, 2, 2}, Case{LoopType::Yoyo, 0.5f, 0.0f, 2, 1, 1}}) {
    float x = 0;
    int starts = 0, ends = 0, completes = 0, seqCompletes = 0;
    Sequence::Create()
        .AppendCallback([&] { ++starts; })
        .Append(Move(x, 1, 1).OnComplete([&] { ++completes; }))
        .AppendCallback([&] { ++ends; })
        .SetLoops(2, c.type)
        .OnComplete([&] { ++seqCompletes; });
    // Twelve frames are 1.5 s, the middle of the second loop, where both loop types pass through
    // 0.5.
    Frames(12);
    EXPECT_FLOAT_EQ(x, c.atHalfOfSecondLoop);
    Frames(8);
    EXPECT_EQ(x, c.atEnd);
    EXPECT_EQ(starts, c.startCalls);
    EXPECT_EQ(ends, c.endCalls);
    EXPECT_EQ(completes, c.tweenCompletes);
    EXPECT_EQ(seqCompletes, 1);
  }
}

TEST_F(SequenceTest, YoyoPlaysARestartingInnerSequenceBackwards) {
  float x = 0;
  Sequence inner = Sequence::Create();
  inner.Append(Move(x, 1, 1)).SetLoops(2, LoopType::Restart);
  Sequence::Create().Append(inner).SetLoops(2, LoopType::Yoyo);
  // Starts a quarter second in, so that samples taken every half second stay clear of the loop
  // boundaries.
  Frames(2);
  std::vector<float> seen;
  for (int i = 0; i < 8; ++i) {
    seen.push_back(x);
    Frames(4);
  }
  // The first four samples play the inner 0 to 1 run twice. The outer way back then reads the
  // inner times 1.75, 1.25, 0.75 and 0.25.
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.75f, 0.25f, 0.75f, 0.75f, 0.25f, 0.75f, 0.25f}));
  EXPECT_EQ(x, 0.0f);
}

TEST_F(SequenceTest, NestedSequencesKeepTheirOffsets) {
  float x = 0;
  Sequence inner = Sequence::Create();
  inner.Append(Move(x, 1, 1)).AppendCallback(Note("inner"));
  Sequence outer = Sequence::Create();
  outer.AppendInterval(0.5f).Append(inner).AppendCallback(Note("outer")).SetDelay(0.25f);
  Frames(8);
  // One second less the 0.25 delay and the 0.5 interval leaves 0.25 s of the inner tween.
  EXPECT_FLOAT_EQ(x, 0.25f);
  Frames(10);
  // Both callbacks fall on 0.25 + 0.5 + 1 = 1.75 s, which is frame 14, with the inner one first.
  EXPECT_EQ(log, (std::vector<std::string>{"inner@14", "outer@14"}));
  EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, RefusedItemsKeepPlayingOnTheirOwn) {
  float x = 0, y = 0;
  Tween started = Move(x, 1, 1, "started");
  Frames(1);
  Sequence seq = Sequence::Create();
  // Both are refused: a tween that has already played a frame, and the sequence itself.
  seq.Append(started).Append(seq);
  EXPECT_EQ(seq.Duration(), 0.0f);
  Sequence other = Sequence::Create();
  Tween taken = Move(y, 1, 0.5f);
  other.Append(taken);
  // A tween belongs to at most one sequence, so the second owner is refused.
  seq.Append(taken);
  EXPECT_EQ(seq.Duration(), 0.0f);
  Frames(1);
  // other has begun playing and takes no more items. The refused tween plays alone from frame 3
  // and ends at frame 10.
  other.Append(Move(y, 2, 1, "late"));
  EXPECT_EQ(other.Duration(), 0.5f);
  EXPECT_EQ(warnings.size(), 4u);
  Frames(8);
  EXPECT_EQ(log, (std::vector<std::string>{"started@8", "late@10"}));
}

TEST_F(SequenceTest, KillFromItsOwnCallbackStopsEverythingAfterIt) {
  float x = 0;
  Sequence seq = Sequence::Create();
  // The kill also silences a callback at the very same instant, not just items that come later.
  seq.AppendCallback([&] { seq.Kill(); }).AppendCallback(Note("same instant")).Append(Move(x, 1, 1, "tween"));
  Frames(10);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(x, 0.0f);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, KillByTheTargetOfAnInnerTweenEndsTheSequence) {
  for (bool complete : {false, true}) {
    log.clear();
    float a = 0, b = 0;
    Sequence seq = Sequence::Create();
    seq.Append(Move(a, 1, 1)).AppendCallback(Note("callback")).Append(Move(b, 1, 1)).OnComplete(Note("seq"));
    Frames(2);
    // b's turn begins at 1 s and only 0.25 s has passed, yet a waiting inner tween already counts
    // as tweening its target.
    EXPECT_TRUE(TweenManager::Instance().IsTweening(&b));
    EXPECT_EQ(TweenManager::Instance().Kill(&b, complete), 1);
    EXPECT_FALSE(seq.IsActive());
    Frames(20);
    EXPECT_EQ(b, complete ? 1.0f : 0.0f);
    // Completing plays the rest of the whole sequence, so the middle callback and the sequence's
    // own completion are both logged.
    EXPECT_EQ(log.size(), complete ? 2u : 0u);
  }
}

TEST_F(SequenceTest, CompleteRunsTheRestOnce) {
  float a = 0;
  int calls = 0, completes = 0;
  Sequence seq = Sequence::Create();
  seq.Append(Move(a, 1, 1))
      .AppendCallback([&] { ++calls; })
      .AppendInterval(1.0f)
      .AppendCallback([&] { ++calls; })
      .OnComplete([&] { ++completes; });
  Frames(4);
  // Runs both callbacks, including the one behind the interval; the second call finds nothing left
  // to do.
  seq.Complete();
  seq.Complete();
  Frames(20);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, CallbacksMayStartAndKillOtherTweens) {
  float a = 0, b = 0;
  std::vector<Tween> spawned;
  Sequence::Create()
      .AppendCallback([&] {
        for (int i = 0; i < 40; ++i) spawned.push_back(Move(b, 1, 0.25f));
        TweenManager::Instance().Kill(&a);
      })
      .AppendInterval(1.0f);
  // Created after the sequence and so updated after it, which lets the callback kill it before its
  // first move.
  Tween victim = Move(a, 1, 1);
  Frames(1);
  EXPECT_EQ(a, 0.0f) << "a tween created after the sequence and killed by it must not move";
  // Tweens started inside an update wait for the next one; their 0.25 s then takes exactly two
  // frames.
  EXPECT_EQ(b, 0.0f);
  Frames(2);
  EXPECT_EQ(b, 1.0f);
  for (const Tween& tween : spawned) EXPECT_FALSE(tween.IsActive());
}

}  // namespace
}  // namespace wf
