// The shared controls of the screens and the settings, nickname and language screens, played
// over the game's own configuration and language packs.
#include <gtest/gtest.h>

#include <array>

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/PPKey.h"
#include "platform/audio/AudioMixer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "presentation/SoundManager.h"
#include "presentation/UIManager.h"
#include "screens/Card_UI.h"
#include "screens/GameMenu.h"
#include "screens/GameSetting.h"
#include "screens/IconFlag.h"
#include "screens/InfiniteScroll.h"
#include "screens/NameChange.h"
#include "screens/OptionButtonGroup.h"
#include "screens/SelectLanguage.h"
#include "screens/TextLinkHandler.h"
#include "tests/screens/ScreenFixture.h"

namespace wf::test {
namespace {

class SettingsTest : public ScreenFixture {
 protected:
  SettingsTest() { shippedContent = true; }

  GameSetting* OpenSettings() {
    // Goes through the menu's own button, so the main menu must be open. The path names objects of
    // the screen template; renaming them there breaks the click.
    AdvanceSeconds(1.5f);
    ClickChild(OpenView(View::GameMenu), "Buttons/Setting");
    StepFrames(2);
    return Open<GameSetting>(View::GameSetting);
  }
  float Mixer(const char* parameter) const {
    float value = 0.0f;
    // The value comes back through the reference, and the return value tells whether the parameter
    // was found. An unknown name fails the test here.
    EXPECT_TRUE(root->soundManager->mixer->GetFloat(parameter, value));
    return value;
  }
};

TEST_F(SettingsTest, CardPictureShowsFaceOrBackAndAlwaysClicks) {
  GameObject* holder = GameObject::CreateUI("Holder", ui->popupWindowParent);
  // The third argument decides the side shown: false gives the back, true the face. The extra sign
  // stays off until WriteOtherMes gives it a text.
  Card_UI* locked = Card_UI::CreateUICard(5, 0, false, holder);
  ASSERT_NE(locked, nullptr);
  EXPECT_FALSE(locked->front->IsActiveSelf());
  EXPECT_TRUE(locked->back->IsActiveSelf());
  EXPECT_FALSE(locked->otherSign->IsActiveSelf());

  Card_UI* open = Card_UI::CreateUICard(5, 2, true, holder);
  EXPECT_EQ(open->cardName->GetText(), "草药");
  // HideImage turns off both sides, and DisplayImage has to bring back the face, because this card
  // was created face up.
  open->HideImage();
  EXPECT_FALSE(open->front->IsActiveSelf());
  EXPECT_FALSE(open->back->IsActiveSelf());
  open->DisplayImage();
  EXPECT_TRUE(open->front->IsActiveSelf());
  open->WriteOtherMes("12");
  EXPECT_TRUE(open->otherSign->IsActiveSelf());

  // No click callback: the click still sounds.
  StepFrames(2);
  // The start-up may have played sounds already, so the click is measured as one clip more than
  // before.
  const std::size_t before = PlayedClips().size();
  PointerEventData event;
  open->OnPointerClick(event);
  StepFrames(2);
  ASSERT_EQ(PlayedClips().size(), before + 1);
  EXPECT_EQ(PlayedClips().back(), "Click sound 1");

  Card_UI::RecoverAll(holder);
  EXPECT_EQ(holder->GetChildCount(), 0);
  // Two pictures were created above and both are back. The count of 2 also relies on no other
  // screen having put pictures into this pool earlier in the test.
  EXPECT_EQ(ui->uiCardPool.Size(), 2);
}

TEST_F(SettingsTest, RowOverlapCountsCornersOnTheLowerAndLeftEdges) {
  const Rect view{0.0f, 0.0f, 100.0f, 100.0f};
  // Corners run from bottom left over top left and top right to bottom right. The default sides of
  // 10 and 90 lie within the view, so for those rows the vertical position alone decides.
  const auto row = [](float bottom, float top, float left = 10.0f, float right = 90.0f) {
    return std::array<Vec2, 4>{Vec2{left, bottom}, Vec2{left, top}, Vec2{right, top}, Vec2{right, bottom}};
  };
  struct Case {
    const char* name;
    std::array<Vec2, 4> corners;
    bool visible;
  };
  // A corner counts on the lower edge but not on the upper one: a row with its top at 0 is
  // visible, one with its bottom at 100 is not. Since corners are all that is tested, a row from
  // -10 to 110 covers the whole view and still counts as not overlapping.
  for (const Case& c : {Case{"inside", row(20, 60), true}, Case{"top on the bottom edge", row(-40, 0), true},
                        Case{"bottom on the top edge", row(100, 140), false}, Case{"below", row(-50, -1), false},
                        Case{"covers without a corner inside", row(-10, 110, -10, 110), false}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(InfiniteScroll::IsRectOverlapping(c.corners, view), c.visible);
  }
}

TEST_F(SettingsTest, TabsIgnoreTheSelectedTabAndClicksWhileSliding) {
  // The strip is built by hand with options at x 0, 100 and 200, so the place where the indicator
  // stops tells which tab it reached.
  GameObject* strip = GameObject::CreateUI("Strip", ui->popupWindowParent);
  OptionButtonGroup* tabs = strip->AddComponent<OptionButtonGroup>();
  for (int i = 0; i < 3; ++i) {
    GameObject* option = GameObject::CreateUI("Option" + std::to_string(i), strip);
    option->GetTransform()->SetLocalPosition({100.0f * static_cast<float>(i), 0.0f, 0.0f});
    tabs->element.push_back(option);
  }
  tabs->trigger = GameObject::CreateUI("Trigger", strip);
  std::vector<int> raised;
  tabs->ReplaceIdxEvent.Subscribe([&raised](int idx) { raised.push_back(idx); });
  // Gives the new component some frames to start before it is clicked; it starts with tab 0
  // selected.
  StepFrames(3);

  tabs->OnClick(0);
  EXPECT_TRUE(raised.empty()) << "the selected tab";
  // The click on tab 2 raises the event at once and starts the slide. The click on tab 1 follows
  // without a frame between them, so it is dropped, not queued.
  tabs->OnClick(2);
  tabs->OnClick(1);
  EXPECT_EQ(raised, std::vector<int>{2}) << "the second click came while the indicator slid";
  // By now the slide has ended: isComplete is set again, the indicator rests at x 200 and the next
  // click is accepted.
  AdvanceSeconds(0.25f);
  EXPECT_TRUE(tabs->isComplete);
  EXPECT_FLOAT_EQ(tabs->trigger->GetTransform()->GetLocalPosition().x, 200.0f);
  tabs->OnClick(1);
  EXPECT_EQ(raised, (std::vector<int>{2, 1}));

  GameObject* empty = GameObject::CreateUI("Empty", ui->popupWindowParent);
  OptionButtonGroup* none = empty->AddComponent<OptionButtonGroup>();
  none->trigger = GameObject::CreateUI("Trigger", empty);
  // With no options there is no position to take, so index 0 hides the indicator instead of
  // reading from the empty list.
  none->SetDefaultPos(0);
  EXPECT_FALSE(none->trigger->IsActiveSelf());
}

TEST_F(SettingsTest, OnlyBuffLinksShowATooltip) {
  GameObject* holder = GameObject::CreateUI("Holder", ui->popupWindowParent);
  // The size, the large font and the twelve letters put the link text under a press at the centre
  // of the holder.
  holder->GetRectTransform()->SetSize({600.0f, 80.0f});
  Text* label = holder->AddComponent<Text>();
  label->SetFontSize(40.0f);
  TextLinkHandler* links = holder->AddComponent<TextLinkHandler>();
  // The first id has another prefix, the second has the prefix without a number, and the third has
  // both, so it alone brings up a tooltip.
  for (const char* id : {"skill_3", "buff_x", "buff_2"}) {
    SCOPED_TRACE(id);
    label->SetText(std::string("<link=\"") + id + "\">WWWWWWWWWWWW</link>");
    PointerEventData press;
    press.position = {0.0f, 0.0f};
    links->OnPointerDown(press);
    EXPECT_EQ(links->affixDes != nullptr, std::string(id) == "buff_2");
    // The release must clear the tooltip in each round, or the one from this id would be mistaken
    // for the next one's.
    links->OnPointerUp(press);
    EXPECT_EQ(links->affixDes, nullptr);
  }
}

TEST_F(SettingsTest, FirstOpeningShowsTheDefaultsAndPlaysThem) {
  GameSetting* setting = OpenSettings();
  ASSERT_NE(setting, nullptr) << "the menu's settings button opens the settings";
  EXPECT_TRUE(ToastTexts().empty());
  // Nothing has been saved yet, so these are the defaults. The same -12 and -7 are expected in the
  // mixer below: sliders and sound have to agree from the first opening.
  EXPECT_FLOAT_EQ(setting->musicSlider->GetValue(), -12.0f);
  EXPECT_FLOAT_EQ(setting->soundFXSlider->GetValue(), -7.0f);
  EXPECT_FLOAT_EQ(setting->cardScaleSlider->GetValue(), 0.35f);
  EXPECT_EQ(setting->currLanguageFlag->fId, 0);
  EXPECT_EQ(setting->currLangTx->GetText(), "简体中文");
  EXPECT_FLOAT_EQ(Mixer("MusicVolume"), -12.0f);
  EXPECT_FLOAT_EQ(Mixer("SoundFXVolume"), -7.0f);
}

TEST_F(SettingsTest, VolumesGoToTheMixerUnchangedAndStay) {
  GameSetting* setting = OpenSettings();
  // Setting a slider is enough to reach both the mixer and the preferences; there is no confirm
  // step. The volumes pass through without conversion, so -23.25 on the slider is -23.25 in the
  // mixer.
  setting->musicSlider->SetValue(-23.25f);
  setting->soundFXSlider->SetValue(-3.5f);
  setting->cardScaleSlider->SetValue(0.42f);
  EXPECT_FLOAT_EQ(Mixer("MusicVolume"), -23.25f);
  EXPECT_FLOAT_EQ(Mixer("SoundFXVolume"), -3.5f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat(PPKey::musicVolume), -23.25f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat(PPKey::SFXVolume), -3.5f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat(PPKey::cardScale), 0.42f);

  // Reopening must show the changed values and not fall back to -12, -7 and 0.35.
  setting->Close();
  setting = OpenSettings();
  EXPECT_FLOAT_EQ(setting->musicSlider->GetValue(), -23.25f);
  EXPECT_FLOAT_EQ(setting->soundFXSlider->GetValue(), -3.5f);
  EXPECT_FLOAT_EQ(setting->cardScaleSlider->GetValue(), 0.42f);
}

TEST_F(SettingsTest, ChoosingALanguageRedrawsEveryOpenScreen) {
  // The menu stays open beneath the settings, and this pointer is used after the language change
  // to see that it was redrawn in place.
  GameMenu* menu = Open<GameMenu>(View::GameMenu);
  GameSetting* setting = OpenSettings();
  ClickChild(setting, "Panel/Language");
  StepFrames(2);
  SelectLanguage* picker = Open<SelectLanguage>(View::SelectLanguage);
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->title->GetText(), "选择语言");
  ASSERT_EQ(picker->content->GetChildCount(), 2) << "one flag per loaded pack";
  // Flags stand in the order of the pack ids, so child 1 carries id 1, the English pack.
  EXPECT_EQ(picker->content->GetChild(1)->GetComponent<IconFlag>()->fId, 1);

  PointerEventData event;
  // One click stores the id, closes the picker and redraws the two screens under it. They are
  // checked through the pointers taken before, without being reopened.
  picker->content->GetChild(1)->GetComponent<IconFlag>()->OnPointerClick(event);
  EXPECT_EQ(OpenView(View::SelectLanguage), nullptr);
  EXPECT_EQ(Prefs::GetInt(PPKey::gameLang), 1);
  EXPECT_EQ(setting->title->GetText(), "Settings");
  EXPECT_EQ(setting->currLangTx->GetText(), "English");
  EXPECT_EQ(setting->currLanguageFlag->fId, 1);
  EXPECT_EQ(menu->settingTt->GetText(), "Settings");

  // Reopened, the picker lists the same flags once each.
  setting->SelectLangague();
  EXPECT_EQ(Open<SelectLanguage>(View::SelectLanguage)->content->GetChildCount(), 2);
}

TEST_F(SettingsTest, AnEmptyNicknameIsRefusedAndOneCharacterIsKept) {
  GameSetting* setting = OpenSettings();
  ClickChild(setting, "Panel/ChangeName");
  StepFrames(2);
  NameChange* name = Open<NameChange>(View::NameChange);
  ASSERT_NE(name, nullptr);
  // Searched for as a part of the label, so the words around the id may change without breaking
  // the test.
  EXPECT_NE(name->gamerIDTx->GetText().find(GameManager::GetGamerID()), std::string::npos);
  EXPECT_NE(name->gamerIDTx->GetText().find("<u>复制</u>"), std::string::npos);

  // The field is still empty: the name is refused with a toast and the screen stays open for
  // another try.
  name->SetNickname();
  EXPECT_EQ(ToastTexts(), std::vector<std::string>{"昵称不能为空"});
  EXPECT_EQ(OpenView(View::NameChange), name);

  // One character is the shortest name that passes. Accepting it saves the name and closes the
  // screen.
  name->inputField->SetText("W");
  name->SetNickname();
  EXPECT_EQ(OpenView(View::NameChange), nullptr);
  EXPECT_EQ(Prefs::GetString(PPKey::userName), "W");
}

}  // namespace
}  // namespace wf::test
