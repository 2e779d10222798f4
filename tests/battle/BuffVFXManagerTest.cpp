/*
 * Plays buff effects queued on one actor and follows them by stepping the clock and reading the
 * queue's length and isPlaying. Each test starts with a fresh actor, and only buffID is set on an
 * effect, which is enough to tell which one stands at the front.
 */
#include "battle/BuffVFXManager.h"

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "tests/support/HeadlessTest.h"

namespace {

class BuffVFXManagerTest : public wf::test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    object = wf::GameObject::Create("Actor");
    effects = object->AddComponent<BuffVFXManager>();
  }

  static BuffEffect Effect(int id) {
    BuffEffect effect;
    effect.buffID = id;
    return effect;
  }

  wf::GameObject* object = nullptr;
  BuffVFXManager* effects = nullptr;
};

TEST_F(BuffVFXManagerTest, QueuedEffectsPlayOneAfterAnother) {
  effects->AddBuffEffect(Effect(1));
  effects->AddBuffEffect(Effect(2));
  EXPECT_TRUE(effects->isPlaying);
  AdvanceSeconds(0.15f);
  EXPECT_EQ(effects->effectQueue.size(), 2u);
  // The first plays at 0.2 s and holds the queue for its second.
  AdvanceSeconds(0.1f);
  ASSERT_EQ(effects->effectQueue.size(), 1u);
  EXPECT_EQ(effects->effectQueue.front().buffID, 2);
  // This makes 1.1 s since the start, when the second effect must still be waiting; by 1.2 s it
  // has left the queue.
  AdvanceSeconds(0.85f);
  EXPECT_EQ(effects->effectQueue.size(), 1u);
  AdvanceSeconds(0.1f);
  EXPECT_TRUE(effects->effectQueue.empty());
  AdvanceSeconds(1.0f);
  EXPECT_FALSE(effects->isPlaying);
}

TEST_F(BuffVFXManagerTest, AStoppedRoutineLeavesTheRestForTheNextRequest) {
  effects->AddBuffEffect(Effect(1));
  effects->AddBuffEffect(Effect(2));
  AdvanceSeconds(0.25f);
  // Back to the pool while playing.
  object->SetActive(false);
  EXPECT_FALSE(effects->isPlaying);
  object->SetActive(true);
  // Effect 2 is still queued ahead of 3, so this request starts play again with 2, and 0.25 s
  // later 3 is at the front.
  effects->AddBuffEffect(Effect(3));
  EXPECT_TRUE(effects->isPlaying);
  AdvanceSeconds(0.25f);
  ASSERT_EQ(effects->effectQueue.size(), 1u);
  EXPECT_EQ(effects->effectQueue.front().buffID, 3);
}

}  // namespace
