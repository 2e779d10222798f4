// The board and its cards drawn offscreen, in Chinese and in English, by day and by night. The
// pictures go to WF_SCREENSHOT_DIR when it is set (to look at them), else to the test's data
// folder; the checks find where the picture shows each card, label and bar.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/BusinessData.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Slider.h"
#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

class BoardRenderTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    UseOffscreenRenderer();
  }

  std::filesystem::path Shot(const std::string& name) const {
    const char* folder = std::getenv("WF_SCREENSHOT_DIR");
    return (folder != nullptr && *folder ? std::filesystem::path(folder) : DataFolder()) / name;
  }

  // A board that shows every part of a card: a stack, a crafting bar, a life bar, the shop's
  // goods and payment, a precious card, and a card held over stacks that would take it.
  void Furnish() {
    OpenBoard();
    CardBase* hero = FindRoot(kHero);
    hero->GetTransform()->SetLocalPosition({-560, 120, 0});
    FindRoot(kField)->GetTransform()->SetLocalPosition({-160, 170, 0});
    FindRoot(kStarter)->GetTransform()->SetLocalPosition({620, -200, 0});
    CardBase* shop = FindRoot(kShop);
    shop->GetTransform()->SetLocalPosition({620, 170, 0});
    BusinessData* goods = shop->GetBusinessData();
    goods->currIdx = 0;
    goods->payMoney = 2;
    shop->UpdateOtherInfo();

    const std::vector<CardBase*> work = Stack({kAction, kMaterial, kMaterialB}, {200, 200});
    work.back()->slider->GetGameObject()->SetActive(true);
    work.back()->slider->SetRange(0, 10);
    work.back()->slider->SetValue(6.5f);
    crafting = work.back();
    // Made before the firefly, so that only being taken up brings it over it.
    CardBase* held = Place(kBottle, {0, 0});
    CardBase* firefly = Place(kShortLived, {-160, -230});
    firefly->lifeSlider->SetValue(3.0f);
    Place(kEnemy, {200, -250});
    Place(kChest, {-560, -250});

    StepFrames(20);
    Press(Design(held));
    MoveTo(Design(held) + wf::Vec2(-180, -300));
    StepFrames(20);
  }

  wf::Color PixelAt(wf::Vec2 design) const {
    const std::shared_ptr<wf::Texture> frame = wf::Renderer::Instance().CaptureFrame();
    if (!frame) return {};
    const wf::Vec2 p = wf::Renderer::DesignToFrame(design);
    return frame->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }

  static float Brightness(wf::Color c) { return c.r + c.g + c.b; }

  // How full a bar is drawn: the width of its fill as the picture shows it, over the bar's width.
  static float DrawnFill(const std::optional<DrawnArea>& fill, const wf::Slider* bar) {
    return fill ? fill->box.width / DesignRect(*bar->GetGameObject()).width : 0.0f;
  }

  CardBase* crafting = nullptr;  // the top card of the furnished board's stack

  // What the furnished board must show, each part where it stands: the cards, the hero's name,
  // the day's label, the crafting bar two thirds full, the shop's payment bar and the card held
  // over the others.
  void ExpectTheFurnishedBoard() {
    // Still: the clock stands and every card has settled.
    board->SetIsPaused(true);
    StepFrames(30);
    CardBase* hero = FindRoot(kHero);
    CardBase* shop = FindRoot(kShop);
    CardBase* held = FindRoot(kBottle);
    std::vector<CardBase*> cards{held, hero, FindRoot(kField), shop, FindRoot(kStarter), FindRoot(kEnemy), FindRoot(kChest)};
    std::vector<wf::GameObject*> parts;
    for (CardBase* card : cards) parts.push_back(card->GetGameObject());
    parts.push_back(hero->cName->GetGameObject());
    parts.push_back(board->dayTx->GetGameObject());
    parts.push_back(crafting->slider->fillRect->GetGameObject());
    parts.push_back(shop->progressSlider->fillRect->GetGameObject());
    const std::vector<std::optional<DrawnArea>> drawn = DrawnAreas(parts);

    for (std::size_t i = 0; i < cards.size(); ++i) {
      SCOPED_TRACE(cards[i]->cData->id);
      // A card draws its frame and shadow a little past its rectangle.
      EXPECT_TRUE(DrawnOver(drawn[i], DesignRect(*cards[i]->GetGameObject()), 16.0f, 0.95f));
    }
    const wf::Rect heroCard = DesignRect(*hero->GetGameObject());
    const std::optional<DrawnArea>& heroName = drawn[cards.size()];
    EXPECT_TRUE(DrawnOver(heroName, DesignRect(*hero->cName->GetGameObject()), 4.0f, 0.2f));
    ASSERT_TRUE(heroName);
    EXPECT_GT(heroName->box.YMin(), heroCard.Center().y) << "the name is on the card's title bar";
    EXPECT_TRUE(DrawnOver(drawn[cards.size() + 1], DesignRect(*board->dayTx->GetGameObject()), 4.0f, 0.2f));
    EXPECT_NEAR(DrawnFill(drawn[cards.size() + 2], crafting->slider), 0.65f, 0.05f);
    EXPECT_TRUE(DrawnOver(drawn[cards.size() + 2], DesignRect(*crafting->slider->GetGameObject()), 2.0f, 0.5f));
    const BusinessData& goods = *shop->GetBusinessData();
    const float paid = static_cast<float>(goods.payMoney) / static_cast<float>(goods.debt + goods.goods[0].price);
    EXPECT_NEAR(DrawnFill(drawn[cards.size() + 3], shop->progressSlider), paid, 0.05f);

    // The held card is drawn over the firefly it is carried across.
    const wf::Rect heldCard = DesignRect(*held->GetGameObject());
    EXPECT_TRUE(heldCard.Overlaps(DesignRect(*FindRoot(kShortLived)->GetGameObject())));
    EXPECT_TRUE(DrawnOver(drawn[0], heldCard, 16.0f, 0.95f));
    ASSERT_TRUE(drawn[0]);
    EXPECT_GT(drawn[0]->pixels, 0.9f * heldCard.width * heldCard.height) << "part of the held card is hidden under another";
    board->SetIsPaused(false);
  }
};

TEST_F(BoardRenderTest, DayAndNight) {
  Furnish();
  ASSERT_TRUE(SaveScreenshot(Shot("board-day.png")));
  const wf::Vec2 emptySpot{-300.0f, -420.0f};
  const float day = Brightness(PixelAt(emptySpot));
  const float card = Brightness(PixelAt(Design(FindRoot(kHero)) + wf::Vec2(0, -20)));
  EXPECT_GT(card, day) << "the hero's picture stands out of the table";
  ExpectTheFurnishedBoard();

  board->SetGameTime(100.0f);
  StepFrames(80);
  ASSERT_TRUE(SaveScreenshot(Shot("board-night.png")));
  EXPECT_LT(Brightness(PixelAt(emptySpot)), day * 0.85f);
  EXPECT_EQ(board->timeSliderIcon->sprite, board->moonTex);
}

// The language switched while the board is open, there and back.
TEST_F(BoardRenderTest, InEnglishAndBackInChinese) {
  Furnish();
  root->languageManager->SetLanguageId(1);
  StepFrames(2);
  ASSERT_TRUE(SaveScreenshot(Shot("board-english.png")));
  EXPECT_EQ(board->dayTx->GetText(), "Day 1");
  EXPECT_EQ(FindRoot(kHero)->cName->GetText(), "Wanderer");
  root->languageManager->SetLanguageId(0);
  StepFrames(2);
  ASSERT_TRUE(SaveScreenshot(Shot("board-chinese.png")));
  EXPECT_EQ(board->dayTx->GetText(), "第1天");
}

TEST_F(BoardRenderTest, CardsUpClose) {
  wf::Prefs::SetFloat(PPKey::cardScale, 0.9f);
  OpenEmptyBoard();
  CardBase* hero = Place(kHero, {-640, 60});
  hero->GetCharacterData()->isMain = true;
  Place(kStarter, {-210, 60}, 3);
  CardBase* shop = Place(kShop, {210, 60});
  shop->GetBusinessData()->currIdx = 0;
  shop->GetBusinessData()->payMoney = 1;
  shop->UpdateOtherInfo();
  CardBase* firefly = Place(kShortLived, {640, 60}, 1);
  firefly->lifeSlider->SetValue(7.0f);
  firefly->slider->GetGameObject()->SetActive(true);
  firefly->slider->SetRange(0, 4);
  firefly->slider->SetValue(1.0f);
  firefly->DisplayCardFrame();
  board->SetIsPaused(true);
  StepFrames(20);
  ASSERT_TRUE(SaveScreenshot(Shot("cards-close.png")));
  EXPECT_NEAR(hero->scale, 0.9f, 1e-6f);
}

TEST_F(BoardRenderTest, WithoutAnyPicture) {
  // Every sprite missing: the board and its cards draw their own art.
  const wf::AssetCatalog& shipped = wf::AssetLoader::Instance().GetCatalog();
  wf::AssetCatalog bare;
  bare.SetBaseFolder(shipped.GetBaseFolder());
  for (const wf::AssetEntry& entry : shipped.GetEntries()) {
    if (entry.type != wf::AssetType::Sprite) bare.Add(entry);
  }
  wf::AssetLoader::Instance().SetCatalog(std::move(bare));
  Furnish();
  ASSERT_TRUE(SaveScreenshot(Shot("board-drawn.png")));
  EXPECT_GT(Brightness(PixelAt(Design(FindRoot(kHero)) + wf::Vec2(0, -20))), Brightness(PixelAt({-300.0f, -420.0f})));
}

TEST_F(BoardRenderTest, ACardSpawnsWithAFlip) {
  OpenEmptyBoard();
  Place(kHero, {0, 100});
  board->CreateNewCardById(kStarter, board->cardContainer->TransformPoint({0, 100}), true, 3);
  StepFrames(6);
  ASSERT_TRUE(SaveScreenshot(Shot("card-spawn.png")));
  StepFrames(30);
  ASSERT_TRUE(SaveScreenshot(Shot("card-landed.png")));
}

}  // namespace
}  // namespace board_test
