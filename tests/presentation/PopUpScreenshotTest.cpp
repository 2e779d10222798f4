#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Text.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "presentation/UIManager.h"
#include "presentation/Warning.h"
#include "tests/presentation/PopUpFixture.h"

namespace wf::test {
namespace {

class PopUpScreenshotTest : public PopUpFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    PopUpFixture::SetUp();
    UseOffscreenRenderer();
    UseShippedAssets({"UI/Panel.png", "UI/PanelHeader.png", "UI/Divider.png", "UI/ButtonGold.png",
                      "UI/ButtonDark.png", "UI/Toast.png"});
    LoadViews();
  }
};

// The dialog over a board-coloured backdrop, three toasts and the tooltip with its glossary, in
// each fixture language; the pictures are kept in the temporary folder for a look.
TEST_P(PopUpScreenshotTest, DialogToastsAndTooltipDraw) {
  const int language = GetParam();
  root->languageManager->SetLanguageId(language);
  GameObject* board = GameObject::CreateUI("Board", ui->battleParent);
  board->GetRectTransform()->SetSize({1920, 1080});
  board->AddComponent<Image>()->color = Color::FromRgb(0x5b6b4a);

  const bool zh = language == 0;
  ASSERT_NE(Open(View::Warning, {std::string(zh ? "当前进度将会丢失，确定要返回主菜单吗？"
                                                  : "Your progress will be lost. Return to the main menu?")}),
            nullptr);
  // The start-up's own toast ("找不到UI": this catalog has no main menu) is not part of the picture.
  for (GameObject* toast : Toasts()) ui->remindBoardPool.Put(toast);
  ui->CreateRemindBoard(0, "");
  ui->CreateRemindBoard(1, "");
  ui->CreateRemindBoard(2, "3");
  // Skill texts reach the tooltip with their buff tokens already turned into links.
  ui->CreateAffixDes(zh ? "<#43536c><size=120%>烈焰斩</size></color>\n对目标造成120%伤害并附加"
                          "<link=buff_1><u><color=#c0392b>灼烧</color></u></link>，对燃烧的目标附加"
                          "<link=buff_5><u><color=#c0392b>眩晕</color></u></link>。"
                        : "<#43536c><size=120%>Flame Slash</size></color>\nDeals 120% damage and applies "
                          "<link=buff_1><u><color=#c0392b>Burn</color></u></link>; a burning target is also "
                          "<link=buff_5><u><color=#c0392b>Stunned</color></u></link>.",
                     {620, 330});
  StepFrames(26);

  const std::filesystem::path shot =
      std::filesystem::temp_directory_path() / ("wf_presentation_" + std::string(zh ? "zh" : "en") + ".png");
  ASSERT_TRUE(SaveScreenshot(shot));
  const std::shared_ptr<Texture> frame = Renderer::Instance().CaptureFrame();
  ASSERT_TRUE(frame);
  // The veil darkens the board; the dialog's face is darker still, its confirm button gold.
  const Color veiled = frame->GetPixel(100, 100);
  EXPECT_LT(veiled.g, 0.3f);
  const Color confirm = frame->GetPixel(960 + 165 - 110, 540 + 146);
  EXPECT_GT(confirm.r, 0.8f);
  EXPECT_GT(confirm.g, 0.55f);

  // Each part where it stands: the dialog's texts, the toasts one under the other, oldest on
  // top, and the whole tooltip over the dialog.
  auto* dialog = FindObject("Warning") != nullptr ? FindObject("Warning")->GetComponent<Warning>() : nullptr;
  ASSERT_NE(dialog, nullptr);
  const std::vector<GameObject*> toasts = Toasts();
  ASSERT_EQ(toasts.size(), 3u);
  GameObject* tooltip = GameObject::FindWithTag(UIManager::kAffixDesTag);
  ASSERT_NE(tooltip, nullptr);
  std::vector<GameObject*> parts{dialog->title->GetGameObject(), dialog->content->GetGameObject(),
                                 dialog->determineTt->GetGameObject(), dialog->cancelTt->GetGameObject(), tooltip};
  parts.insert(parts.end(), toasts.begin(), toasts.end());
  const std::vector<std::optional<DrawnArea>> drawn = DrawnAreas(parts);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(parts[i]->GetName());
    EXPECT_TRUE(DrawnOver(drawn[i], DesignRect(*parts[i]), 4.0f, 0.1f));
  }
  ASSERT_TRUE(drawn[2] && drawn[3]);
  EXPECT_GT(drawn[2]->box.Center().x, drawn[3]->box.Center().x) << "confirm stands right of cancel";
  const Rect tip = DesignRect(*tooltip);
  EXPECT_TRUE(DrawnOver(drawn[4], tip, 12.0f, 0.95f));
  ASSERT_TRUE(drawn[4]);
  EXPECT_GT(drawn[4]->pixels, 0.9f * tip.width * tip.height) << "part of the tooltip is hidden";
  EXPECT_TRUE(Rect(-960, -540, 1920, 1080).Contains(tip.Min()) && Rect(-960, -540, 1920, 1080).Contains(tip.Max()));
  for (std::size_t i = 0; i < toasts.size(); ++i) {
    SCOPED_TRACE(i);
    const std::optional<DrawnArea>& toast = drawn[5 + i];
    // A toast's own rectangle is its slot in the stack; its plate is what shows.
    GameObject* plate = toasts[i]->FindChild("Plate");
    ASSERT_NE(plate, nullptr);
    EXPECT_TRUE(DrawnOver(toast, DesignRect(*plate), 12.0f, 0.9f));
    if (i > 0 && toast && drawn[4 + i]) {
      EXPECT_LT(toast->box.YMax(), drawn[4 + i]->box.YMin() + 1.0f) << "a toast is not under the one before";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, PopUpScreenshotTest, ::testing::Values(0, 1));

}  // namespace
}  // namespace wf::test
