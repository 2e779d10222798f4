/*
 * Builds the object trees of the dialog, toast, tooltip and floating label in code and registers
 * the builders by name. Each builder hangs its root under the given parent, adds the component
 * that drives it, wires that component's pointers to the nodes just made, and returns the root.
 * Texts start empty, because the content is set after the build. Positions are offsets from the
 * parent's centre, with y pointing up.
 */
#include "presentation/PresentationTemplates.h"

#include <string>

#include "platform/render/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/AffixDes.h"
#include "presentation/EffectTemplate.h"
#include "presentation/GameLabel.h"
#include "presentation/RemindBoard.h"
#include "presentation/UIManager.h"
#include "presentation/UITheme.h"
#include "presentation/Warning.h"

namespace {

constexpr wf::Vec2 kScreen{1920.0f, 1080.0f};
constexpr wf::Vec2 kDialog{780.0f, 440.0f};
constexpr wf::Vec2 kDialogButton{270.0f, 78.0f};
constexpr wf::Vec2 kToast{560.0f, 68.0f};
constexpr float kToastBase = 250.0f;

// The button must have a child named "Caption", because the result of the look-up is used at once.
wf::Text* ButtonCaption(wf::Button* button) {
  return button->GetGameObject()->FindChild("Caption")->GetComponent<wf::Text>();
}

wf::GameObject* BuildWarning(wf::GameObject* parent) {
  wf::GameObject* root = UITheme::Node(parent, "Warning", {0.0f, 0.0f}, kScreen);
  Warning* warning = root->AddComponent<Warning>();
  warning->viewName = View::Warning;

  // The dim veil catches presses around the dialog, so only its buttons answer.
  wf::Image* veil = root->AddComponent<wf::Image>();
  veil->color = UITheme::Backdrop.WithAlpha(0.62f);

  wf::Image* panel = UITheme::Node(root, "Panel", {0.0f, 0.0f}, kDialog)->AddComponent<wf::Image>();
  panel->sprite = UITheme::FramedSprite(24, 3, UITheme::Gold.WithAlpha(0.9f), UITheme::Panel);
  panel->type = wf::ImageType::Sliced;
  // Presses on the panel go on to the veil, which catches them as it does around the dialog.
  panel->raycastTarget = false;
  UITheme::UseSprite(panel, "UI/Panel.png");
  wf::GameObject* box = panel->GetGameObject();
  UITheme::DropShadow(box, {0.0f, -14.0f}, 0.55f);

  // The title ribbon straddles the panel's top edge.
  const float ribbonY = kDialog.y * 0.5f - 6.0f;
  // The panel's top edge is at 220 and ribbonY is 214, so the 84-high ribbon covers 172 to 256: 48
  // units inside the panel and 36 above it.
  wf::Image* ribbon = UITheme::Node(box, "TitleRibbon", {0.0f, ribbonY}, {470.0f, 84.0f})->AddComponent<wf::Image>();
  ribbon->sprite = UITheme::FramedSprite(18, 2, UITheme::Gold, UITheme::PanelEdge);
  ribbon->type = wf::ImageType::Sliced;
  ribbon->raycastTarget = false;
  UITheme::UseSprite(ribbon, "UI/PanelHeader.png");
  warning->title = UITheme::Label(ribbon->GetGameObject(), "Title", "", {0.0f, 6.0f}, {360.0f, 56.0f}, 36.0f,
                                  UITheme::Cream);
  warning->title->SetFontStyle(wf::FontStyle::Bold);
  warning->title->SetWrapping(false);

  // The text box is 670 wide and covers -61 to 129 in height, which keeps it below the ribbon's
  // lower edge at 172 and above the divider at -86.
  warning->content = UITheme::Label(box, "Content", "", {0.0f, 34.0f}, {kDialog.x - 110.0f, 190.0f}, 30.0f,
                                    UITheme::Body);
  warning->content->SetLineSpacing(8.0f);

  wf::Image* rule = UITheme::Rounded(box, "Divider", {0.0f, -86.0f}, {kDialog.x - 140.0f, 3.0f}, UITheme::Gold, 1);
  rule->color.a = 0.6f;
  UITheme::UseSprite(rule, "UI/Divider.png", wf::Vec2(kDialog.x - 140.0f, 12.0f));

  // Gives -146: the 78-high buttons cover -185 to -107, under the divider and 35 above the panel's
  // lower edge at -220. Centred 165 to either side and 270 wide, they leave a gap of 60 between
  // them.
  const float buttonY = -kDialog.y * 0.5f + 74.0f;
  wf::Button* cancel = UITheme::MakeButton(box, "Cancel", {-165.0f, buttonY}, kDialogButton, UITheme::Slate,
                                           UITheme::Body);
  wf::Button* determine = UITheme::MakeButton(box, "Determine", {165.0f, buttonY}, kDialogButton, UITheme::Gold,
                                              UITheme::Ink);
  UITheme::UseSprite(cancel->GetGameObject()->GetComponent<wf::Image>(), "UI/ButtonDark.png");
  UITheme::UseSprite(determine->GetGameObject()->GetComponent<wf::Image>(), "UI/ButtonGold.png");
  warning->cancelTt = ButtonCaption(cancel);
  warning->determineTt = ButtonCaption(determine);
  const wf::ObjectRef<Warning> self = warning;
  determine->onClick.Subscribe([self] {
    if (Warning* dialog = self.Get()) dialog->Determine();
  });
  cancel->onClick.Subscribe([self] {
    if (Warning* dialog = self.Get()) dialog->Cancel();
  });
  return root;
}

wf::GameObject* BuildRemindBoard(wf::GameObject* parent) {
  // The toast's own rectangle is one slot of the stack; its plate stands kToastBase above the
  // layer's centre, so the stack grows up from the upper third of the screen, clear of a
  // dialog's buttons and text.
  wf::GameObject* root = UITheme::Node(parent, "RemindBoard", {0.0f, 0.0f}, kToast);
  // The plate is a child rather than the root itself: RemindBoard moves the root upwards from its
  // slot, and the plate follows at its fixed offset.
  wf::Image* face = UITheme::Node(root, "Plate", {0.0f, kToastBase}, kToast)->AddComponent<wf::Image>();
  face->sprite = UITheme::FramedSprite(22, 2, UITheme::Gold.WithAlpha(0.8f), UITheme::Well.WithAlpha(0.95f));
  face->type = wf::ImageType::Sliced;
  face->raycastTarget = false;
  UITheme::UseSprite(face, "UI/Toast.png");
  UITheme::DropShadow(face->GetGameObject(), {0.0f, -6.0f}, 0.45f);
  RemindBoard* board = root->AddComponent<RemindBoard>();
  board->rectTransform = root->GetRectTransform();
  board->plate = face->GetRectTransform();
  // The 56 units taken off the width match RemindBoard's horizontalPadding, so the label built
  // here at 504 agrees with what FitToText sets for a 560-wide toast.
  board->label = UITheme::Label(face->GetGameObject(), "Text", "", {0.0f, 1.0f}, {kToast.x - 56.0f, 56.0f}, 28.0f,
                                UITheme::Cream);
  board->label->SetWrapping(false);
  // With the 68-high slot this gives a step of 76 from one toast to the next.
  board->spacing = 8.0f;
  board->recoverTime = 2.5f;
  // A move ends before the next check, which would otherwise restart it from where it stands.
  board->loopInterval = 0.2f;
  board->moveDuration = 0.15f;
  return root;
}

wf::GameObject* BuildAffixDes(wf::GameObject* parent) {
  wf::GameObject* root = UITheme::Node(parent, "AffixDes", {0.0f, 0.0f}, {400.0f, 120.0f});
  // The tag comes from UIManager's constant, so the box and the manager cannot drift apart on its
  // spelling.
  root->SetTag(std::string(UIManager::kAffixDesTag));
  wf::Image* face = root->AddComponent<wf::Image>();
  face->sprite = UITheme::FramedSprite(18, 3, UITheme::DeepGold, UITheme::Parchment);
  face->type = wf::ImageType::Sliced;
  face->raycastTarget = false;
  UITheme::DropShadow(root, {4.0f, -8.0f}, 0.5f);
  AffixDes* box = root->AddComponent<AffixDes>();
  box->label = UITheme::Label(root, "Text", "", {0.0f, 0.0f}, {340.0f, 60.0f}, 26.0f, UITheme::Ink,
                              wf::HorizontalAlignment::Left);
  // Top alignment keeps the first line in place, and further lines run downwards from it.
  box->label->SetAlignment(wf::HorizontalAlignment::Left, wf::VerticalAlignment::Top);
  box->label->SetLineSpacing(4.0f);
  return root;
}

wf::GameObject* BuildGameLabel(wf::GameObject* parent) {
  // Wide enough for "-12345" with a crit icon at 130%, never wrapping; the outline keeps numbers
  // readable over any board or battle colour.
  wf::GameObject* root = UITheme::Node(parent, "GameLabel", {0.0f, 0.0f}, {360.0f, 80.0f});
  GameLabel* label = root->AddComponent<GameLabel>();
  label->text = root->AddComponent<wf::Text>();
  // At 130% a critical number is set at 57.2, still inside the root's height of 80.
  label->text->SetFontSize(44.0f);
  label->text->SetFontStyle(wf::FontStyle::Bold);
  label->text->SetWrapping(false);
  label->text->SetAlignment(wf::HorizontalAlignment::Center, wf::VerticalAlignment::Middle);
  label->text->color = wf::Color::White();
  label->text->raycastTarget = false;
  return root;
}

}  // namespace

void PresentationTemplates::Register() {
  wf::TemplateRegistry& registry = wf::TemplateRegistry::Instance();
  // The registry receives the builder's address, so nothing is built at this point; the keys are
  // owned strings made from the header's constants.
  registry.Register(std::string(kWarning), &BuildWarning);
  registry.Register(std::string(kRemindBoard), &BuildRemindBoard);
  registry.Register(std::string(kAffixDes), &BuildAffixDes);
  registry.Register(std::string(kGameLabel), &BuildGameLabel);
  EffectTemplate::Register();
}
