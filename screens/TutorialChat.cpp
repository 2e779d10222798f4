/*
 * Shows a tutorial bubble with an arrow at a given point and runs an optional callback on closing.
 * Init stores the arguments, hides both parts, lets DrawText size the bubble, then starts a
 * routine that places them after a short delay. The order matters: the bubble's position depends
 * on its fitted height, and the arrow's direction on the bubble's position.
 */
#include "screens/TutorialChat.h"

#include <algorithm>
#include <any>
#include <string>

#include "core/GameManager.h"
#include "core/IconPath.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "platform/render/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/SpriteAssets.h"

namespace {

// Room around the text inside the bubble, and the least height of a bubble.
constexpr float kPaddingX = 36.0f;
constexpr float kPaddingY = 28.0f;
// At this height 150 - 2 * 28 = 94 units are left for text.
constexpr float kMinChatHeight = 150.0f;

void Show(wf::RectTransform* rect, bool shown) {
  if (rect != nullptr) rect->GetGameObject()->SetActive(shown);
}

}  // namespace

void TutorialChat::OnCreate() {
  if (Instance == nullptr) Instance = this;
  PopUpView::OnCreate();
}

void TutorialChat::OnDestroy() {
  // A later view that never became Instance must not clear the first one's entry.
  if (Instance == this) Instance = nullptr;
}

void TutorialChat::Init(const ViewArgs& args) {
  tutorialId = std::any_cast<int>(args.at(0));
  wPos = std::any_cast<wf::Vec3>(args.at(1));
  chatterID = std::any_cast<int>(args.at(2));
  // A missing fourth argument and an empty one both mean no callback.
  callback = args.size() >= 4 && args[3].has_value() ? std::any_cast<std::function<void()>>(args[3]) : nullptr;
  // Hidden until placed, so that the bubble never shows where its last use left it.
  Show(chatRect, false);
  Show(arrowRect, false);
  if (avatar != nullptr) avatar->GetGameObject()->SetActive(chatterID > 0);
  // Reads tutorialId and chatterID, so it has to follow their assignment.
  DrawText();
  StartRoutine(WaitInit());
}

void TutorialChat::DrawText() {
  const Language& pack = GameManager::instance->languageManager->GetLanguageText();
  content->SetText(Language::Entry(pack.tutorialChat, tutorialId) + "\n" + std::string(kCloseHintIndent, ' ') +
                   std::string(kCloseHint));
  // The bubble grows with its text; its width is the template's.
  const float width = chatRect->GetSize().x;
  // Measured at the inner width, because wrapping decides the height.
  const float textHeight = content->GetPreferredSize(width - 2.0f * kPaddingX).y;
  const float height = std::max(kMinChatHeight, textHeight + 2.0f * kPaddingY);
  chatRect->SetSize({width, height});
  content->GetRectTransform()->SetSize({width - 2.0f * kPaddingX, height - 2.0f * kPaddingY});
  if (chatterID < 1) return;
  if (chatterName != nullptr) chatterName->SetText(Language::Entry(pack.cards, chatterID));
  if (avatar != nullptr) {
    SpriteAssets::Apply(avatar, IconPath::cardIcon + std::to_string(chatterID) + ".png",
                        [](wf::Image& shown) { shown.color = wf::Color::White(); });
  }
}

wf::Routine TutorialChat::WaitInit() {
  co_await wf::WaitSeconds(kPlaceDelay);
  SetChatPosition();
  SetArrowPosition();
}

wf::Vec2 TutorialChat::LocalPoint() const {
  const wf::GameObject* parent = GetGameObject()->GetParent();
  const wf::Vec2 point = wPos.XY();
  // Bubble and arrow are placed in local units, so the scene point is converted first.
  return parent != nullptr ? parent->GetTransform()->InverseTransformPoint(point) : point;
}

wf::Vec2 TutorialChat::ViewSize() const { return GetRectTransform()->GetSize(); }

void TutorialChat::SetChatPosition() {
  Show(chatRect, true);
  const wf::Vec2 p = LocalPoint();
  const wf::Vec2 view = ViewSize();
  const wf::Vec2 chat = chatRect->GetSize();
  // The farthest the centre may go sideways with the bubble still inside. std::clamp needs this to
  // be non-negative, so the bubble must not be wider than the view.
  const float reach = view.x / 2.0f - chat.x / 2.0f;
  const float x = std::clamp(p.x, -reach, reach);
  // In a view 1080 high with a bubble of 150 the limit is 540 - 270 = 270. A point at 300 puts the
  // bubble below, at 105; a point at 0 puts it above, at 195.
  const bool nearTop = p.y > view.y / 2.0f - (chat.y + kChatGap);
  const float y = nearTop ? p.y - (chat.y / 2.0f + kChatGap) : p.y + (chat.y / 2.0f + kChatGap);
  chatRect->SetLocalPosition({x, y, 0.0f});
}

void TutorialChat::SetArrowPosition() {
  Show(arrowRect, true);
  const wf::Vec2 p = LocalPoint();
  const wf::Vec2 view = ViewSize();
  const wf::Vec2 arrow = arrowRect->GetSize();
  // Drawn pointing down; flipped, it points up at a point above the bubble.
  const bool pointAbove = p.y - chatRect->GetLocalPosition().y >= 0.0f;
  // A negative vertical scale mirrors the picture.
  arrowRect->SetLocalScale({1.0f, pointAbove ? -1.0f : 1.0f, 1.0f});
  const float y = pointAbove ? p.y - (arrow.y / 2.0f + kArrowGap) : p.y + (arrow.y / 2.0f + kArrowGap);
  const float reach = view.x / 2.0f - arrow.x / 2.0f;
  arrowRect->SetLocalPosition({std::clamp(p.x, -reach, reach), y, 0.0f});
}

void TutorialChat::Close() {
  // Taken first: the callback runs once even if the view is closed again.
  const std::function<void()> done = std::move(callback);
  // A moved-from std::function has no specified content, so it is emptied explicitly.
  callback = nullptr;
  Show(chatRect, false);
  Show(arrowRect, false);
  PopUpView::Close();
  // Runs last, from a local copy, so a callback that opens the next hint does not have its new
  // state overwritten here.
  if (done) done();
}
