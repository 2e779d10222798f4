// The program's own scene: the effect layer sits on the interface and every shipped effect
// template is registered by the time the main menu shows.
#include <gtest/gtest.h>

#include "app/GameSceneBuilder.h"
#include "core/GameManager.h"
#include "presentation/EffectManager.h"
#include "presentation/UIManager.h"
#include "presentation/VFXType.h"
#include "tests/support/HeadlessTest.h"

namespace wf::test {
namespace {

using EffectsStartUpTest = HeadlessTest;

TEST_F(EffectsStartUpTest, TheStartUpLoadsEveryEffectTemplate) {
  ASSERT_TRUE(UseShippedCatalog());
  GameManager* root = GameSceneBuilder::Build(GameManager::version);
  ASSERT_NE(root->effectManager, nullptr);
  EXPECT_EQ(EffectManager::Instance, root->effectManager);
  StepFrames(30);
  EXPECT_EQ(root->effectManager->vfxPfbDic.size(), static_cast<std::size_t>(kVFXTypeCount));
  EXPECT_EQ(root->effectManager->GetGameObject()->GetParent(), root->uIManager->GetGameObject());
  EXPECT_FALSE(Logged("找不到VFX"));
}

}  // namespace
}  // namespace wf::test
