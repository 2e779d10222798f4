/*
 * Drives dragging and clicking through simulated pointer input on an empty board, then checks
 * where cards end up, what their craft bars show and which detail screens open. The fixture
 * registers a stub screen for three views, and each stub records its view and arguments in static
 * fields that the tests read afterwards. Frames are stepped by hand, because a held card trails
 * the pointer and a double click depends on the time between clicks.
 */
#include <algorithm>
#include <any>
#include <functional>

#include "core/BusinessData.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/render/Shadow.h"
#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

// A details screen that remembers how it was opened.
class DetailStub : public PopUpView {
 public:
  // Static, since the screens are built by a registered factory and the tests hold no pointer to
  // them. The values outlive a test, so SetUp clears the two lists; read the last pointer only
  // after a screen has opened in the same test.
  static inline std::vector<View> opened;
  static inline ViewArgs lastArgs;
  static inline DetailStub* last = nullptr;
  void Init(const ViewArgs& args) override {
    // The factory must have set the view name before Init runs, or the wrong view is recorded.
    opened.push_back(viewName);
    lastArgs = args;
    last = this;
  }
};

class DragTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    DetailStub::opened.clear();
    DetailStub::lastArgs.clear();
    for (View view : {View::CharDetail, View::CardDetail, View::SelectCard}) {
      const std::string key = "Test/Detail" + std::to_string(static_cast<int>(view));
      // The view is captured by value because the factory runs long after this loop has ended.
      wf::TemplateRegistry::Instance().Register(key, [view](wf::GameObject* parent) {
        wf::GameObject* screen = wf::GameObject::CreateUI("DetailStub", parent);
        screen->AddComponent<DetailStub>()->viewName = view;
        return screen;
      });
      RegisterView(view, key);
    }
    OpenEmptyBoard();
    StepFrames(1);
  }

  // Presses the card, drags it in a few moves, holds it still until it has caught up, releases.
  void DragCard(CardBase* card, wf::Vec2 to) {
    // Read afresh on each call, so a card can be dragged again from wherever the previous drop
    // left it.
    const wf::Vec2 from = Design(card);
    Press(from);
    for (int i = 1; i <= 6; ++i) {
      MoveTo(wf::Vec2::Lerp(from, to, static_cast<float>(i) / 6.0f));
      StepFrames(1);
    }
    StepFrames(40);
    Release(to);
    StepFrames(1);
  }

  // A card that joins another leaves the board's list, so being in the list means being the bottom
  // card of a stack or lying alone.
  bool IsRoot(const CardBase* card) const {
    return std::find(board->allCards.begin(), board->allCards.end(), card) != board->allCards.end();
  }
};

TEST_F(DragTest, PressLiftsTheCardAndReleaseDropsItWhereItIs) {
  CardBase* sword = Place(kMaterial, {-400, 0});
  Press(Design(sword));
  EXPECT_TRUE(sword->draggable->isDragging);
  EXPECT_EQ(sword->shadow->effectDistance, CardDraggable::kLiftedShadow);
  EXPECT_NEAR(sword->GetTransform()->GetLocalScale().x, board->cardScale + 0.02f, 1e-5f);
  EXPECT_EQ(sword->GetGameObject()->GetSiblingIndex(), sword->GetGameObject()->GetParent()->GetChildCount() - 1);
  for (int i = 1; i <= 6; ++i) {
    MoveTo({-400.0f + 50.0f * static_cast<float>(i), 100.0f});
    StepFrames(1);
  }
  // The drop uses the card's own position, not the pointer's, so the card needs these still frames
  // to arrive within the 0.5 tolerance below.
  StepFrames(40);
  Release({-100, 100});
  EXPECT_FALSE(sword->draggable->isDragging);
  EXPECT_EQ(sword->shadow->effectDistance, CardDraggable::kRestShadow);
  EXPECT_NEAR(sword->GetTransform()->GetLocalScale().x, board->cardScale, 1e-5f);
  EXPECT_NEAR(sword->LocalPosition().x, -100.0f, 0.5f);
  EXPECT_NEAR(sword->LocalPosition().y, 100.0f, 0.5f);
  EXPECT_TRUE(IsRoot(sword));
}

TEST_F(DragTest, DroppedOnAStackThatTakesItTheCardJoinsIt) {
  CardBase* hero = Place(kHero, {300, 0});
  CardBase* field = Place(kField, {-300, 0});
  CardBase* sword = Place(kMaterial, {0, -300});
  DragCard(sword, Design(field) + wf::Vec2(10, -10));
  // The refused card stays a root where it was dropped, and the second drag starts from there.
  EXPECT_EQ(field->GetChildCard(), nullptr) << "a field takes no equipment";
  DragCard(sword, Design(hero) + wf::Vec2(10, -10));
  EXPECT_EQ(hero->GetChildCard(), sword);
  EXPECT_FALSE(IsRoot(sword));
  EXPECT_EQ(sword->lastFatGuid, hero->cData->guid);
}

TEST_F(DragTest, PickingUpTheMiddleCardTakesTheTopCardAlong) {
  const std::vector<CardBase*> s = Stack({kMaterial, kMaterialB, kMaterialC}, {-300, 100});
  StepFrames(30);
  // Ten units below the card's top edge, a strip that the card stacked on it leaves uncovered.
  // With a scaled height of 156 this is 78 - 10 = 68 above the centre; a press at the centre could
  // hit the upper card instead.
  const float titleBand = board->cardScale * board->cardSize.y / 2 - 10.0f;
  Press(Design(s[1]) + wf::Vec2(0, titleBand));
  ASSERT_TRUE(s[1]->draggable->isDragging);
  // The press alone splits the stack, before the pointer has moved.
  EXPECT_EQ(s[0]->GetChildCard(), nullptr);
  EXPECT_EQ(s[1]->GetChildCard(), s[2]);
  EXPECT_TRUE(IsRoot(s[1]));
  Release(Design(s[1]) + wf::Vec2(0, titleBand));
  // Released where it was: back onto its old stack.
  EXPECT_EQ(s[0]->GetChildCard(), s[1]);
}

TEST_F(DragTest, BackOnItsLastParentTheCraftBarKeepsItsProgress) {
  CardBase* a = Place(kHero, {-400, 0});
  CardBase* b = Place(kCompanion, {400, 0});
  CardBase* sword = Place(kMaterial, {0, -300});
  DragCard(sword, Design(a) + wf::Vec2(0, -20));
  ASSERT_EQ(a->GetChildCard(), sword);
  // Range and value are set by hand, so no recipe is needed and a changed value can only come from
  // the drag.
  sword->slider->SetRange(0.0f, 10.0f);
  sword->slider->SetValue(3.0f);

  DragCard(sword, Design(a) + wf::Vec2(0, -20));
  ASSERT_EQ(a->GetChildCard(), sword);
  EXPECT_FLOAT_EQ(sword->slider->GetValue(), 3.0f);

  // A different parent resets the bar, whereas the same parent above kept 3 of 10.
  DragCard(sword, Design(b) + wf::Vec2(0, -20));
  ASSERT_EQ(b->GetChildCard(), sword);
  EXPECT_FLOAT_EQ(sword->slider->GetValue(), 0.0f);

  // Made nonzero again, so that the zero after the free drop is a real reset and not left over
  // from the previous one.
  sword->slider->SetValue(4.0f);
  DragCard(sword, {0, -350});
  EXPECT_TRUE(IsRoot(sword));
  EXPECT_FLOAT_EQ(sword->slider->GetValue(), 0.0f) << "released on free space";
}

TEST_F(DragTest, ForceStopDragPutsAHeldCardBack) {
  CardBase* sword = Place(kMaterial, {-200, -100});
  Press(Design(sword));
  for (int i = 0; i < 10; ++i) {
    MoveTo({200, 200});
    StepFrames(1);
  }
  // The card returns to where the press found it, not to where the pointer has led it. The release
  // that follows must then change nothing.
  sword->draggable->ForceStopDrag();
  EXPECT_FALSE(sword->draggable->isDragging);
  EXPECT_EQ(sword->LocalPosition(), (wf::Vec2{-200, -100}));
  Release({200, 200});
  EXPECT_TRUE(IsRoot(sword));
}

TEST_F(DragTest, ACardInFlightIgnoresThePointer) {
  CardBase* card = board->CreateNewCardById(kMaterial, {0, 0, 0}, true, 0);
  // Two frames are far fewer than the spawn flight takes, so the press meets a card still in the
  // air.
  StepFrames(2);
  Press(Design(card));
  EXPECT_FALSE(card->draggable->isDragging);
  Release(Design(card));
}

TEST_F(DragTest, EachCardHasItsPickUpSound) {
  const std::pair<int, const char*> cases[] = {
      {kEnemy, "Cat meows"}, {kBottle, "bottle-clink-101000"}, {kRobot, "robot_footstep"}, {kMaterial, "CardClick"}};
  for (const auto& [id, clip] : cases) {
    CardBase* card = Place(id, {0, 0});
    // Drops whatever placing the card recorded, so that only the pick-up sound is compared.
    Audio().ClearRecords();
    card->draggable->PlaySFX();
    // A requested sound is looked up only after a frame has passed.
    StepFrames(1);
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{clip})) << id;
    card->Recover();
  }
}

TEST_F(DragTest, ASecondClickSoonEnoughOpensTheDetails) {
  CardBase* hero = Place(kHero, {-300, 0});
  StepFrames(60);
  Click(Design(hero));
  // 17 frames between clicks still make a double click and the 19 further down do not, so the
  // limit lies between them.
  StepFrames(17);
  Click(Design(hero));
  ASSERT_EQ(DetailStub::opened, (std::vector<View>{View::CharDetail}));
  ASSERT_EQ(DetailStub::lastArgs.size(), 1u);
  // The pointer form of the cast gives null on a type mismatch, which the next assertion reports
  // instead of an exception.
  const auto* data = std::any_cast<std::shared_ptr<CharacterData>>(&DetailStub::lastArgs[0]);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->get(), hero->GetCharacterData());

  // Too slow: the second click starts a new window, and the third completes it.
  DetailStub::last->Close();
  DetailStub::opened.clear();
  // Long enough that the next click cannot pair with the one that opened the screen.
  StepFrames(30);
  Click(Design(hero));
  StepFrames(19);
  Click(Design(hero));
  EXPECT_TRUE(DetailStub::opened.empty());
  // The third click comes 10 frames after the second but 29 after the first, so it counts only if
  // the slow click restarted the window.
  StepFrames(10);
  Click(Design(hero));
  EXPECT_EQ(DetailStub::opened, (std::vector<View>{View::CharDetail}));
}

TEST_F(DragTest, DetailsByKindAndTheShopsChoice) {
  CardBase* sword = Place(kMaterial, {-300, 0});
  CardBase* shop = Place(kShop, {300, 0});
  StepFrames(60);
  for (CardBase* card : {sword, shop}) {
    wf::PointerEventData click;
    // Both calls are made with no frame between them, so they fall within the double-click window.
    card->draggable->OnDoubleClick(click);
    card->draggable->OnDoubleClick(click);
  }
  EXPECT_EQ(DetailStub::opened, (std::vector<View>{View::CardDetail, View::SelectCard}));
  ASSERT_EQ(DetailStub::lastArgs.size(), 2u);
  // The arguments are those of the shop, opened last. The pointer refers into the static list and
  // is valid only until another screen opens.
  const auto* choose = std::any_cast<std::function<void(int)>>(&DetailStub::lastArgs[0]);
  ASSERT_NE(choose, nullptr);
  // Puts one piece of the good in stock before it is chosen.
  shop->GetBusinessData()->goods[2].amount = 1;
  (*choose)(2);
  EXPECT_EQ(shop->GetBusinessData()->currIdx, 2);
  EXPECT_TRUE(shop->battleSgin->IsActiveSelf());
}

}  // namespace
}  // namespace board_test
