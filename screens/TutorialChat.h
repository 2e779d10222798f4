#pragma once
// The hint's speech bubble, opened with View::TutorialChat and [text index (int), the point it
// shows (wf::Vec3, scene position), speaker card id (int, -1 for none), optional closing
// callback (std::function<void()>)]. A click anywhere closes it. The bubble and its arrow are
// placed once, shortly after opening (when the view's layout has settled): the bubble 120 units
// above the point, or below it when the point is near the top, and the arrow between them,
// both kept inside the view's width.
#include <functional>
#include <string_view>

#include "platform/loop/Routine.h"
#include "platform/math/Vec.h"
#include "presentation/PopUpView.h"

namespace wf {
class Image;
class RectTransform;
class Text;
}  // namespace wf

class TutorialChat : public PopUpView {
 public:
  static constexpr float kPlaceDelay = 0.05f;
  // Gaps between the point and the bubble's near edge, and the point and the arrow's.
  static constexpr float kChatGap = 120.0f;
  static constexpr float kArrowGap = 20.0f;
  static constexpr std::string_view kCloseHint = "<#43536c>点击关闭</color>";
  static constexpr int kCloseHintIndent = 45;

  // The first one created.
  static inline TutorialChat* Instance = nullptr;

  wf::RectTransform* chatRect = nullptr;
  wf::RectTransform* arrowRect = nullptr;
  wf::Text* content = nullptr;
  int tutorialId = 0;
  wf::Vec3 wPos;
  wf::Image* avatar = nullptr;
  wf::Text* chatterName = nullptr;
  std::function<void()> callback;
  int chatterID = -1;

  void Init(const ViewArgs& args) override;
  // The hint's text with the close hint under it, the bubble's height fitted to it, and the
  // speaker's name and picture.
  void DrawText() override;
  // Hides the bubble, closes the view, then runs the callback (once).
  void Close() override;
  void OnCreate() override;
  void OnDestroy() override;

  void SetChatPosition();
  // After SetChatPosition: it reads where the bubble went.
  void SetArrowPosition();

 private:
  wf::Routine WaitInit();
  // The point in the local space of the view's parent.
  wf::Vec2 LocalPoint() const;
  wf::Vec2 ViewSize() const;
};
