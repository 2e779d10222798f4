/*
 * Builds the online screens in code and registers each builder under its template name. A builder
 * creates a root node under the given parent, adds the view component, lays out the graphics, and
 * stores in the view the objects it will need later, such as its texts, content or mask. Positions
 * are offsets from the parent's centre with y pointing up, so most coordinates are derived from
 * half the panel's size. Buttons are tied to view methods through OnClick.
 */
#include "online/OnlineTemplates.h"

#include <string>

#include "online/RankBoard.h"
#include "online/RewardCode.h"
#include "online/RewardVideoScreen.h"
#include "platform/render/Image.h"
#include "platform/render/RectMask.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "presentation/SpriteAssets.h"
#include "presentation/UITheme.h"

namespace {

constexpr wf::Vec2 kScreen{1920.0f, 1080.0f};
constexpr wf::Vec2 kBoardPanel{1040.0f, 880.0f};
constexpr wf::Vec2 kRowSize{860.0f, 68.0f};
constexpr wf::Vec2 kCodePanel{900.0f, 560.0f};

// Calls a method without arguments on the view when the button is pressed. The handler keeps an
// ObjectRef instead of the bare pointer, so a press after the view is gone does nothing. Inside
// this template View is the type parameter, not the View that supplies the screen names.
template <class View, class Method>
void OnClick(wf::Button* button, View* view, Method method) {
  const wf::ObjectRef<View> self = view;
  button->onClick.Subscribe([self, method] {
    if (View* target = self.Get()) (target->*method)();
  });
}

wf::Image* Icon(wf::GameObject* parent, const std::string& name, wf::Vec2 centre, wf::Vec2 size, std::string_view key,
                wf::Color tint) {
  wf::Image* image = UITheme::Node(parent, name, centre, size)->AddComponent<wf::Image>();
  // Icons are decoration, so presses pass through to whatever lies behind them.
  image->raycastTarget = false;
  image->preserveAspect = true;
  image->color = tint;
  image->sprite = SpriteAssets::LoadNow(key);
  // An image without a sprite would show as a plain tinted rectangle; a clear colour hides it
  // while the node keeps its place.
  if (!image->sprite) image->color = wf::Color::Clear();
  return image;
}

wf::GameObject* BuildRankMes(wf::GameObject* parent) {
  wf::Image* plate = UITheme::Rounded(parent, "RankMes", {0.0f, 0.0f}, kRowSize, wf::Color::White(), 14);
  wf::GameObject* row = plate->GetGameObject();
  // The columns are measured from the plate's edges. With a width of 860, left is -430, so the
  // rank is centred at -360 and covers -415 to -305.
  const float left = -kRowSize.x * 0.5f;
  wf::Text* rank = UITheme::Label(row, "Rank", "", {left + 70.0f, 0.0f}, {110.0f, 56.0f}, 32.0f, UITheme::Ink);
  rank->SetFontStyle(wf::FontStyle::Bold);
  // 150 is the distance of the text's left edge from the plate's edge and 250 is half its width:
  // the centre is at -30 and the names begin at -280.
  wf::Text* name = UITheme::Label(row, "Nickname", "", {left + 150.0f + 250.0f, 0.0f}, {500.0f, 56.0f}, 30.0f,
                                  UITheme::Ink, wf::HorizontalAlignment::Left);
  name->SetWrapping(false);
  // -left is the right edge, 430. The centre at 310 and the width of 200 end the scores at 410, 20
  // inside the plate.
  wf::Text* score = UITheme::Label(row, "Score", "", {-left - 120.0f, 0.0f}, {200.0f, 56.0f}, 32.0f,
                                   wf::Color::FromRgb(0x7a4b12), wf::HorizontalAlignment::Right);
  score->SetFontStyle(wf::FontStyle::Bold);
  return row;
}

wf::GameObject* BuildRankBoard(wf::GameObject* parent) {
  wf::GameObject* root = UITheme::Node(parent, "RankBoard", {0.0f, 0.0f}, kScreen);
  // The component is added before the dialog is built because the dialog's heading is read from
  // its title.
  RankBoard* board = root->AddComponent<RankBoard>();
  board->viewName = View::RankBoard;
  // The board names its row template by the same constant that Register uses, so the two cannot
  // drift apart.
  board->rankMes = std::string(OnlineTemplates::kRankMes);
  wf::GameObject* box = UITheme::Dialog(root, kBoardPanel, board->title);

  // Column heads: the rank sign over the ranks, the trophy over the scores.
  const float headY = kBoardPanel.y * 0.5f - 110.0f;
  // Repeats the row's own left edge, so the rank sign at -360 stands exactly over the rank column.
  // A change to the columns in BuildRankMes has to be carried over here.
  const float rowLeft = -kRowSize.x * 0.5f;
  Icon(box, "RankHead", {rowLeft + 70.0f, headY}, {44.0f, 44.0f}, "UI/Icon_Rank.png", UITheme::Gold);
  Icon(box, "ScoreHead", {-rowLeft - 60.0f, headY}, {44.0f, 44.0f}, "UI/Icon_Trophy.png", UITheme::Gold);
  wf::Image* rule = UITheme::Rounded(box, "Divider", {0.0f, headY - 38.0f}, {kRowSize.x + 20.0f, 3.0f}, UITheme::Gold, 1);
  rule->color.a = 0.6f;

  // The list is 900 by 660. With headY at 330 its centre falls at -48, so it reaches from 282,
  // just under the divider at 292, down to -378, which leaves 62 above the panel's lower edge at
  // -440.
  const wf::Vec2 viewSize{kRowSize.x + 40.0f, kBoardPanel.y - 220.0f};
  wf::Image* view = UITheme::Rounded(box, "Viewport", {0.0f, headY - 48.0f - viewSize.y * 0.5f}, viewSize, UITheme::Well, 16);
  // The background takes the pointer, so a drag that begins between two rows still reaches the
  // scroll area.
  view->raycastTarget = true;
  view->GetGameObject()->AddComponent<wf::RectMask>();
  wf::ScrollRect* scroll = view->GetGameObject()->AddComponent<wf::ScrollRect>();
  wf::GameObject* content = UITheme::Node(view->GetGameObject(), "Content", {0.0f, viewSize.y * 0.5f}, {viewSize.x, 100.0f});
  // With the pivot at the top centre, the content keeps its upper edge in place and grows
  // downwards as rows are added.
  content->GetRectTransform()->SetPivot({0.5f, 1.0f});
  auto* column = content->AddComponent<wf::VerticalLayoutGroup>();
  // The side padding leaves 872 of the 900 width, enough for a row of 860.
  column->padding = {14, 14, 14, 14};
  column->spacing = 10.0f;
  column->childAlignment = wf::ChildAlignment::UpperCenter;
  // The height follows the rows, which gives the scroll area its range. Three rows of 68 need 3 *
  // 68 + 2 * 10 + 28 = 252.
  content->AddComponent<wf::ContentSizeFitter>()->verticalFit = wf::FitMode::PreferredSize;
  scroll->content = content->GetRectTransform();
  board->content = content;

  OnClick(UITheme::CloseButton(box, kBoardPanel), static_cast<PopUpView*>(board), &PopUpView::Close);
  return root;
}

wf::GameObject* BuildRewardCode(wf::GameObject* parent) {
  wf::GameObject* root = UITheme::Node(parent, "RewardCode", {0.0f, 0.0f}, kScreen);
  RewardCode* view = root->AddComponent<RewardCode>();
  view->viewName = View::RewardCode;
  wf::GameObject* box = UITheme::Dialog(root, kCodePanel, view->title);

  Icon(box, "Gift", {0.0f, 150.0f}, {96.0f, 96.0f}, "UI/Icon_Gift.png", UITheme::Gold);

  const wf::Vec2 fieldSize{640.0f, 88.0f};
  // The frame is a larger plate behind a smaller one: the inner plate is 634 by 82, which leaves
  // an edge 3 wide on every side. The outer plate takes the presses for the field.
  wf::Image* border = UITheme::Rounded(box, "InputField", {0.0f, 40.0f}, fieldSize, wf::Color::FromRgb(0x4a5670), 16);
  border->raycastTarget = true;
  UITheme::Rounded(border->GetGameObject(), "Inner", {0.0f, 0.0f}, {fieldSize.x - 6.0f, fieldSize.y - 6.0f},
                   UITheme::Well, 14);
  auto* field = border->GetGameObject()->AddComponent<wf::InputField>();
  field->targetGraphic = border;
  wf::Text* typed = UITheme::Label(border->GetGameObject(), "Text", "", {0.0f, 0.0f}, {fieldSize.x - 50.0f, 64.0f},
                                   36.0f, UITheme::Cream);
  typed->SetWrapping(false);
  // The view and the input field share this label, so a text the view sets on it is the one the
  // field shows while empty.
  view->placeholder = UITheme::Label(border->GetGameObject(), "Placeholder", "", {0.0f, 0.0f},
                                     {fieldSize.x - 50.0f, 64.0f}, 32.0f, UITheme::Muted);
  field->textComponent = typed;
  field->placeholder = view->placeholder;
  field->caretColor = UITheme::Gold;
  field->SetCharacterLimit(64);
  view->inputField = field;

  // The player's id; a press anywhere on the line copies it, as its link says.
  wf::Text* id = UITheme::Label(box, "GamerID", "", {0.0f, -60.0f}, {kCodePanel.x - 100.0f, 50.0f}, 26.0f, UITheme::Body);
  id->SetRichText(true);
  id->SetWrapping(false);
  // A label used as a button has to receive the pointer itself, as it has no plate behind it.
  id->raycastTarget = true;
  view->gamerIDTx = id;
  wf::Button* copy = id->GetGameObject()->AddComponent<wf::Button>();
  OnClick(copy, view, &RewardCode::CopyId);

  wf::Button* redeem = UITheme::MakeButton(box, "Redeem", {0.0f, -kCodePanel.y * 0.5f + 84.0f}, {360.0f, 92.0f},
                                           UITheme::Gold, UITheme::Ink);
  UITheme::UseSprite(redeem->GetGameObject()->GetComponent<wf::Image>(), "UI/ButtonGold.png");
  // Relies on MakeButton giving the button a child named "Caption" with a Text on it; renaming
  // that child breaks this lookup.
  view->bt = redeem->GetGameObject()->FindChild("Caption")->GetComponent<wf::Text>();
  view->bt->SetFontSize(40.0f);
  OnClick(redeem, view, &RewardCode::GetRewardByCode);

  OnClick(UITheme::CloseButton(box, kCodePanel), static_cast<PopUpView*>(view), &PopUpView::Close);

  // Covers the whole screen while the server judges the code, so nothing can be pressed twice.
  wf::Image* mask = UITheme::Node(root, "Mask", {0.0f, 0.0f}, kScreen)->AddComponent<wf::Image>();
  mask->color = UITheme::Backdrop.WithAlpha(0.45f);
  wf::Image* pill = UITheme::FramedPanel(mask->GetGameObject(), "Waiting", {0.0f, -10.0f}, {240.0f, 100.0f},
                                         UITheme::Gold.WithAlpha(0.9f), UITheme::PanelEdge, 50, 3.0f);
  UITheme::DropShadow(pill->GetGameObject(), {0.0f, -8.0f}, 0.5f);
  // i runs over -1, 0 and 1, which puts Dot0, Dot1 and Dot2 at -46, 0 and 46, centred in the pill.
  for (int i = -1; i <= 1; ++i) {
    UITheme::Rounded(pill->GetGameObject(), "Dot" + std::to_string(i + 1), {46.0f * static_cast<float>(i), 0.0f},
                     {24.0f, 24.0f}, UITheme::Gold, 12);
  }
  view->mask = mask->GetGameObject();
  // Hidden until the view switches it on; left active, it would block the screen from the moment
  // it opens.
  view->mask->SetActive(false);
  return root;
}

wf::GameObject* BuildRewardVideo(wf::GameObject* parent) {
  wf::GameObject* root = UITheme::Node(parent, "RewardVideo", {0.0f, 0.0f}, kScreen);
  auto* screen = root->AddComponent<RewardVideoScreen>();
  // Opaque and catching every press: nothing behind the video can be touched.
  root->AddComponent<wf::Image>()->color = wf::Color::FromRgb(0x05070b);

  wf::Image* stage = UITheme::Rounded(root, "Stage", {0.0f, -20.0f}, {1500.0f, 844.0f}, wf::Color::FromRgb(0x141a26), 28);
  // The glow is the one picture here allowed to stretch, so that it fills its 720 by 440 area.
  Icon(stage->GetGameObject(), "Glow", {0.0f, 40.0f}, {720.0f, 440.0f}, "UI/Glow.png", UITheme::Gold.WithAlpha(0.25f))
      ->preserveAspect = false;
  Icon(stage->GetGameObject(), "Picture", {0.0f, 60.0f}, {260.0f, 260.0f}, "UI/Icon_Ad.png", UITheme::Gold);
  wf::Text* name = UITheme::Label(stage->GetGameObject(), "Name", "Wrenfold", {0.0f, -160.0f}, {900.0f, 110.0f}, 84.0f,
                                  UITheme::Cream);
  name->SetFontStyle(wf::FontStyle::Bold);
  name->SetOutlineColor(wf::Color::FromRgb(0x3a2410));
  name->SetOutlineWidth(0.1f);
  Icon(stage->GetGameObject(), "Gem", {0.0f, -270.0f}, {84.0f, 84.0f}, "UI/Gem.png", wf::Color::White());

  // The countdown on the left of the top bar, the close button on its right.
  wf::Image* timer = UITheme::FramedPanel(root, "Countdown", {-820.0f, 470.0f}, {120.0f, 84.0f},
                                          UITheme::Gold.WithAlpha(0.9f), UITheme::PanelEdge, 42, 3.0f);
  screen->countdown = UITheme::Label(timer->GetGameObject(), "Seconds", "", {0.0f, 0.0f}, {110.0f, 70.0f}, 44.0f,
                                     UITheme::Gold);
  screen->countdown->SetFontStyle(wf::FontStyle::Bold);
  // The second argument is a panel size, as for the dialogs. This screen has no panel, so it is
  // given one whose upper right corner would be at (838, 488), level with the countdown on the
  // other side.
  wf::Button* close = UITheme::CloseButton(root, {1676.0f, 976.0f});
  OnClick(close, screen, &RewardVideoScreen::Close);
  return root;
}

}  // namespace

void OnlineTemplates::Register() {
  wf::TemplateRegistry& registry = wf::TemplateRegistry::Instance();
  // These names are the keys by which the templates are looked up; the builders themselves cannot
  // be reached from outside this file.
  registry.Register(std::string(kRankBoard), &BuildRankBoard);
  registry.Register(std::string(kRewardCode), &BuildRewardCode);
  registry.Register(std::string(kRankMes), &BuildRankMes);
  registry.Register(std::string(kRewardVideo), &BuildRewardVideo);
}
