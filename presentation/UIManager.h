#pragma once
// The pop-up view framework: the registry of screen templates (loaded once, by the label
// "PopUpView", when every language pack has arrived), one pool per View, the four layers of the
// interface and the pooled widgets every screen hands out (toasts, the press-and-hold tooltip,
// floating labels, battle actors, buff icons, card pictures, set-bonus rows).
//
// Layers, bottom to top: battleParent (the board view, which therefore never counts as a
// pop-up), gameInfoParent (floating labels), popupWindowParent (every other view; its own
// full-screen image is the input blocker, catching the pointer while any pop-up is open) and
// remindParent (toasts and the tooltip, above everything).
//
// Whoever takes a widget from a factory puts it back into the same pool when done.
#include <map>
#include <string>
#include <string_view>

#include "platform/assets/TemplateAsset.h"
#include "platform/event/Event.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "presentation/GameLabelType.h"
#include "presentation/GameObjPool.h"
#include "presentation/PopUpView.h"
#include "presentation/View.h"

namespace wf {
class GameObject;
class Image;
}  // namespace wf

class GameLabel;

class UIManager : public wf::Component {
 public:
  using ClosePopup = wf::Event<>;

  // The Close of every open view.
  ClosePopup closePopup;

  // The layers, set when the scene is built.
  wf::GameObject* popupWindowParent = nullptr;
  wf::GameObject* gameInfoParent = nullptr;
  wf::GameObject* remindParent = nullptr;
  wf::GameObject* battleParent = nullptr;

  std::map<View, wf::TemplateAsset> viewPfbDic;
  std::map<View, GameObjPool> viewPoolDic;

  // Widget templates are TemplateRegistry keys.
  std::string remindBoardPfb = "UI/RemindBoard";
  GameObjPool remindBoardPool;
  std::string labelPfb = "UI/GameLabel";
  GameObjPool labelPool;
  // Battle actors; the battle layer builds them from its own template.
  GameObjPool actorPool;
  std::string buffObj = "UI/BuffIcon";
  GameObjPool buffPool;
  std::string affixDesPfb = "UI/AffixDes";
  GameObjPool affixDesPool;
  std::string uiCardPfb = "UI/Card_UI";
  GameObjPool uiCardPool;
  std::string fetterGroupPfb = "UI/FetterGroup";
  GameObjPool fetterGroupPool;

  int totalCount = 0;
  int loadedCount = 0;
  // (loaded, total) after each screen template.
  wf::Event<int, int> LoadProgress;

  // The tag of the one tooltip shown at a time.
  static constexpr std::string_view kAffixDesTag = "AffixDes";
  // Vertical gap between the finger and the tooltip.
  static constexpr float kAffixDesOffset = 40.0f;

  // Builds the interface canvas with its four layers and this component on it, as the scene
  // has it: a root object named "UIManager" of the design size.
  static UIManager* CreateInScene();

  // Installs the hooks through which the layers below reach the root's interface.
  void Awake() override;

  // Loads and registers every screen template, then opens the main menu. Called once, when the
  // last language pack has arrived; the answers come on later frames.
  void Init();

  // The opened view, or nullptr (after the toast "找不到UI") when the view has no template yet.
  PopUpView* CreatePopupView(View view, const ViewArgs& args = {});
  // The open view of this kind on the pop-up layer, or nullptr.
  PopUpView* FindOpenView(View view) const;
  // Opens a view from its pool or a new copy of its template under parent: local position
  // zero, then BindEvent, Init(args) and the layer update. nullptr when the template makes no
  // PopUpView.
  PopUpView* CreateCommonView(GameObjPool& pool, const wf::TemplateAsset& pfb, wf::GameObject* parent,
                              const ViewArgs& args);
  // The newest pop-up is made active, the blocker follows whether any is open, and an open
  // pop-up pauses the board while it shows no battle. Nothing here resumes the board.
  void UpdatePopUpwindowChildren();
  // Like UpdatePopUpwindowChildren, but only the newest pop-up stays visible.
  void UpdatePopUpwindowChildrenCover();
  // Turns the input blocker on or off.
  void InputSwitch(bool isSwitch);
  // Closes every open view, the board included, and puts away the tooltip.
  void ClearPopUpwindow();

  // A toast with this text, newest at the bottom of the toast layer.
  void CreateRemindBoard(std::string_view content);
  // A toast through the root's interface; nothing when the scene has none (rules run in tests
  // or tools without a screen).
  static void Remind(std::string_view content);
  // A toast from the current pack's remind table, every "?" replaced by content; "超出索引"
  // when the index is past the table.
  void CreateRemindBoard(int contentIdx, std::string_view content);

  // Shows the one press-and-hold tooltip with the text and a glossary of the buffs it names
  // (buff_N), next to the pointer (design units, as pointer events give it) and inside the
  // toast layer. Replaces a tooltip already shown. Throws std::out_of_range for a buff number
  // past the pack's buffName or buffDes table.
  wf::GameObject* CreateAffixDes(std::string_view str, wf::Vec2 screenPoint);
  // The text with its glossary appended: for each distinct buff_N in order of first
  // appearance, a rule, buffName[N], "：" and buffDes[N].
  static std::string AffixDesText(std::string_view str);

  // A floating label over pos (world units, see EffectSpace) in the info layer, from labelPool
  // or a new copy of labelPfb, initialised at once (GameLabel::Init) so it takes the outline
  // colour the latest conversion set. nullptr when the template is unknown.
  GameLabel* CreateLabel(std::string_view content, wf::Vec3 pos, GameLabelType type);

  // The factories' pattern: an object from pool under parent when the pool has one, else a new
  // copy of the template there; nullptr when the template is unknown.
  static wf::GameObject* TakeWidget(GameObjPool& pool, std::string_view pfb, wf::GameObject* parent);

 private:
  void RegisterTemplate(const wf::TemplateAsset& asset);
  wf::Image* Blocker() const;
};
