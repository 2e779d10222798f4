/*
 * Checks that an Animator plays named clips on a card and leaves the card in the right pose
 * afterwards. The fixture builds an image with a resting scale of 0.35 and a flip clip; tests fire
 * triggers, run frames of 0.01 s and read the transform or alpha. Clip values apply relative to
 * the resting pose. A clip that runs out keeps its last values, while stopping or disabling the
 * animator puts animated properties back.
 */
#include <gtest/gtest.h>

#include "platform/render/CanvasGroup.h"
#include "platform/render/Image.h"
#include "platform/ui/Animator.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace wf::test {
namespace {

// The card's flip: squeezed to nothing and back, 0.1 s each way.
AnimationClip Flip() {
  // The last two numbers of a track are its duration and its start time, so the second track takes
  // over at 0.1 s, where the first ends.
  AnimationClip clip;
  clip.tracks.push_back({AnimatedProperty::ScaleX, 1.0f, 0.0f, 0.1f, 0.0f, Ease::Linear});
  clip.tracks.push_back({AnimatedProperty::ScaleX, 0.0f, 1.0f, 0.1f, 0.1f, Ease::Linear});
  return clip;
}

class AnimatorTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    card = MakeImage(canvas, "Card", {0, 0}, {300, 400});
    // A resting scale other than 1 exposes a clip that writes its values without regard to the
    // rest pose.
    card->GetTransform()->SetLocalScale({0.35f, 0.35f, 1.0f});
    animator = card->AddComponent<Animator>();
    animator->AddClip("flip", Flip());
  }
  float ScaleX() const { return card->GetTransform()->GetLocalScale().x; }
  static void Seconds(float seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame, so a product just below a whole
    // number does not lose one.
    for (int i = 0; i < static_cast<int>(seconds * 100.0f + 0.5f); ++i) Frame(0.01f);
  }

  GameObject* card = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerPlaysTheClipRelativeToTheRestPose) {
  animator->SetTrigger("flip");
  EXPECT_TRUE(animator->IsPlaying());
  EXPECT_EQ(animator->GetCurrentClip(), "flip");
  Seconds(0.05f);
  // Half of the resting scale: 0.5 * 0.35 = 0.175. It is the same at 0.15 s, halfway back up.
  EXPECT_NEAR(ScaleX(), 0.175f, 1e-3f);
  Seconds(0.1f);
  EXPECT_NEAR(ScaleX(), 0.175f, 1e-3f);
  Seconds(0.1f);
  EXPECT_FLOAT_EQ(ScaleX(), 0.35f);
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_FLOAT_EQ(card->GetTransform()->GetLocalScale().y, 0.35f);
}

TEST_F(AnimatorTest, RetriggeringMidwayRestartsWithoutDrift) {
  animator->SetTrigger("flip");
  // The scale is now 0.3 * 0.35 = 0.105. Taking that as the new rest pose would shrink the card
  // with every interruption.
  Seconds(0.07f);
  animator->SetTrigger("flip");
  Seconds(0.05f);
  EXPECT_NEAR(ScaleX(), 0.175f, 1e-3f);
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(ScaleX(), 0.35f);

  // Motion the clip does not animate survives an interruption.
  animator->SetTrigger("flip");
  Seconds(0.05f);
  card->GetTransform()->SetLocalPosition({120, 40, 0});
  animator->Stop();
  // Stop restores the scale the clip was animating but must not undo the position set meanwhile.
  EXPECT_FLOAT_EQ(ScaleX(), 0.35f);
  EXPECT_EQ(card->GetTransform()->GetLocalPosition(), Vec3(120, 40, 0));
}

TEST_F(AnimatorTest, DisabledAnimatorIgnoresTriggersAndDefaultClipFollowsTheFlag) {
  animator->SetTrigger("no such clip");
  EXPECT_FALSE(animator->IsPlaying());

  AnimationClip bob;
  bob.loop = true;
  bob.loopType = LoopType::Yoyo;
  bob.tracks.push_back({AnimatedProperty::PositionY, 0.0f, 10.0f, 0.5f, 0.0f, Ease::InOutSine});
  bob.tracks.push_back({AnimatedProperty::Alpha, 1.0f, 0.5f, 0.5f, 0.0f, Ease::Linear});
  animator->AddClip("idle", bob);
  // While disabled, neither the new default clip nor a trigger may start anything.
  animator->SetEnabled(false);
  animator->SetDefaultClip("idle");
  animator->SetTrigger("flip");
  Seconds(0.3f);
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_FLOAT_EQ(ScaleX(), 0.35f);

  animator->SetEnabled(true);
  EXPECT_EQ(animator->GetCurrentClip(), "idle");
  // At 0.5 s a pass, 1.25 s is the middle of the third, forward pass: position 5 and alpha 0.75.
  Seconds(1.25f);
  EXPECT_TRUE(animator->IsPlaying());
  EXPECT_NEAR(card->GetTransform()->GetLocalPosition().y, 5.0f, 0.1f);
  EXPECT_NEAR(card->GetComponent<Image>()->color.a, 0.75f, 0.02f);

  animator->SetEnabled(false);
  EXPECT_EQ(card->GetTransform()->GetLocalPosition().y, 0.0f);
  EXPECT_EQ(card->GetComponent<Image>()->color.a, 1.0f);
}

TEST_F(AnimatorTest, AlphaGoesToTheCanvasGroupWhenThereIsOne) {
  CanvasGroup* group = card->AddComponent<CanvasGroup>();
  AnimationClip fade;
  fade.tracks.push_back({AnimatedProperty::Alpha, 1.0f, 0.0f, 0.2f, 0.0f, Ease::Linear});
  animator->AddClip("fade", fade);
  animator->SetTrigger("fade");
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  // The group takes the fade alone; fading the image as well would apply it twice.
  EXPECT_EQ(card->GetComponent<Image>()->color.a, 1.0f);
  // A clip that ended by itself stays at its end.
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
}

}  // namespace
}  // namespace wf::test
