#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "board/MainGame.h"
#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "presentation/UIManager.h"
#include "tests/screens/ScreenFixture.h"

namespace wf::test {
namespace {

// The screens are played without drawing and drawn once when they have settled: offscreen
// frames are slow in sanitizer builds.
class ScreenshotTest : public ScreenFixture, public ::testing::WithParamInterface<int> {
 protected:
  ScreenshotTest() { shippedContent = true; }

  void SetUp() override {
    ScreenFixture::SetUp();
    root->languageManager->SetLanguageId(GetParam());
  }

  // Keeps the picture in the temporary folder for a look and checks it is not one flat colour.
  void Shoot(const std::string& name) {
    UseOffscreenRenderer();
    StepFrames(1);
    const std::string language = GetParam() == 0 ? "zh" : "en";
    ASSERT_TRUE(SaveScreenshot(std::filesystem::temp_directory_path() / ("wf_" + name + "_" + language + ".png")));
    const std::shared_ptr<Texture> frame = Renderer::Instance().CaptureFrame();
    ASSERT_TRUE(frame);
    int differing = 0;
    const Color corner = frame->GetPixel(4, 4);
    for (int y = 20; y < 1080; y += 97) {
      for (int x = 20; x < 1920; x += 101) {
        const Color c = frame->GetPixel(x, y);
        if (std::abs(c.r - corner.r) + std::abs(c.g - corner.g) + std::abs(c.b - corner.b) > 0.1f) ++differing;
      }
    }
    EXPECT_GT(differing, 20) << name << " looks blank";
  }
};

TEST_P(ScreenshotTest, MainMenu) {
  AdvanceSeconds(1.5f);
  Shoot("menu");
}

TEST_P(ScreenshotTest, PassiveOffer) {
  OpenView(View::GameMenu)->Close();
  ui->CreatePopupView(View::CreateCharacter);
  AdvanceSeconds(1.0f);
  Shoot("offer");
}

TEST_P(ScreenshotTest, GameOver) {
  GameObject* boardObject = GameObject::CreateUI("Board", ui->battleParent);
  MainGame* board = boardObject->AddComponent<MainGame>();
  board->OnCreate();
  board->SetDay(6);
  board->SetGameTime(75.0f);
  ui->CreatePopupView(View::GameOver, {1.0f, 1});
  AdvanceSeconds(1.5f);
  Shoot("gameover");
  MainGame::Instance = nullptr;
}

TEST_P(ScreenshotTest, Settings) {
  ui->CreatePopupView(View::GameSetting);
  AdvanceSeconds(0.5f);
  Shoot("settings");
}

TEST_P(ScreenshotTest, LanguagePicker) {
  ui->CreatePopupView(View::SelectLanguage, {std::any{}, std::vector<float>{0, 1}, std::string("Language")});
  AdvanceSeconds(0.5f);
  Shoot("language");
}

TEST_P(ScreenshotTest, Nickname) {
  ui->CreatePopupView(View::NameChange);
  AdvanceSeconds(0.5f);
  Shoot("nickname");
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenshotTest, ::testing::Values(0, 1));

}  // namespace
}  // namespace wf::test
