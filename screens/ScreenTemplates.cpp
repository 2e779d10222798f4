/*
 * Builds the node trees of the menu, game-over and passive-offer screens in code and registers the
 * builders by name. Each screen builder adds its component to the root, creates the widgets,
 * stores pointers to them in the component's fields and binds the buttons to its methods. Most
 * labels start empty, because the texts are not set here. The advert and leaderboard hooks are
 * read while a screen is being built, so installing one later does not change a screen that
 * already exists.
 */
#include "screens/ScreenTemplates.h"

#include <string>

#include "platform/render/CanvasGroup.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "presentation/SpriteAssets.h"
#include "presentation/UITheme.h"
#include "screens/BrowserTemplates.h"
#include "screens/CreateCharacter.h"
#include "screens/GameMenu.h"
#include "screens/GameOver.h"
#include "screens/PassiveBoard.h"
#include "screens/ScreenWidgets.h"
#include "screens/SettingTemplates.h"
#include "screens/SheetTemplates.h"
#include "screens/TutorialTemplates.h"

namespace {

// Positions are offsets from the parent's centre with y pointing up, so the visible area runs from
// -960 to 960 across and from -540 to 540 in height.
constexpr wf::Vec2 kScreen{1920.0f, 1080.0f};
// The passive offer places its cards 420 apart, so this width leaves gaps of 30; a wider card
// needs a wider step there.
constexpr wf::Vec2 kPassiveSize{390.0f, 470.0f};
constexpr wf::Color kDefeatRed = wf::Color::FromRgb(0xe0574f);
constexpr wf::Color kGem = wf::Color::FromRgb(0x6fd3f2);

// Relies on the button having a child named "Caption" that carries a text; neither lookup is
// checked, so it must only be given buttons built that way.
wf::Text* Caption(wf::Button* button) { return button->GetGameObject()->FindChild("Caption")->GetComponent<wf::Text>(); }

// A round button carrying an icon and a caption under it.
wf::Button* IconButton(wf::GameObject* parent, const std::string& name, wf::Vec2 centre, std::string_view icon) {
  // The corner radius of 52 is half of the 104 side, which makes the square plate a circle; change
  // both together.
  wf::Image* plate = UITheme::FramedPanel(parent, name, centre, {104.0f, 104.0f}, UITheme::Gold.WithAlpha(0.85f),
                                          UITheme::Panel, 52, 3.0f);
  // The plate is the surface that has to receive the pointer for the button added below.
  plate->raycastTarget = true;
  UITheme::DropShadow(plate->GetGameObject(), {0.0f, -6.0f}, 0.45f);
  ScreenWidgets::Picture(plate->GetGameObject(), "Icon", {0.0f, 0.0f}, {60.0f, 60.0f}, icon, UITheme::Cream);
  return plate->GetGameObject()->AddComponent<wf::Button>();
}

// The veil sits on the root itself, so it lies behind the children. The menu and the passive offer
// pass alpha 1 and cover what is beneath, while the game-over screen passes 0.82 and lets it show
// through.
wf::Image* Backdrop(wf::GameObject* root, float alpha) {
  wf::Image* veil = root->AddComponent<wf::Image>();
  veil->color = UITheme::Backdrop.WithAlpha(alpha);
  return veil;
}

// Builds the main menu and hands its widgets to GameMenu. The root is returned with the captions
// set up in style only; the continue button is left active here, whereas the leaderboard and gem
// buttons start hidden.
wf::GameObject* BuildGameMenu(wf::GameObject* parent) {
  wf::GameObject* root = UITheme::Node(parent, "GameMenu", {0.0f, 0.0f}, kScreen);
  GameMenu* menu = root->AddComponent<GameMenu>();
  menu->viewName = View::GameMenu;
  Backdrop(root, 1.0f);

  menu->bg = UITheme::Node(root, "Background", {0.0f, 0.0f}, kScreen)->AddComponent<wf::Image>();
  menu->bg->raycastTarget = false;
  menu->bg->sprite = SpriteAssets::LoadNow("UI/Background.png");
  // Without the picture the image would be a plain untinted rectangle, so it takes the dark theme
  // colour instead.
  if (!menu->bg->sprite) menu->bg->color = UITheme::Well;

  menu->gameName = UITheme::Label(root, "GameName", "", {-560.0f, 300.0f}, {760.0f, 160.0f}, 120.0f, UITheme::Gold);
  menu->gameName->SetFontStyle(wf::FontStyle::Bold);
  menu->gameName->SetWrapping(false);
  menu->gameName->SetOutlineColor(wf::Color::FromRgb(0x3a2410));
  menu->gameName->SetOutlineWidth(0.12f);
  UITheme::DropShadow(menu->gameName->GetGameObject(), {0.0f, -8.0f}, 0.6f);
  ScreenWidgets::Ornament(root, {-560.0f, 190.0f}, 460.0f);

  // A hidden button (continue without a saved run) leaves no gap in the column.
  menu->buttons = UITheme::Node(root, "Buttons", {-560.0f, -130.0f}, {600.0f, 560.0f});
  // The column holds the three buttons and the icon row: 3 x 112 + 120 + 3 x 28 = 540, which fits
  // the node's height of 560. Another entry or a larger spacing would overflow it.
  auto* column = menu->buttons->AddComponent<wf::VerticalLayoutGroup>();
  column->spacing = 28.0f;
  column->childAlignment = wf::ChildAlignment::UpperCenter;
  const wf::Vec2 wide{500.0f, 112.0f};
  wf::Button* cont = UITheme::MakeButton(menu->buttons, "Continue", {0.0f, 200.0f}, wide, UITheme::Gold, UITheme::Ink);
  wf::Button* fresh = UITheme::MakeButton(menu->buttons, "NewGame", {0.0f, 60.0f}, wide, UITheme::Gold, UITheme::Ink);
  wf::Button* setting = UITheme::MakeButton(menu->buttons, "Setting", {0.0f, -80.0f}, wide, UITheme::Slate, UITheme::Cream);
  for (wf::Button* button : {cont, fresh, setting}) Caption(button)->SetFontSize(40.0f);
  // The whole object is kept, not just the caption, so that the button can be hidden together with
  // its place in the column.
  menu->continueBt = cont->GetGameObject();
  menu->continueGameTt = Caption(cont);
  menu->newGameTt = Caption(fresh);
  menu->settingTt = Caption(setting);
  ScreenWidgets::OnClick(cont, menu, &GameMenu::ContinueGame);
  ScreenWidgets::OnClick(fresh, menu, &GameMenu::StartNewGame);
  ScreenWidgets::OnClick(setting, menu, &GameMenu::Setting);

  // The leaderboard is offered only after a won run; the row closes up while it hides.
  wf::GameObject* icons = UITheme::Node(menu->buttons, "MoreButtons", {0.0f, -240.0f}, {500.0f, 120.0f});
  // Icons of 104 with a spacing of 66 lie 170 apart, the same step as the positions given to them
  // below. All three take 444 of the 500 available.
  auto* row = icons->AddComponent<wf::HorizontalLayoutGroup>();
  row->spacing = 66.0f;
  row->childAlignment = wf::ChildAlignment::MiddleCenter;
  wf::Button* rank = IconButton(icons, "RankBoard", {-170.0f, 0.0f}, "UI/Icon_Rank.png");
  // Hidden before the hook below runs, so that the hook has the last word on whether the button
  // shows.
  rank->GetGameObject()->SetActive(false);
  ScreenWidgets::OnClick(rank, menu, &GameMenu::OpenRankBoard);
  ScreenWidgets::OnClick(IconButton(icons, "CardManual", {0.0f, 0.0f}, "UI/Icon_Cards.png"), menu, &GameMenu::OpenCardManual);
  ScreenWidgets::OnClick(IconButton(icons, "Recommendation", {170.0f, 0.0f}, "UI/Icon_Shop.png"), menu, &GameMenu::Recommendation);
  if (ScreenTemplates::rankButton) ScreenTemplates::rankButton(icons, rank->GetGameObject());

  // The advert for gems in the upper right corner, the day's advert quest under it; both
  // hidden until the advert services say otherwise.
  wf::GameObject* advert = UITheme::Node(root, "AdGems", {700.0f, 400.0f}, {340.0f, 200.0f});
  wf::Button* gems = UITheme::MakeButton(advert, "Button", {0.0f, 30.0f}, {300.0f, 96.0f}, UITheme::Gold, UITheme::Ink);
  Caption(gems)->SetFontSize(40.0f);
  // Both advert widgets are switched off before their hooks are called; in the other order, a hook
  // that shows one at once would be undone.
  gems->GetGameObject()->SetActive(false);
  wf::Text* quest = UITheme::Label(advert, "Quest", "", {0.0f, -60.0f}, {520.0f, 60.0f}, 28.0f, UITheme::Cream);
  quest->GetGameObject()->SetActive(false);
  if (ScreenTemplates::advertQuest) ScreenTemplates::advertQuest(quest);
  // The holder stays active while its button is hidden, so a component placed on the holder can
  // show the button later.
  if (ScreenTemplates::advertButton) ScreenTemplates::advertButton(advert, gems, 0);

  // The right-aligned box ends at 820 + 120 = 940, which leaves 20 units to the screen's edge
  // however long the text is.
  menu->versionTx = UITheme::Label(root, "Version", "", {820.0f, -510.0f}, {240.0f, 40.0f}, 24.0f, UITheme::Muted,
                                   wf::HorizontalAlignment::Right);
  return root;
}

// Builds a glow, an icon and a large label as one group. The group is returned so it can be shown
// or hidden as a unit, and the label goes out through the reference, which the caller binds
// straight to a field of its component.
wf::GameObject* Title(wf::GameObject* parent, const std::string& name, std::string_view icon, wf::Color color,
                      wf::Text*& label) {
  wf::GameObject* title = UITheme::Node(parent, name, {0.0f, 300.0f}, {900.0f, 260.0f});
  wf::Image* glow = ScreenWidgets::Picture(title, "Glow", {0.0f, 40.0f}, {520.0f, 320.0f}, "UI/Glow.png", color.WithAlpha(0.35f));
  // Lets the glow stretch to the full 520 by 320 box as a wide halo.
  glow->preserveAspect = false;
  ScreenWidgets::Picture(title, "Icon", {0.0f, 60.0f}, {120.0f, 120.0f}, icon, color);
  label = UITheme::Label(title, "Text", "", {0.0f, -60.0f}, {900.0f, 120.0f}, 96.0f, color);
  label->SetFontStyle(wf::FontStyle::Bold);
  label->SetWrapping(false);
  label->SetOutlineColor(UITheme::Backdrop);
  label->SetOutlineWidth(0.1f);
  return title;
}

// Builds a dark strip with a caption on the left and a bold value on the right. The caption is the
// return value and the value's label comes back through the reference, so one call fills two
// fields.
wf::Text* InfoRow(wf::GameObject* parent, const std::string& name, wf::Vec2 at, float width, wf::Text*& value,
                  wf::Color valueColor) {
  wf::GameObject* row = UITheme::Rounded(parent, name, at, {width, 72.0f}, UITheme::Well, 16)->GetGameObject();
  // Each label gets half the width that remains after margins of 20 on both sides: a row of 560
  // gives 260, with centres at -130 and 130, and a row of 400 gives 180, with centres at -90 and
  // 90.
  const float half = (width - 40.0f) / 2.0f;
  wf::Text* caption = UITheme::Label(row, "Caption", "", {-half / 2.0f, 0.0f}, {half, 56.0f}, 30.0f, UITheme::Body,
                                     wf::HorizontalAlignment::Left);
  value = UITheme::Label(row, "Value", "", {half / 2.0f, 0.0f}, {half, 56.0f}, 36.0f, valueColor,
                         wf::HorizontalAlignment::Right);
  value->SetFontStyle(wf::FontStyle::Bold);
  return caption;
}

// Builds one screen for both outcomes: the two titles share a position and so do two of the
// buttons. Everything is created here, and GameOver receives the objects it needs to hide the ones
// that do not apply.
wf::GameObject* BuildGameOver(wf::GameObject* parent) {
  wf::GameObject* root = UITheme::Node(parent, "GameOver", {0.0f, 0.0f}, kScreen);
  GameOver* over = root->AddComponent<GameOver>();
  over->viewName = View::GameOver;
  Backdrop(root, 0.82f);

  // Both titles are built at the same spot and left active, so one of them has to be hidden before
  // the screen is readable.
  over->defeatTitle = Title(root, "DefeatTitle", "UI/Icon_Skull.png", kDefeatRed, over->defeatText);
  over->victoryTitle = Title(root, "VictoryTitle", "UI/Icon_Trophy.png", UITheme::Gold, over->victoryText);

  wf::Image* frame = UITheme::FramedPanel(root, "Panel", {0.0f, -150.0f}, {680.0f, 500.0f}, UITheme::Gold.WithAlpha(0.9f),
                                          UITheme::Panel, 26, 3.0f);
  over->panel = frame->GetGameObject();
  UITheme::DropShadow(over->panel, {0.0f, -14.0f}, 0.55f);
  over->day = InfoRow(over->panel, "Day", {0.0f, 170.0f}, 560.0f, over->dayNum, UITheme::Cream);
  over->rewardBd = UITheme::Node(over->panel, "RewardBoard", {0.0f, 80.0f}, {560.0f, 80.0f});
  // Three times the run's gems for an advert, beside the gems earned and inside the panel.
  over->reward = InfoRow(over->rewardBd, "Reward", {-80.0f, 0.0f}, 400.0f, over->gemTx, kGem);
  // The reward row spans -280 to 120 and this button 130 to 280, so together they fill the 560 of
  // the holder with a gap of 10. Changing either width means moving the other.
  wf::Button* triple = UITheme::MakeButton(over->rewardBd, "TripleGem", {205.0f, 0.0f}, {150.0f, 72.0f}, UITheme::Gold,
                                           UITheme::Ink);
  triple->GetGameObject()->SetActive(false);
  if (ScreenTemplates::advertButton) ScreenTemplates::advertButton(over->rewardBd, triple, 2);

  const wf::Vec2 wide{420.0f, 84.0f};
  // This button and the upload button have the same position and size, so they are alternatives;
  // with both active, one would cover the other.
  wf::Button* endless = UITheme::MakeButton(over->panel, "EndlessChallenge", {0.0f, -30.0f}, wide, UITheme::Gold, UITheme::Ink);
  wf::Button* upload = UITheme::MakeButton(over->panel, "UploadScore", {0.0f, -30.0f}, wide, UITheme::Gold, UITheme::Ink);
  wf::Button* back = UITheme::MakeButton(over->panel, "Back", {0.0f, -160.0f}, wide, UITheme::Slate, UITheme::Cream);
  over->endlessClgBt = endless->GetGameObject();
  over->uploadBt = upload->GetGameObject();
  over->startEndlessClg = Caption(endless);
  over->uploadScore = Caption(upload);
  over->backText = Caption(back);
  // The click gets either the hook or the direct binding, never both, since binding both would
  // start the endless mode without waiting for the hook. The button is its own holder here, unlike
  // the other two advert buttons.
  if (ScreenTemplates::advertButton) {
    ScreenTemplates::advertButton(over->endlessClgBt, endless, 1);
  } else {
    ScreenWidgets::OnClick(endless, over, &GameOver::StartEndlessChallenge);
  }
  ScreenWidgets::OnClick(upload, over, &GameOver::UploadRankScore);
  ScreenWidgets::OnClick(back, over, &GameOver::BackStartMenu);
  return root;
}

// Builds the passive offer: a row of cards, a toggle under each, and a bar with the gems, the
// reroll and the start button. Cards and toggles are created in the same loop, so that slot i
// means the same passive in both.
wf::GameObject* BuildCreateCharacter(wf::GameObject* parent) {
  wf::GameObject* root = UITheme::Node(parent, "CreateCharacter", {0.0f, 0.0f}, kScreen);
  CreateCharacter* screen = root->AddComponent<CreateCharacter>();
  screen->viewName = View::CreateCharacter;
  Backdrop(root, 1.0f);
  // Placed on the root, so the group covers the entire screen and not just the cards.
  screen->group = root->AddComponent<wf::CanvasGroup>();
  wf::Image* bg = UITheme::Node(root, "Background", {0.0f, 0.0f}, kScreen)->AddComponent<wf::Image>();
  bg->raycastTarget = false;
  bg->sprite = SpriteAssets::LoadNow("UI/Background.png");
  // A loaded picture is darkened to a little under half its brightness, so that the cards stand
  // out; without one, the image becomes a flat dark area.
  bg->color = bg->sprite ? wf::Color(0.45f, 0.45f, 0.5f, 1.0f) : UITheme::Well;

  screen->tip = UITheme::Label(root, "Tip", "", {0.0f, 420.0f}, {1500.0f, 90.0f}, 44.0f, UITheme::Cream);
  screen->tip->SetFontStyle(wf::FontStyle::Bold);
  ScreenWidgets::Ornament(root, {0.0f, 360.0f}, 700.0f);

  screen->passiveBoards = UITheme::Node(root, "PassiveBoards", {0.0f, 40.0f}, {1700.0f, 560.0f});
  for (int i = 0; i < CreateCharacter::kSlots; ++i) {
    // The slots run from -630 for i = 0 through -210 and 210 to 630 for i = 3. The 1.5 centres
    // exactly four cards, so another slot count needs another offset.
    const float x = (static_cast<float>(i) - 1.5f) * 420.0f;
    // The row is not stored in a field; it can be reached as child i of passiveBoards, so nothing
    // else should be added to that node.
    wf::GameObject* row = ScreenTemplates::BuildPassiveBoard(screen->passiveBoards);
    row->GetRectTransform()->SetAnchoredPosition({x, 30.0f});

    // The toggle hangs on the root and not on passiveBoards, which keeps the children of that node
    // to the cards alone. It shares the card's x, so both move with the slot.
    wf::GameObject* pick = UITheme::Node(root, "Choose" + std::to_string(i), {x, -250.0f}, {96.0f, 96.0f});
    wf::Image* box = pick->AddComponent<wf::Image>();
    box->sprite = UITheme::FramedSprite(20, 4, UITheme::Gold, UITheme::Well);
    box->type = wf::ImageType::Sliced;
    wf::Image* mark = ScreenWidgets::Picture(pick, "Check", {0.0f, 0.0f}, {64.0f, 64.0f}, "UI/Icon_Check.png", UITheme::Gold);
    // If the check picture is unavailable, a gold rounded square stands in for it, so that the
    // mark still has something to show.
    if (!mark->sprite) {
      mark->sprite = wf::Sprite::RoundedRect(10);
      mark->type = wf::ImageType::Sliced;
      mark->color = UITheme::Gold;
    }
    wf::Toggle* toggle = pick->AddComponent<wf::Toggle>();
    toggle->targetGraphic = box;
    toggle->graphic = mark;
    // The position in this list is the slot number and has to match the i passed to LockPasssive.
    screen->toggles.push_back(toggle);
    const wf::ObjectRef<CreateCharacter> self = screen;
    // The handler copies i, so each toggle keeps its own slot number. The new state is ignored:
    // LockPasssive is called for switching on and for switching off alike, and not at all once the
    // screen is gone.
    toggle->onValueChanged.Subscribe([self, i](bool) {
      if (CreateCharacter* target = self.Get()) target->LockPasssive(i);
    });
  }

  wf::GameObject* bar = UITheme::FramedPanel(root, "Bar", {0.0f, -420.0f}, {1500.0f, 150.0f}, UITheme::Gold.WithAlpha(0.8f),
                                             UITheme::Panel, 28, 3.0f)
                            ->GetGameObject();
  // The icon ends at -82 and the amount starts at -80, so the left-aligned number begins right
  // beside the gem.
  wf::GameObject* owned = UITheme::Rounded(bar, "OwnGem", {-520.0f, 0.0f}, {320.0f, 84.0f}, UITheme::Well, 18)->GetGameObject();
  ScreenWidgets::Picture(owned, "Gem", {-110.0f, 0.0f}, {56.0f, 56.0f}, "UI/RichText/1.png", wf::Color::White());
  screen->ownGem = UITheme::Label(owned, "Amount", "", {30.0f, 0.0f}, {220.0f, 64.0f}, 40.0f, kGem,
                                  wf::HorizontalAlignment::Left);
  screen->ownGem->SetFontStyle(wf::FontStyle::Bold);

  wf::Button* reroll = UITheme::MakeButton(bar, "Reroll", {-60.0f, 0.0f}, {420.0f, 96.0f}, UITheme::Slate, UITheme::Cream);
  wf::Text* rerollCaption = Caption(reroll);
  // The caption is narrowed and moved left of centre to give the right side of the button to the
  // price label.
  rerollCaption->GetRectTransform()->SetAnchoredPosition({-70.0f, 2.0f});
  rerollCaption->GetRectTransform()->SetSize({240.0f, 80.0f});
  screen->reRnd = rerollCaption;
  screen->gemAmount = UITheme::Label(reroll->GetGameObject(), "Price", "", {110.0f, 2.0f}, {170.0f, 80.0f}, 34.0f, kGem);
  screen->gemAmount->SetFontStyle(wf::FontStyle::Bold);
  wf::Button* start = UITheme::MakeButton(bar, "StartGame", {470.0f, 0.0f}, {440.0f, 96.0f}, UITheme::Gold, UITheme::Ink);
  screen->startGame = Caption(start);
  screen->startGame->SetFontSize(36.0f);
  ScreenWidgets::OnClick(reroll, screen, &CreateCharacter::Reroll);
  ScreenWidgets::OnClick(start, screen, &CreateCharacter::StartGame);
  // The back button is a child of the root and not of the bar, which puts it in the upper left
  // corner of the screen.
  ScreenWidgets::OnClick(IconButton(root, "Back", {-860.0f, 460.0f}, "UI/Icon_Back.png"), screen, &CreateCharacter::BackGameMenu);
  return root;
}

}  // namespace

// Builds an empty passive card at the parent's centre; the caller moves it and calls
// PassiveBoard::Init to give it a skill. It serves both as a registered template and as a direct
// call from the passive offer.
wf::GameObject* ScreenTemplates::BuildPassiveBoard(wf::GameObject* parent) {
  wf::GameObject* root = UITheme::Node(parent, "PassiveBoard", {0.0f, 0.0f}, kPassiveSize);
  PassiveBoard* board = root->AddComponent<PassiveBoard>();
  wf::Image* card = root->AddComponent<wf::Image>();
  card->sprite = UITheme::FramedSprite(22, 3, UITheme::Gold.WithAlpha(0.9f), UITheme::Panel);
  card->type = wf::ImageType::Sliced;
  card->raycastTarget = false;
  UITheme::DropShadow(root, {0.0f, -10.0f}, 0.5f);

  // The quality shows as the medallion's ring; the card itself keeps the shared dark face.
  const float medallionY = kPassiveSize.y * 0.5f - 100.0f;
  // The centre lies at 235 - 100 = 135 and the radius is 74, so the medallion spans 61 to 209 on a
  // card whose top is at 235. It starts white, and PassiveBoard::Init later replaces that with the
  // quality colour.
  board->boardFrame = UITheme::Rounded(root, "Medallion", {0.0f, medallionY}, {148.0f, 148.0f}, wf::Color::White(), 74);
  UITheme::DropShadow(board->boardFrame->GetGameObject(), {0.0f, -5.0f}, 0.45f);
  // A dark disc of 124 over the 148 medallion leaves a ring 12 wide, which is the part that shows
  // the quality.
  UITheme::Rounded(board->boardFrame->GetGameObject(), "Inner", {0.0f, 0.0f}, {124.0f, 124.0f}, UITheme::Well, 62);
  board->icon = ScreenWidgets::Picture(board->boardFrame->GetGameObject(), "Icon", {0.0f, 0.0f}, {84.0f, 84.0f}, "UI/Star.png",
                        wf::Color::White());

  const wf::Vec2 plateSize{kPassiveSize.x - 44.0f, kPassiveSize.y - 220.0f};
  // The plate is 346 by 250 and centred at -235 + 22 + 125 = -88. It therefore ends at 37, below
  // the medallion's lower edge at 61, and keeps a margin of 22 at the sides and the bottom.
  wf::Image* plate = UITheme::Node(root, "Plate", {0.0f, -kPassiveSize.y * 0.5f + 22.0f + plateSize.y * 0.5f}, plateSize)
                         ->AddComponent<wf::Image>();
  plate->sprite = UITheme::FramedSprite(16, 3, UITheme::DeepGold, UITheme::Parchment);
  plate->type = wf::ImageType::Sliced;
  plate->raycastTarget = false;
  // The text area is smaller than the plate by 18 on each side and 15 above and below, which keeps
  // the words off its frame.
  board->des = UITheme::Label(plate->GetGameObject(), "Des", "", {0.0f, 0.0f}, plateSize - wf::Vec2(36.0f, 30.0f), 30.0f,
                              UITheme::Ink, wf::HorizontalAlignment::Center);
  board->des->SetAlignment(wf::HorizontalAlignment::Center, wf::VerticalAlignment::Middle);
  board->des->SetLineSpacing(8.0f);
  ScreenWidgets::HoldableLinks(board->des);
  return root;
}

// Must run before a screen is requested by name. Only the builder functions are handed over here,
// so the hooks may still be installed after this call, as long as that happens before the first
// build.
void ScreenTemplates::Register() {
  wf::TemplateRegistry& registry = wf::TemplateRegistry::Instance();
  registry.Register(std::string(kGameMenu), &BuildGameMenu);
  registry.Register(std::string(kGameOver), &BuildGameOver);
  registry.Register(std::string(kCreateCharacter), &BuildCreateCharacter);
  registry.Register(std::string(kPassiveBoard), &BuildPassiveBoard);
  SettingTemplates::Register();
  BrowserTemplates::Register();
  SheetTemplates::Register();
  TutorialTemplates::Register();
}
