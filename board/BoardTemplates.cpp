/*
 * Builds the node trees of the board view, the card and the scene decoration, and registers their
 * builders by name. The builders store the nodes they make in fields of MainGame, CardBase and
 * SceneManager, and that code drives them afterwards, so a node that is moved, renamed or left out
 * can break behaviour as well as looks. Siblings are created from back to front, which makes the
 * order of the calls the drawing order. Artwork is looked up by key, with a drawn shape to stand
 * in for it where one is given.
 */
#include "board/BoardTemplates.h"

#include <string>

#include "battle/BattleTemplates.h"
#include "board/BoardArt.h"
#include "board/CardBase.h"
#include "board/CardDraggable.h"
#include "board/MainGame.h"
#include "board/SceneManager.h"
#include "platform/render/CanvasGroup.h"
#include "platform/render/Image.h"
#include "platform/render/Material.h"
#include "platform/render/Shadow.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "presentation/UITheme.h"
#include "presentation/View.h"

namespace {

using wf::Color;
using wf::GameObject;
using wf::Vec2;

constexpr Vec2 kScreen{1920.0f, 1080.0f};
// Rows are measured from the centre of a screen 1080 high, so the edges lie at 540 and -540, and
// both rows are centred 48 inside them.
constexpr float kHudY = 492.0f;
constexpr float kFooterY = -492.0f;

// Adds a non-interactive image node. Sliced pictures stretch to the given size, while simple ones
// keep their proportions. Raycasts are off, so decoration does not take clicks meant for what lies
// beneath; callers that need a clickable face switch them on afterwards.
wf::Image* Picture(GameObject* parent, const std::string& name, Vec2 centre, Vec2 size,
                   std::shared_ptr<wf::Sprite> sprite, bool sliced = false) {
  wf::Image* image = UITheme::Node(parent, name, centre, size)->AddComponent<wf::Image>();
  image->sprite = std::move(sprite);
  image->type = sliced ? wf::ImageType::Sliced : wf::ImageType::Simple;
  image->preserveAspect = !sliced;
  image->raycastTarget = false;
  return image;
}

// A bar that shows a value: a well, a fill child stretched to the value, and an optional icon
// at its left end. Not interactive.
wf::Slider* Bar(GameObject* parent, const std::string& name, Vec2 centre, Vec2 size, const std::string& fillKey,
                Color fallbackFill, std::shared_ptr<wf::Sprite> icon) {
  GameObject* root = UITheme::Node(parent, name, centre, size);
  wf::Image* back = Picture(root, "Back", {0.0f, 0.0f}, size, BoardArt::UiSprite("UI/BarBack.png", nullptr), true);
  // No fallback is passed to UiSprite, so missing artwork shows up here as a null sprite. The tint
  // belongs to the drawn shape alone; applied to real artwork it would discolour it.
  if (back->sprite == nullptr) {
    back->sprite = wf::Sprite::RoundedRect(10);
    back->color = Color(0.05f, 0.05f, 0.07f, 0.85f);
  }
  wf::Image* fill = Picture(root, "Fill", {0.0f, 0.0f}, size, BoardArt::UiSprite(fillKey, nullptr), true);
  if (fill->sprite == nullptr) {
    fill->sprite = wf::Sprite::RoundedRect(10);
    fill->color = fallbackFill;
  }
  // Icon size and place follow from the bar's height. A bar of 300 by 26 gets an icon 49.4 wide,
  // centred at -160.4, so it straddles the bar's left end.
  if (icon != nullptr) Picture(root, "Icon", {-size.x * 0.5f - size.y * 0.4f, 0.0f}, {size.y * 1.9f, size.y * 1.9f}, icon);
  wf::Slider* slider = root->AddComponent<wf::Slider>();
  slider->fillRect = fill->GetRectTransform();
  slider->SetInteractable(false);
  return slider;
}

// Fades alpha back and forth without end. The duration covers one direction, so 0.9 seconds gives
// a full cycle of 1.8. It ignores the time scale and keeps pulsing when scaled time is slowed or
// stopped.
wf::AnimationClip Pulse(float from, float to, float seconds) {
  wf::AnimationClip clip;
  clip.tracks.push_back({wf::AnimatedProperty::Alpha, from, to, seconds, 0.0f, wf::Ease::InOutSine});
  clip.loop = true;
  clip.loopType = wf::LoopType::Yoyo;
  clip.ignoreTimeScale = true;
  return clip;
}

// Builds a blank card and fills in the CardBase fields. The pictures and empty texts are
// placeholders: CardBase::Init later loads the art and name for the actual card and decides which
// of the optional parts are visible, so parts are created here without regard to the card's type.
GameObject* BuildCard(GameObject* parent) {
  constexpr Vec2 size = BoardTemplates::kCardSize;
  constexpr float h = BoardTemplates::kTitleBarHeight;
  GameObject* root = UITheme::Node(parent, "Card", {0.0f, 0.0f}, size);
  CardBase* card = root->AddComponent<CardBase>();

  wf::Image* face = root->AddComponent<wf::Image>();
  face->sprite = BoardArt::QualityBackground(0);
  face->type = wf::ImageType::Sliced;
  card->bg = face;
  card->shadow = root->AddComponent<wf::Shadow>();
  // The same resting offset that CardBase::Init restores, so a fresh card and a reused one look
  // alike.
  card->shadow->effectDistance = CardDraggable::kRestShadow;
  card->shadow->effectColor = Color(0.0f, 0.0f, 0.0f, 0.45f);

  // The precious card's shine sits under everything the card shows.
  wf::Image* glow = Picture(root, "Glow", {0.0f, 0.0f}, size + Vec2(64.0f, 64.0f), BoardArt::GlowFrame(), true);
  glow->color = BoardArt::Gold;
  glow->GetGameObject()->AddComponent<wf::CanvasGroup>();
  wf::Animator* shine = glow->GetGameObject()->AddComponent<wf::Animator>();
  shine->AddClip("shine", Pulse(0.35f, 0.95f, 0.9f));
  shine->SetDefaultClip("shine");
  // The whole glow node is kept, not its image, because Init switches the node on for precious
  // cards and off for the others, animation included.
  card->streamerEffect = glow->GetGameObject();

  // Picture on its plate.
  const Vec2 pictureCentre{0.0f, -22.0f};
  Picture(root, "Plate", pictureCentre, {340.0f, 300.0f}, BoardArt::PicturePlate(), true);
  // LoadImage replaces this picture and also looks up the Shadow on the same node, to turn it off
  // for some card types. The shadow must therefore stay on the icon's own object.
  card->icon = Picture(root, "Icon", pictureCentre, {270.0f, 270.0f}, BoardArt::CardPicture(0));
  wf::Shadow* iconShadow = card->icon->GetGameObject()->AddComponent<wf::Shadow>();
  iconShadow->effectDistance = {6.0f, -9.0f};
  iconShadow->effectColor = Color(0.0f, 0.0f, 0.0f, 0.3f);

  // Title bar across the top: its height is the stacking offset.
  GameObject* title = UITheme::Node(root, "TitleBar", {0.0f, size.y * 0.5f - h * 0.5f}, {size.x, h});
  // CardBase reads the stacking offset from this node's height, so resizing the bar also changes
  // how far stacked cards hang below one another. At 88 high on a card of 520 its centre is at 260
  // - 44 = 216, flush with the top edge.
  card->titleBar = title->GetRectTransform();
  wf::Image* plate = Picture(title, "Plate", {0.0f, -4.0f}, {size.x - 28.0f, h - 14.0f},
                             BoardArt::UiSprite("UI/CardTitle.png", nullptr), true);
  // As with the bars, the dark tint is meant for the drawn plate and not for loaded artwork.
  if (plate->sprite == nullptr) {
    plate->sprite = wf::Sprite::RoundedRect(16);
    plate->color = Color(0.12f, 0.10f, 0.09f, 0.88f);
  }
  card->cName = UITheme::Label(title, "Name", "", {0.0f, -4.0f}, {size.x - 56.0f, h - 16.0f}, 40.0f, BoardArt::Cream);
  card->cName->SetFontStyle(wf::FontStyle::Bold);
  // Wrapping is off, which keeps a long name on the single line of the title bar.
  card->cName->SetWrapping(false);
  card->cName->SetOutlineColor(Color(0.1f, 0.07f, 0.05f, 1.0f));
  card->cName->SetOutlineWidth(0.12f);

  // Bars along the bottom.
  const float barY = -size.y * 0.5f + 44.0f;
  // The craft bar lies over the lower part of the picture plate, which spans -172 to 128; the bar
  // covers -155 to -125. It has its own place and so can be visible together with the bar at the
  // bottom.
  card->slider = Bar(root, "CraftBar", {0.0f, -140.0f}, {316.0f, 30.0f}, "UI/BarFillCraft.png",
                     Color::FromRgb(0xe8a33a), nullptr);
  card->lifeSlider = Bar(root, "LifeBar", {20.0f, barY}, {300.0f, 26.0f}, "UI/BarFillLife.png",
                         Color::FromRgb(0x5cb85c), BoardArt::Hourglass());
  // Shares its place with the life bar, both centred 44 above the bottom edge at -216. Init hides
  // this one, and UpdateOtherInfo shows it for a merchant with goods left to sell.
  card->progressSlider = Bar(root, "PayBar", {20.0f, barY}, {300.0f, 26.0f}, "UI/BarFillDay.png",
                             Color::FromRgb(0xf2c14e), BoardArt::UiSprite("UI/Coin.png", BoardArt::Coin()));
  card->otherInfo = UITheme::Label(root, "OtherInfo", "", {0.0f, barY}, {size.x - 40.0f, 40.0f}, 28.0f, BoardArt::Cream);

  // The shop's goods sign in the upper right corner of the picture.
  wf::Image* sign = Picture(root, "Sign", {128.0f, 96.0f}, {118.0f, 118.0f},
                            BoardArt::UiSprite("UI/Badge.png", wf::Sprite::RoundedRect(40)));
  // UpdateOtherInfo finds the goods picture as child 0 of the sign, so this must remain the first
  // child added to it.
  Picture(sign->GetGameObject(), "Goods", {0.0f, 0.0f}, {84.0f, 84.0f}, BoardArt::CardPicture(6));
  card->battleSgin = sign->GetGameObject();

  // The drop highlight, outside the card's edge.
  wf::Image* frame = Picture(root, "Frame", {0.0f, 0.0f}, size + Vec2(36.0f, 36.0f),
                             BoardArt::UiSprite("UI/DropHighlight.png", BoardArt::GlowFrame()), true);
  // The drawn glow is white; the sprite is gold already.
  if (frame->sprite == BoardArt::GlowFrame()) frame->color = Color(1.0f, 0.82f, 0.36f, 1.0f);
  frame->GetGameObject()->AddComponent<wf::CanvasGroup>();
  wf::Animator* blink = frame->GetGameObject()->AddComponent<wf::Animator>();
  blink->AddClip("blink", Pulse(0.5f, 1.0f, 0.5f));
  blink->SetDefaultClip("blink");
  // Init hides this frame with its blinking, and DisplayCardFrame and HideCardFrame switch it from
  // then on.
  card->lineFarme = frame->GetGameObject();

  // The flip opens the card from zero width to full width in 0.3 seconds while it turns from -8
  // degrees to upright. Unlike the glow and the frame, this animator gets no default clip, since
  // the flip is a single movement and not a resting state.
  wf::Animator* animator = root->AddComponent<wf::Animator>();
  wf::AnimationClip flip;
  flip.tracks.push_back({wf::AnimatedProperty::ScaleX, 0.0f, 1.0f, 0.3f, 0.0f, wf::Ease::OutBack});
  flip.tracks.push_back({wf::AnimatedProperty::Rotation, -8.0f, 0.0f, 0.3f, 0.0f, wf::Ease::OutQuad});
  animator->AddClip("flip", flip);

  CardDraggable* draggable = root->AddComponent<CardDraggable>();
  // Card and drag component point at each other: the drag code needs its card, and
  // CardBase::Recover stops the drag through the card's pointer. Both links have to be set.
  draggable->currentCard = card;
  card->draggable = draggable;
  return root;
}

// Makes a button from a round face with an icon at 62 percent of its side, so a 66 wide button
// carries an icon of about 41. The icon is a child named Icon, a name the pause button's setup
// depends on.
wf::Button* RoundButton(GameObject* parent, const std::string& name, Vec2 centre, float side,
                        std::shared_ptr<wf::Sprite> icon) {
  wf::Image* face = Picture(parent, name, centre, {side, side},
                            BoardArt::UiSprite("UI/ButtonRound.png", UITheme::FramedSprite(20, 3, UITheme::Gold, UITheme::Panel)));
  // Picture turns raycasts off, and a button face needs them to receive clicks.
  face->raycastTarget = true;
  face->preserveAspect = false;
  // Slicing needs border data. Artwork without a border is stretched whole instead.
  if (face->sprite != nullptr && !face->sprite->GetBorder().IsZero()) face->type = wf::ImageType::Sliced;
  UITheme::DropShadow(face->GetGameObject(), {0.0f, -5.0f}, 0.45f);
  Picture(face->GetGameObject(), "Icon", {0.0f, 0.0f}, {side * 0.62f, side * 0.62f}, std::move(icon));
  return face->GetGameObject()->AddComponent<wf::Button>();
}

// Connects a button to a member function of the board. The handler outlives this call and captures
// by value, with a checked reference to the board, so a click that arrives after the board is gone
// does nothing.
template <class Action>
void OnClick(wf::Button* button, MainGame* board, Action action) {
  const wf::ObjectRef<MainGame> view = board;
  button->onClick.Subscribe([view, action] {
    if (MainGame* game = view.Get()) (game->*action)();
  });
}

// One decoration: a picture that sways gently while its animator is enabled.
GameObject* BuildSceneObj(GameObject* parent) {
  GameObject* root = UITheme::Node(parent, "SceneObj", {0.0f, 0.0f}, {100.0f, 100.0f});
  wf::Image* picture = root->AddComponent<wf::Image>();
  picture->raycastTarget = false;
  picture->preserveAspect = true;
  wf::Animator* animator = root->AddComponent<wf::Animator>();
  wf::AnimationClip sway;
  sway.loop = true;
  sway.loopType = wf::LoopType::Yoyo;
  // Both tracks last 1.6 seconds each way, so the tilt and the slight stretch stay in step and
  // repeat every 3.2 seconds.
  sway.tracks.push_back({wf::AnimatedProperty::Rotation, -4.0f, 4.0f, 1.6f, 0.0f, wf::Ease::InOutSine});
  sway.tracks.push_back({wf::AnimatedProperty::ScaleY, 1.0f, 1.04f, 1.6f, 0.0f, wf::Ease::InOutSine});
  animator->AddClip("sway", sway);
  animator->SetDefaultClip("sway");
  // Decorations start still; whoever places one enables the animator if it should sway.
  animator->SetEnabled(false);
  return root;
}

// Builds the board view from back to front: background, decorations, table, cards, night tint,
// battles, then the controls. Moving a block changes what covers what. The night tint, for
// instance, darkens the cards but not the battles or the clock, because those are created after
// it.
GameObject* BuildMainGame(GameObject* parent) {
  GameObject* root = UITheme::Node(parent, "MainGame", {0.0f, 0.0f}, kScreen);
  MainGame* board = root->AddComponent<MainGame>();
  board->viewName = View::MainGame;
  // Cards are created by template name, so this must be the name under which Register lists
  // BuildCard. The same goes for sceneObj and BuildSceneObj below.
  board->cardPfb = std::string(BoardTemplates::kCard);
  board->cardSize = BoardTemplates::kCardSize;

  wf::Image* background = Picture(root, "Background", {0.0f, 0.0f}, kScreen,
                                  BoardArt::UiSprite("UI/BoardBackground.png", BoardArt::Background()), true);
  // The decoration layer over the background, under the cards; both are revealed from the centre
  // outward through one mask material as a run opens.
  SceneManager* scene = UITheme::Node(root, "Scene", {0.0f, 0.0f}, kScreen)->AddComponent<SceneManager>();
  scene->backGround = background;
  scene->mask = wf::Material::Create("BoardMask", wf::MaterialLook::RadialReveal);
  // The mask begins at the reveal's end value, so the background does not depend on a reveal
  // having run.
  scene->mask->SetFloat(wf::Material::kSlider, SceneManager::kRevealEnd);
  scene->sceneObj = std::string(BoardTemplates::kSceneObj);
  background->material = scene->mask;
  board->scene = scene;
  // The table is 24 larger than the card area in both directions, which leaves a rim of 12 on each
  // side.
  wf::Image* table = Picture(root, "Table", {0.0f, 0.0f}, BoardTemplates::kCardArea + Vec2(24.0f, 24.0f),
                             UITheme::FramedSprite(28, 2, UITheme::Gold.WithAlpha(0.28f), Color(0.0f, 0.0f, 0.0f, 0.12f)),
                             true);
  table->preserveAspect = false;

  GameObject* cards = UITheme::Node(root, "CardContainer", {0.0f, 0.0f}, BoardTemplates::kCardArea);
  board->cardContainer = cards->GetRectTransform();

  wf::Image* night = Picture(root, "NightMask", {0.0f, 0.0f}, kScreen, wf::Sprite::White(), false);
  night->preserveAspect = false;
  // Alpha 0 makes the mask invisible by day. BoardClock::SetIsNight fades the alpha up and down,
  // and the blue set here is the tint it brings in. Raycasts stay off, so the full-screen mask
  // does not block the cards under it.
  night->color = Color(0.03f, 0.05f, 0.20f, 0.0f);
  board->nightMask = night;

  board->battleParent = UITheme::Node(root, "BattleParent", {0.0f, 0.0f}, kScreen);
  board->battles.battleNodePfb = std::string(BattleTemplates::kBattleNode);

  // The clock in the middle of the top edge.
  wf::Image* bar = Picture(root, "TopBar", {0.0f, kHudY}, {820.0f, 88.0f},
                           UITheme::FramedSprite(26, 3, UITheme::Gold.WithAlpha(0.85f), UITheme::Panel.WithAlpha(0.92f)),
                           true);
  bar->preserveAspect = false;
  UITheme::DropShadow(bar->GetGameObject(), {0.0f, -8.0f}, 0.45f);
  GameObject* hud = bar->GetGameObject();
  board->dayTx = UITheme::Label(hud, "Day", "", {-300.0f, 0.0f}, {190.0f, 60.0f}, 36.0f, UITheme::Cream);
  board->dayTx->SetFontStyle(wf::FontStyle::Bold);
  board->dayTx->SetWrapping(false);

  // Both pictures are kept on the board because BoardClock::SetIsNight swaps them on the slider's
  // icon.
  board->sunTex = BoardArt::UiSprite("UI/Sun.png", BoardArt::Sun());
  board->moonTex = BoardArt::UiSprite("UI/Moon.png", BoardArt::Moon());
  board->timeSlider = Bar(hud, "TimeSlider", {20.0f, 0.0f}, {380.0f, 22.0f}, "UI/BarFillDay.png",
                          Color::FromRgb(0xf2d27a), nullptr);
  // The night's share of the day, shaded over the track and the fill.
  constexpr float kNightShare = 1.0f - MainGame::kNightStart;
  // The shading ends flush with the track's right end whatever the night's share is. If night took
  // a quarter of the day, it would be 95 wide and centred at 142.5, covering 95 to 190 on a track
  // that ends at 190.
  wf::Image* dusk = Picture(board->timeSlider->GetGameObject(), "Night", {380.0f * (0.5f - kNightShare * 0.5f), 0.0f},
                            {380.0f * kNightShare, 22.0f}, wf::Sprite::RoundedRect(10), true);
  dusk->color = Color(0.10f, 0.16f, 0.45f, 0.55f);
  board->timeSliderIcon = Picture(board->timeSlider->GetGameObject(), "Sun", {-190.0f, 0.0f}, {62.0f, 62.0f}, board->sunTex);
  // The sun or moon doubles as the slider's handle and so travels with the time. It is created
  // after the shading and is drawn over it.
  board->timeSlider->handleRect = board->timeSliderIcon->GetRectTransform();

  board->pauseSprite = BoardArt::UiSprite("UI/Icon_Pause.png", BoardArt::PauseIcon());
  board->continueSprite = BoardArt::UiSprite("UI/Icon_Play.png", BoardArt::PlayIcon());
  wf::Button* pause = RoundButton(hud, "Pause", {270.0f, 0.0f}, 66.0f, board->pauseSprite);
  // The board keeps the inner icon, not the button's face, so that BoardClock::SetIsPaused changes
  // the symbol and leaves the round face alone. The lookup relies on the child name RoundButton
  // gives.
  board->pauseBt = pause->GetGameObject()->FindChild("Icon")->GetComponent<wf::Image>();
  OnClick(pause, board, &MainGame::PauseGame);

  wf::Button* speed = UITheme::MakeButton(hud, "Speed", {356.0f, 0.0f}, {84.0f, 60.0f}, UITheme::Slate, UITheme::Cream);
  board->timescaleTx = speed->GetGameObject()->FindChild("Caption")->GetComponent<wf::Text>();
  // The label that BoardClock::Speed yields for a timescale of 0; later presses rewrite it through
  // SetTimeScale.
  board->timescaleTx->SetText("x1");
  OnClick(speed, board, &MainGame::SetTimeScale);

  // The quest line in the upper left corner, its claim link at the right end.
  wf::Image* questPanel = Picture(root, "Quest", {-676.0f, kHudY}, {528.0f, 88.0f},
                                  UITheme::FramedSprite(26, 3, UITheme::Gold.WithAlpha(0.85f), UITheme::Panel.WithAlpha(0.92f)),
                                  true);
  questPanel->preserveAspect = false;
  UITheme::DropShadow(questPanel->GetGameObject(), {0.0f, -8.0f}, 0.45f);
  wf::Text* questContent = UITheme::Label(questPanel->GetGameObject(), "Content", "", {-58.0f, 0.0f}, {384.0f, 80.0f},
                                          26.0f, UITheme::Cream, wf::HorizontalAlignment::Left);
  wf::Text* questFinish = UITheme::Label(questPanel->GetGameObject(), "Finish", "", {196.0f, 0.0f}, {112.0f, 80.0f},
                                         28.0f, UITheme::Cream);
  questFinish->SetFontStyle(wf::FontStyle::Bold);
  questFinish->SetWrapping(false);
  // The hook is read while the view is being built, so it has to be installed before the first
  // board is created. Setting it later has no effect on a board that already exists.
  if (BoardTemplates::questLine != nullptr) {
    board->questManager = BoardTemplates::questLine(questPanel->GetGameObject(), questContent, questFinish);
  }

  // Leaving and the guide in the upper right corner.
  OnClick(RoundButton(root, "Guide", {790.0f, kHudY}, 76.0f, BoardArt::UiSprite("UI/Icon_Guide.png", BoardArt::GuideIcon())),
          board, &MainGame::OpenCardGuide);
  OnClick(RoundButton(root, "Exit", {880.0f, kHudY}, 76.0f, BoardArt::UiSprite("UI/Icon_Exit.png", BoardArt::ExitIcon())),
          board, &MainGame::Exit);

  // Developer tools in the lower left corner.
  wf::Button* developer = RoundButton(root, "Developer", {-880.0f, kFooterY}, 70.0f, BoardArt::ConsoleIcon());
  OnClick(developer, board, &MainGame::OpenDevelopmentMode);
  board->developerBt = developer->GetGameObject();
  wf::Button* debug = RoundButton(root, "Debug", {-800.0f, kFooterY}, 70.0f,
                                  BoardArt::UiSprite("UI/Icon_Info.png", BoardArt::GuideIcon()));
  OnClick(debug, board, &MainGame::OpenDebugDetail);
  board->deBugBt = debug->GetGameObject();

  wf::Image* console = Picture(root, "ConsoleBoard", {-420.0f, kFooterY}, {660.0f, 84.0f},
                               UITheme::FramedSprite(20, 2, UITheme::Gold.WithAlpha(0.7f), UITheme::Well.WithAlpha(0.95f)),
                               true);
  console->preserveAspect = false;
  // The console and its input well take pointer hits, unlike plain pictures: the well needs them
  // for typing, and the panel keeps clicks from falling through to what lies behind it.
  console->raycastTarget = true;
  GameObject* consoleObject = console->GetGameObject();
  wf::Image* well = Picture(consoleObject, "Input", {-70.0f, 0.0f}, {480.0f, 56.0f},
                            BoardArt::UiSprite("UI/InputField.png", UITheme::FramedSprite(12, 2, UITheme::PanelEdge, UITheme::Ink)),
                            true);
  well->preserveAspect = false;
  well->raycastTarget = true;
  wf::Text* typed = UITheme::Label(well->GetGameObject(), "Text", "", {0.0f, 0.0f}, {450.0f, 48.0f}, 28.0f,
                                   UITheme::Cream, wf::HorizontalAlignment::Left);
  wf::Text* hint = UITheme::Label(well->GetGameObject(), "Placeholder", "card_5 / affix_3_1.5", {0.0f, 0.0f},
                                  {450.0f, 48.0f}, 28.0f, UITheme::Muted, wf::HorizontalAlignment::Left);
  wf::InputField* field = well->GetGameObject()->AddComponent<wf::InputField>();
  // The field is given both labels, one for the typed text and one for the hint. They share
  // position and size, so the text begins where the hint stood.
  field->textComponent = typed;
  field->placeholder = hint;
  wf::Button* run = UITheme::MakeButton(consoleObject, "Run", {250.0f, 0.0f}, {120.0f, 56.0f}, UITheme::Gold, UITheme::Ink);
  run->GetGameObject()->FindChild("Caption")->GetComponent<wf::Text>()->SetText("OK");
  const wf::ObjectRef<MainGame> view = board;
  const wf::ObjectRef<wf::InputField> input = field;
  // The handler checks the board and the field separately, since either may be gone by the time of
  // the click, and reads the text at that moment, not when the button is built.
  run->onClick.Subscribe([view, input] {
    MainGame* game = view.Get();
    wf::InputField* code = input.Get();
    if (game != nullptr && code != nullptr) game->CreateCardByCode(code->GetText());
  });
  board->consoleBoard = consoleObject;
  return root;
}

}  // namespace

// Must run before a board, card or decoration is requested by name. It brings in the battle
// templates as well, because the board view refers to the battle node by name.
void BoardTemplates::Register() {
  wf::TemplateRegistry& registry = wf::TemplateRegistry::Instance();
  registry.Register(std::string(kMainGame), &BuildMainGame);
  registry.Register(std::string(kCard), &BuildCard);
  registry.Register(std::string(kSceneObj), &BuildSceneObj);
  BattleTemplates::Register();
}
