/*
 * Builds the settings, nickname and language screens and the flag button as node trees, and
 * registers a builder for each under its template key. A screen builder creates a full-screen
 * root, adds the view component, opens a dialog inside it, then stores the created texts, sliders
 * and fields in the view and connects the buttons to the view's methods. The views find their
 * parts only through these fields, so each one must be set before the view is used. Texts are
 * mostly created empty, for the view to fill.
 */
#include "screens/SettingTemplates.h"

#include <string>

#include "platform/render/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "presentation/UITheme.h"
#include "screens/GameSetting.h"
#include "screens/IconFlag.h"
#include "screens/NameChange.h"
#include "screens/ScreenWidgets.h"
#include "screens/SelectLanguage.h"

namespace {

using W = ScreenWidgets;

// The bottom buttons are placed from the panel heights and follow a change here, but the rows and
// the other parts have fixed offsets that must be adjusted by hand.
constexpr wf::Vec2 kSettingPanel{940.0f, 760.0f};
constexpr wf::Vec2 kNamePanel{900.0f, 520.0f};
constexpr wf::Vec2 kLanguagePanel{820.0f, 460.0f};
constexpr wf::Vec2 kFlag{150.0f, 100.0f};
constexpr float kRowWidth = 800.0f;

// Works only for a button whose object has a child named "Caption" with a Text on it; neither
// lookup is checked for null.
wf::Text* Caption(wf::Button* button) { return button->GetGameObject()->FindChild("Caption")->GetComponent<wf::Text>(); }

// A settings row: a well with an icon and a caption on its left half.
wf::GameObject* Row(wf::GameObject* box, const std::string& name, float y, std::string_view icon, wf::Text*& caption) {
  // The row is 800 wide, so its left edge is at -400. The icon is centred at -348 and the caption
  // spans -310 to -110, which leaves the right part free for a slider or the language name.
  wf::GameObject* row = UITheme::Rounded(box, name, {0.0f, y}, {kRowWidth, 96.0f}, UITheme::Well, 18)->GetGameObject();
  W::Picture(row, "Icon", {-kRowWidth * 0.5f + 52.0f, 0.0f}, {52.0f, 52.0f}, icon, UITheme::Gold);
  caption = UITheme::Label(row, "Caption", "", {-kRowWidth * 0.5f + 190.0f, 0.0f}, {200.0f, 60.0f}, 32.0f,
                           UITheme::Cream, wf::HorizontalAlignment::Left);
  caption->SetWrapping(false);
  return row;
}

// Adds a slider spanning -60 to 360, to the right of the caption. The callback drops the new
// value, so onChange takes no argument and has to read the slider through the view.
template <class Method>
wf::Slider* SliderRow(wf::GameObject* box, GameSetting* view, const std::string& name, float y, std::string_view icon,
                      wf::Text*& caption, float min, float max, Method onChange) {
  wf::GameObject* row = Row(box, name, y, icon, caption);
  wf::Slider* slider = W::MakeSlider(row, "Slider", {150.0f, 0.0f}, 420.0f);
  // The range is set before the subscription, so a value change it causes does not reach the view,
  // whose slider field is assigned only after this function returns.
  slider->SetRange(min, max);
  const wf::ObjectRef<GameSetting> self = view;
  slider->onValueChanged.Subscribe([self, onChange](float) {
    if (GameSetting* target = self.Get()) (target->*onChange)();
  });
  return slider;
}

// Serves both as the pooled button of the language picker and as the current flag in the settings
// row, which resizes it and turns its pointer input off.
wf::GameObject* BuildIconFlag(wf::GameObject* parent) {
  wf::Image* frame = UITheme::FramedPanel(parent, "IconFlag", {0.0f, 0.0f}, kFlag, UITheme::Gold.WithAlpha(0.85f),
                                          UITheme::Well, 12, 3.0f);
  frame->raycastTarget = true;
  UITheme::DropShadow(frame->GetGameObject(), {0.0f, -6.0f}, 0.45f);
  IconFlag* flag = frame->GetGameObject()->AddComponent<IconFlag>();
  flag->flagImage = W::Slot(frame->GetGameObject(), "Flag", {0.0f, 0.0f}, kFlag - wf::Vec2(16.0f, 16.0f));
  // A plain colour that fills the place of the flag until a sprite arrives.
  flag->flagImage->color = UITheme::PanelEdge;
  return frame->GetGameObject();
}

// The four rows sit 112 apart, at 230, 118, 6 and -106; with a height of 96 that leaves gaps of
// 16. A further row would need the same step and room above the buttons.
wf::GameObject* BuildGameSetting(wf::GameObject* parent) {
  wf::GameObject* root = W::Root(parent, "GameSetting");
  GameSetting* view = root->AddComponent<GameSetting>();
  view->viewName = View::GameSetting;
  wf::GameObject* box = UITheme::Dialog(root, kSettingPanel, view->title);

  view->musicSlider = SliderRow(box, view, "Music", 230.0f, "UI/Icon_Music.png", view->musicTx, -40.0f, 0.0f,
                                &GameSetting::SetMusicVolume);
  view->soundFXSlider = SliderRow(box, view, "SoundFX", 118.0f, "UI/Icon_Sound.png", view->soundFXTx, -40.0f, 0.0f,
                                  &GameSetting::SetMusicEffectVolume);
  view->cardScaleSlider = SliderRow(box, view, "CardScale", 6.0f, "UI/Icon_Cards.png", view->cardScaleTx, 0.25f, 0.5f,
                                    &GameSetting::SetCardScaleVolume);

  // The language row: the current flag and the pack's own name; a press anywhere opens the picker.
  wf::Text* languageCaption = nullptr;
  wf::GameObject* language = Row(box, "Language", -106.0f, "UI/Icon_Language.png", languageCaption);
  // The row's own image has to take the pointer, since the button that opens the picker is added
  // to the row itself.
  language->GetComponent<wf::Image>()->raycastTarget = true;
  view->languageTx = languageCaption;
  wf::GameObject* flag = BuildIconFlag(language);
  flag->GetRectTransform()->SetAnchoredPosition({0.0f, 0.0f});
  // The inner parts are resized one by one, each 6 smaller to leave a border of 3 on every side:
  // 96 by 64, then 90 by 58, then 84 by 52. They are found by name, so renaming "Flag" in
  // BuildIconFlag would break the lookup here.
  flag->GetRectTransform()->SetSize({96.0f, 64.0f});
  flag->FindChild("Face")->GetRectTransform()->SetSize({90.0f, 58.0f});
  flag->FindChild("Flag")->GetRectTransform()->SetSize({84.0f, 52.0f});
  // BuildIconFlag made the flag pressable; here it must let the press through to the row, or the
  // middle of the row would not open the picker.
  flag->GetComponent<wf::Image>()->raycastTarget = false;
  view->currLanguageFlag = flag->GetComponent<IconFlag>();
  view->currLangTx = UITheme::Label(language, "Name", "", {220.0f, 0.0f}, {260.0f, 60.0f}, 32.0f, UITheme::Gold,
                                    wf::HorizontalAlignment::Left);
  view->currLangTx->SetFontStyle(wf::FontStyle::Bold);
  W::Picture(language, "More", {kRowWidth * 0.5f - 44.0f, 0.0f}, {36.0f, 36.0f}, "UI/Icon_Play.png", UITheme::Muted);
  W::OnClick(language->AddComponent<wf::Button>(), view, &GameSetting::SelectLangague);

  // Gives -280 for a panel 760 high. The two buttons are 360 wide and centred at -200 and 200, so
  // 40 units stay free between them.
  const float buttonsY = -kSettingPanel.y * 0.5f + 100.0f;
  wf::Button* name = UITheme::MakeButton(box, "ChangeName", {-200.0f, buttonsY}, {360.0f, 88.0f}, UITheme::Slate,
                                         UITheme::Cream);
  UITheme::UseSprite(name->GetGameObject()->GetComponent<wf::Image>(), "UI/ButtonDark.png");
  wf::Button* code = UITheme::MakeButton(box, "RewardCode", {200.0f, buttonsY}, {360.0f, 88.0f}, UITheme::Gold,
                                         UITheme::Ink);
  UITheme::UseSprite(code->GetGameObject()->GetComponent<wf::Image>(), "UI/ButtonGold.png");
  view->userMsgTx = Caption(name);
  view->rewardCodeTx = Caption(code);
  W::OnClick(name, view, &GameSetting::ChangeName);
  W::OnClick(code, view, &GameSetting::GetRewardByCode);
  // Close is virtual, so calling it through the base pointer still runs the view's own override
  // where there is one.
  W::OnClick(UITheme::CloseButton(box, kSettingPanel), static_cast<PopUpView*>(view), &PopUpView::Close);
  return root;
}

// Stacks an icon, the name field, the id line and the save button. The field is made of a border
// image, a smaller fill on top of it and the typed text.
wf::GameObject* BuildNameChange(wf::GameObject* parent) {
  wf::GameObject* root = W::Root(parent, "NameChange");
  NameChange* view = root->AddComponent<NameChange>();
  view->viewName = View::NameChange;
  wf::GameObject* box = UITheme::Dialog(root, kNamePanel, view->title);

  W::Picture(box, "Edit", {0.0f, 120.0f}, {80.0f, 80.0f}, "UI/Icon_Edit.png", UITheme::Gold);
  const wf::Vec2 fieldSize{640.0f, 88.0f};
  wf::Image* border = UITheme::Rounded(box, "InputField", {0.0f, 20.0f}, fieldSize, wf::Color::FromRgb(0x4a5670), 16);
  border->raycastTarget = true;
  // Smaller by 6 in both directions, so 3 units of the border image remain visible all round as
  // the field's outline.
  UITheme::Rounded(border->GetGameObject(), "Inner", {0.0f, 0.0f}, fieldSize - wf::Vec2(6.0f, 6.0f), UITheme::Well, 14);
  auto* field = border->GetGameObject()->AddComponent<wf::InputField>();
  field->targetGraphic = border;
  // The text area is inset by 25 at the sides and 12 at top and bottom, which keeps typed text off
  // the outline.
  wf::Text* typed = UITheme::Label(border->GetGameObject(), "Text", "", {0.0f, 0.0f}, fieldSize - wf::Vec2(50.0f, 24.0f),
                                   36.0f, UITheme::Cream);
  typed->SetWrapping(false);
  field->textComponent = typed;
  field->caretColor = UITheme::Gold;
  // Caps the nickname at 16 characters while it is being typed.
  field->SetCharacterLimit(16);
  view->inputField = field;

  // The id line; a press on it copies the id, as its link says.
  wf::Text* id = UITheme::Label(box, "GamerID", "", {0.0f, -70.0f}, {kNamePanel.x - 100.0f, 50.0f}, 26.0f, UITheme::Body);
  id->SetRichText(true);
  id->SetWrapping(false);
  // The label needs pointer input for the button added to it below.
  id->raycastTarget = true;
  view->gamerIDTx = id;
  W::OnClick(id->GetGameObject()->AddComponent<wf::Button>(), view, &NameChange::CopyId);

  wf::Button* save = UITheme::MakeButton(box, "Save", {0.0f, -kNamePanel.y * 0.5f + 84.0f}, {360.0f, 92.0f},
                                         UITheme::Gold, UITheme::Ink);
  UITheme::UseSprite(save->GetGameObject()->GetComponent<wf::Image>(), "UI/ButtonGold.png");
  view->bt = Caption(save);
  view->bt->SetFontSize(40.0f);
  W::OnClick(save, view, &NameChange::SetNickname);
  W::OnClick(UITheme::CloseButton(box, kNamePanel), static_cast<PopUpView*>(view), &PopUpView::Close);
  return root;
}

// Prepares an empty grid; SelectLanguage::Init fills it with flags each time the picker opens.
wf::GameObject* BuildSelectLanguage(wf::GameObject* parent) {
  wf::GameObject* root = W::Root(parent, "SelectLanguage");
  SelectLanguage* view = root->AddComponent<SelectLanguage>();
  view->viewName = View::SelectLanguage;
  // The key under which Register files BuildIconFlag; Init passes it on when it takes flags from
  // the pool, so the two must stay the same.
  view->iconFlagObj = std::string(SettingTemplates::kIconFlag);
  wf::GameObject* box = UITheme::Dialog(root, kLanguagePanel, view->title);
  W::Picture(box, "Globe", {0.0f, 110.0f}, {72.0f, 72.0f}, "UI/Icon_Language.png", UITheme::Gold);
  // Must hold nothing but flags, because RecoverFlags puts every child of this node into the flag
  // pool.
  view->content = UITheme::Node(box, "Content", {0.0f, -60.0f}, {kLanguagePanel.x - 80.0f, 220.0f});
  auto* grid = view->content->AddComponent<wf::GridLayoutGroup>();
  // The grid sets the cells to the flag's built size. Four flags need 4 * 150 + 3 * 36 = 708 of
  // the 740 units of width, so a fifth no longer fits beside them.
  grid->cellSize = kFlag;
  grid->spacing = {36.0f, 36.0f};
  grid->childAlignment = wf::ChildAlignment::MiddleCenter;
  // Runs SelectLanguage's override of Close, which returns the flags before the view goes.
  W::OnClick(UITheme::CloseButton(box, kLanguagePanel), static_cast<PopUpView*>(view), &PopUpView::Close);
  return root;
}

}  // namespace

// Hands over the builders as function pointers, so no screen is built here. Each takes the parent
// and returns the root of its new tree, a form that a further template must share.
void SettingTemplates::Register() {
  wf::TemplateRegistry& registry = wf::TemplateRegistry::Instance();
  registry.Register(std::string(kGameSetting), &BuildGameSetting);
  registry.Register(std::string(kNameChange), &BuildNameChange);
  registry.Register(std::string(kSelectLanguage), &BuildSelectLanguage);
  registry.Register(std::string(kIconFlag), &BuildIconFlag);
  registry.Register(std::string(kCardUI), &ScreenWidgets::BuildCardUI);
}
