#include "screens/TutorialTemplates.h"

#include <string>

#include "board/BoardArt.h"
#include "platform/render/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/UITheme.h"
#include "screens/TutorialChat.h"

namespace {

constexpr wf::Vec2 kScreen{1920.0f, 1080.0f};
// The view's own rectangle, inside which the bubble and the arrow are kept: the screen less a
// margin, so that a bubble held at a side does not touch the window's edge.
constexpr wf::Vec2 kView{1872.0f, 1032.0f};
constexpr wf::Vec2 kChat{760.0f, 180.0f};
constexpr wf::Vec2 kArrow{64.0f, 80.0f};
constexpr float kAvatar = 116.0f;

wf::GameObject* BuildTutorialChat(wf::GameObject* parent) {
  wf::GameObject* root = UITheme::Node(parent, "TutorialChat", {0.0f, 0.0f}, kView);
  TutorialChat* view = root->AddComponent<TutorialChat>();
  view->viewName = View::TutorialChat;

  // The whole screen is the close control: a click anywhere dismisses the hint.
  wf::Image* catcher = UITheme::Node(root, "Close", {0.0f, 0.0f}, kScreen)->AddComponent<wf::Image>();
  catcher->color = wf::Color::Clear();
  catcher->raycastTarget = true;
  wf::Button* close = catcher->GetGameObject()->AddComponent<wf::Button>();
  const wf::ObjectRef<TutorialChat> self = view;
  close->onClick.Subscribe([self] {
    if (TutorialChat* chat = self.Get()) chat->Close();
  });

  wf::Image* bubble = UITheme::Node(root, "Chat", {0.0f, 0.0f}, kChat)->AddComponent<wf::Image>();
  bubble->sprite = UITheme::FramedSprite(26, 3, UITheme::DeepGold, UITheme::Parchment);
  bubble->type = wf::ImageType::Sliced;
  bubble->raycastTarget = false;
  UITheme::DropShadow(bubble->GetGameObject(), {0.0f, -10.0f}, 0.5f);
  view->chatRect = bubble->GetRectTransform();
  view->content = UITheme::Label(bubble->GetGameObject(), "Content", "", {0.0f, 0.0f}, kChat, 30.0f, UITheme::Ink,
                                 wf::HorizontalAlignment::Left);
  view->content->SetAlignment(wf::HorizontalAlignment::Left, wf::VerticalAlignment::Middle);
  view->content->SetLineSpacing(6.0f);

  // The speaker's portrait sits on the bubble's upper left corner, the name under it.
  view->avatar = UITheme::Node(bubble->GetGameObject(), "Avatar", {-kChat.x * 0.5f + 24.0f, kChat.y * 0.5f},
                               {kAvatar, kAvatar})
                     ->AddComponent<wf::Image>();
  view->avatar->color = wf::Color::Clear();
  view->avatar->preserveAspect = true;
  view->avatar->raycastTarget = false;
  UITheme::DropShadow(view->avatar->GetGameObject(), {0.0f, -6.0f}, 0.45f);
  view->chatterName = UITheme::Label(view->avatar->GetGameObject(), "Name", "", {0.0f, -kAvatar * 0.5f - 16.0f},
                                     {200.0f, 32.0f}, 24.0f, UITheme::Ink);
  view->chatterName->SetWrapping(false);
  view->avatar->GetGameObject()->SetActive(false);
  bubble->GetGameObject()->SetActive(false);

  // The arrow bobs toward the point it shows; its holder carries the placement and the flip.
  wf::GameObject* arrow = UITheme::Node(root, "Arrow", {0.0f, 0.0f}, kArrow);
  view->arrowRect = arrow->GetRectTransform();
  wf::Image* tip = UITheme::Node(arrow, "Tip", {0.0f, 0.0f}, kArrow)->AddComponent<wf::Image>();
  tip->sprite = BoardArt::HintArrow();
  tip->preserveAspect = true;
  tip->raycastTarget = false;
  UITheme::DropShadow(tip->GetGameObject(), {0.0f, -4.0f}, 0.4f);
  wf::Animator* bob = tip->GetGameObject()->AddComponent<wf::Animator>();
  wf::AnimationClip clip;
  clip.loop = true;
  clip.loopType = wf::LoopType::Yoyo;
  clip.tracks.push_back({wf::AnimatedProperty::PositionY, 8.0f, -6.0f, 0.45f, 0.0f, wf::Ease::InOutSine});
  bob->AddClip("bob", clip);
  bob->SetDefaultClip("bob");
  arrow->SetActive(false);
  return root;
}

}  // namespace

void TutorialTemplates::Register() {
  wf::TemplateRegistry::Instance().Register(std::string(kTutorialChat), &BuildTutorialChat);
}
