/*
 * Checks how the event system turns pointer, wheel, key and text input into calls on handler
 * components. Tests build a small scene of images around the origin, inject input and compare a
 * shared log with the exact expected order of events. A raycast picks the graphic, then the event
 * climbs its parents to the nearest object with an enabled handler for it. Press, drag, hover and
 * focus are state kept between injected events, so the order of the calls in a test matters.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/CanvasGroup.h"
#include "platform/render/Graphic.h"
#include "platform/render/RectMask.h"
#include "platform/services/Log.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/IScrollHandler.h"
#include "platform/ui/ISelectHandler.h"
#include "platform/ui/ITextInputHandler.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace wf::test {
namespace {

// Writes "<name>.<event>" into a shared log for every pointer event it receives.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  // The log is borrowed, not owned, and shared between recorders so that it shows the order across
  // objects. It must outlive the component.
  Recorder(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
  void OnPointerDown(PointerEventData&) override { log->push_back(name + ".down"); }
  void OnPointerUp(PointerEventData&) override { log->push_back(name + ".up"); }
  void OnPointerClick(PointerEventData& e) override {
    log->push_back(name + ".click");
    lastClickCount = e.clickCount;
  }
  void OnBeginDrag(PointerEventData&) override { log->push_back(name + ".begin"); }
  void OnDrag(PointerEventData& e) override {
    log->push_back(name + ".drag");
    lastDelta = e.delta;
  }
  void OnEndDrag(PointerEventData&) override { log->push_back(name + ".end"); }

  std::vector<std::string>* log;
  std::string name;
  // Stays 0 until the first click, as real clicks count from 1.
  int lastClickCount = 0;
  Vec2 lastDelta;
};

// Writes "<name>.enter" and "<name>.exit".
class HoverRecorder : public Component, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  HoverRecorder(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
  void OnPointerEnter(PointerEventData&) override { log->push_back(name + ".enter"); }
  void OnPointerExit(PointerEventData&) override { log->push_back(name + ".exit"); }
  std::vector<std::string>* log;
  std::string name;
};

// Handles clicks and nothing else, so presses and drags on the same object can find their handler
// elsewhere.
class ClickOnly : public Component, public IPointerClickHandler {
 public:
  explicit ClickOnly(std::vector<std::string>* log) : log(log) {}
  void OnPointerClick(PointerEventData&) override { log->push_back("row.click"); }
  std::vector<std::string>* log;
};

// Plays the part of a scrolling list: it wants drags but neither presses nor clicks.
class DragOnly : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  explicit DragOnly(std::vector<std::string>* log) : log(log) {}
  void OnBeginDrag(PointerEventData&) override { log->push_back("list.begin"); }
  void OnDrag(PointerEventData&) override { log->push_back("list.drag"); }
  void OnEndDrag(PointerEventData&) override { log->push_back("list.end"); }
  std::vector<std::string>* log;
};

using EventSystemTest = UiTest;

TEST_F(EventSystemTest, RaycastFindsTopMostVisibleTarget) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas below cannot capture and get their objects as
    // arguments.
    void (*setup)(GameObject* top, GameObject* canvas);
    const char* expected;
  };
  // Bottom is the answer whenever Top is out of play. An alpha of 0 is the exception: a fully
  // transparent group still takes the pointer, and only blocksRaycasts lets it through.
  const Case cases[] = {
      {"later sibling draws on top", [](GameObject*, GameObject*) {}, "Top"},
      {"not a raycast target",
       [](GameObject* top, GameObject*) { top->GetComponent<Graphic>()->raycastTarget = false; }, "Bottom"},
      {"inactive", [](GameObject* top, GameObject*) { top->SetActive(false); }, "Bottom"},
      {"disabled graphic", [](GameObject* top, GameObject*) { top->GetComponent<Graphic>()->SetEnabled(false); },
       "Bottom"},
      {"group blocks raycasts",
       [](GameObject* top, GameObject*) { top->GetParent()->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
       "Bottom"},
      {"group lets raycasts through but is transparent",
       [](GameObject* top, GameObject*) { top->GetParent()->AddComponent<CanvasGroup>()->alpha = 0.0f; }, "Top"},
      {"masked away by a parent RectMask",
       [](GameObject* top, GameObject*) {
         // The parent moves 500 to the right and Top 500 back, so Top still lies under the pointer
         // and only the small mask can rule it out.
         top->GetParent()->GetRectTransform()->SetSize({10, 10});
         top->GetParent()->GetRectTransform()->SetAnchoredPosition({500, 0});
         top->GetRectTransform()->SetAnchoredPosition({-500, 0});
         top->GetParent()->AddComponent<RectMask>();
       },
       "Bottom"},
      {"moved to first sibling", [](GameObject* top, GameObject*) { top->GetParent()->SetAsFirstSibling(); }, "Bottom"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a fresh scene. The reset drops the fixture's canvas too, so the pointer is
    // set again right after.
    Engine::Instance().Reset();
    canvas = MakeCanvas("Canvas");
    MakeImage(canvas, "Bottom", {0, 0}, {200, 200});
    GameObject* holder = MakeObject(canvas, "Holder", {0, 0}, {400, 400});
    GameObject* top = MakeImage(holder, "Top", {0, 0}, {100, 100});
    c.setup(top, canvas);
    // The point lies inside both images, which reach 50 and 100 units from the centre.
    Graphic* hit = Events().Raycast({10, 10});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->GetGameObject()->GetName(), c.expected);
  }
}

TEST_F(EventSystemTest, CanvasesAreTriedBySortingOrderThenSceneOrder) {
  GameObject* high = MakeCanvas("High", 5);
  MakeImage(high, "OnHigh", {0, 0}, {100, 100});
  GameObject* low = MakeCanvas("Low", -1);
  MakeImage(low, "OnLow", {0, 0}, {100, 100});
  // Added last but expected in the middle, so the result must come from the sorting order and not
  // from creation order.
  MakeImage(canvas, "OnDefault", {0, 0}, {100, 100});

  const std::vector<Graphic*> hits = Events().RaycastAll({0, 0});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0]->GetGameObject()->GetName(), "OnHigh");
  EXPECT_EQ(hits[1]->GetGameObject()->GetName(), "OnDefault");
  EXPECT_EQ(hits[2]->GetGameObject()->GetName(), "OnLow");
  // Outside all three images, which end 50 units from the centre.
  EXPECT_EQ(Events().Raycast({300, 0}), nullptr);
}

TEST_F(EventSystemTest, AnInputBlockerStopsPressesOnWhatLiesBelow) {
  std::vector<std::string> log;
  GameObject* button = MakeImage(canvas, "Button", {0, 0}, {100, 100});
  button->AddComponent<Recorder>(&log, "button");
  // The layer has no handler of its own. Being the topmost raycast target is enough to keep the
  // press from the button below.
  GameObject* popupLayer = MakeImage(canvas, "PopupLayer", {0, 0}, {1920, 1080});

  Click({0, 0});
  EXPECT_TRUE(log.empty());

  // Once it is no raycast target, the same click goes through to the button.
  popupLayer->GetComponent<Graphic>()->raycastTarget = false;
  Click({0, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"button.down", "button.up", "button.click"}));
}

TEST_F(EventSystemTest, ClickOnlyWithoutDrag) {
  // Without repeats, the log holds just the drag events that movement causes.
  Events().SetRepeatDragWhileHeld(false);
  std::vector<std::string> log;
  GameObject* card = MakeImage(canvas, "Card", {0, 0}, {300, 300});
  card->AddComponent<Recorder>(&log, "card");

  Click({0, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"card.down", "card.up", "card.click"}));

  // Below the threshold (10 screen pixels) the pointer may wander and still click.
  log.clear();
  // Six units stay below the threshold, so no drag begins and the release still clicks.
  Drag({0, 0}, {6, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"card.down", "card.up", "card.click"}));

  // Past it a drag begins, and the release never clicks, even over the card.
  log.clear();
  // Two moves give two drag events, the first right after the begin. On release, up comes before
  // end.
  Drag({0, 0}, {40, 0}, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"card.down", "card.begin", "card.drag", "card.drag", "card.up",
                                           "card.end"}));
}

TEST_F(EventSystemTest, ReleaseOutsideThePressedObjectSendsUpButNoClick) {
  std::vector<std::string> log;
  GameObject* button = MakeImage(canvas, "Button", {0, 0}, {100, 100});
  button->AddComponent<Recorder>(&log, "button");
  MakeImage(canvas, "Other", {500, 0}, {100, 100})->AddComponent<Recorder>(&log, "other");
  // Keeps the 500 units of travel from becoming a drag, so the missing click is due to the release
  // point alone.
  Events().SetDragThreshold(10000.0f);

  Events().InjectPointerDown({0, 0});
  Events().InjectPointerUp({500, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"button.down", "button.up"}));
}

TEST_F(EventSystemTest, DragOwnedByAnAncestorTakesThePressAwayFromTheRow) {
  Events().SetRepeatDragWhileHeld(false);
  std::vector<std::string> log;
  GameObject* list = MakeImage(canvas, "List", {0, 0}, {600, 600});
  list->AddComponent<DragOnly>(&log);
  GameObject* row = MakeImage(list, "Row", {0, 0}, {500, 100});
  row->AddComponent<Recorder>(&log, "row");
  // The row's own drag handler is switched off, so the drag bubbles to the list.
  row->GetComponent<Recorder>()->SetEnabled(false);
  // The row now listens for clicks alone, while the nearest live drag handler is on the list.
  row->AddComponent<ClickOnly>(&log);

  Drag({0, 0}, {0, 100}, 2);
  // The press started on the row, but once the list drags there is no row.click.
  EXPECT_EQ(log, (std::vector<std::string>{"list.begin", "list.drag", "list.drag", "list.end"}));

  log.clear();
  // A press that does not move still belongs to the row, even inside a list that can be dragged.
  Click({0, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"row.click"}));
}

TEST_F(EventSystemTest, PressUpToTheRowIsSentWhenTheListStartsDragging) {
  Events().SetRepeatDragWhileHeld(false);
  std::vector<std::string> log;
  GameObject* list = MakeImage(canvas, "List", {0, 0}, {600, 600});
  list->AddComponent<DragOnly>(&log);
  GameObject* row = MakeImage(list, "Row", {0, 0}, {500, 100});
  // Has press handlers but no drag handlers, so the press stays on the row while the drag climbs
  // to the list.
  struct PressRow : Component, IPointerDownHandler, IPointerUpHandler {
    explicit PressRow(std::vector<std::string>* log) : log(log) {}
    void OnPointerDown(PointerEventData&) override { log->push_back("row.down"); }
    void OnPointerUp(PointerEventData&) override { log->push_back("row.up"); }
    std::vector<std::string>* log;
  };
  row->AddComponent<PressRow>(&log);

  Drag({0, 0}, {0, 100}, 2);
  // The row gets its up as soon as the list's drag begins, so it does not stay pressed while the
  // list moves. The release sends it no second one.
  EXPECT_EQ(log, (std::vector<std::string>{"row.down", "list.begin", "row.up", "list.drag", "list.drag",
                                           "list.end"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestLiveHandler) {
  std::vector<std::string> log;
  GameObject* outer = MakeObject(canvas, "Outer", {0, 0}, {400, 400});
  outer->AddComponent<Recorder>(&log, "outer");
  GameObject* inner = MakeObject(outer, "Inner", {0, 0}, {300, 300});
  Recorder* innerRecorder = inner->AddComponent<Recorder>(&log, "inner");
  // The only graphic here, so it is what the raycast hits; it has no handlers, and the events
  // climb from it.
  MakeImage(inner, "Label", {0, 0}, {100, 100});

  Click({0, 0});
  // The climb stops at the first object that handles the event, so outer hears nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"inner.down", "inner.up", "inner.click"}));

  log.clear();
  // A disabled handler is passed over as if it were absent, and the climb goes on to outer.
  innerRecorder->SetEnabled(false);
  Click({0, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"outer.down", "outer.up", "outer.click"}));

  // Every handler component of the chosen object hears the event.
  log.clear();
  innerRecorder->SetEnabled(true);
  // Handlers on one object are called in the order they were added, event by event.
  inner->AddComponent<Recorder>(&log, "inner2");
  Click({0, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"inner.down", "inner2.down", "inner.up", "inner2.up", "inner.click",
                                           "inner2.click"}));
}

TEST_F(EventSystemTest, DoubleClickCountsPressesOnTheSameObjectWithinTheInterval) {
  std::vector<std::string> log;
  Recorder* a = MakeImage(canvas, "A", {0, 0}, {100, 100})->AddComponent<Recorder>(&log, "a");
  Recorder* b = MakeImage(canvas, "B", {300, 0}, {100, 100})->AddComponent<Recorder>(&log, "b");

  Click({0, 0});
  EXPECT_EQ(a->lastClickCount, 1);
  // Pauses of 0.2 s keep the count going: 1, 2, 3. The pause of 0.35 s further down is too long
  // and starts again at 1.
  Frame(0.2f);
  Click({0, 0});
  EXPECT_EQ(a->lastClickCount, 2);
  Frame(0.2f);
  Click({0, 0});
  EXPECT_EQ(a->lastClickCount, 3);
  Frame(0.35f);
  Click({0, 0});
  EXPECT_EQ(a->lastClickCount, 1);
  Frame(0.1f);
  // Only 0.1 s later, but on another object, so the count starts at 1.
  Click({300, 0});
  EXPECT_EQ(b->lastClickCount, 1);
}

TEST_F(EventSystemTest, HeldDragRepeatsWithZeroDeltaEachFrame) {
  std::vector<std::string> log;
  Recorder* card = MakeImage(canvas, "Card", {0, 0}, {300, 300})->AddComponent<Recorder>(&log, "card");

  Events().InjectPointerDown({0, 0});
  // Far past the threshold, so this one move begins the drag and delivers its full 50 units.
  Events().InjectPointerMove({50, 0});
  EXPECT_EQ(card->lastDelta, Vec2(50, 0));
  log.clear();
  // No input arrives, yet each frame sends one drag. The delta must be zero, or a handler adding
  // up deltas would drift while the pointer rests.
  Frame();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"card.drag", "card.drag"}));
  EXPECT_EQ(card->lastDelta, Vec2(0, 0));
  Events().InjectPointerUp({50, 0});
  log.clear();
  // The release ends the repeats along with the drag.
  Frame();
  EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, ThrowingHandlerIsLoggedAndTheGestureGoesOn) {
  std::vector<std::string> errors;
  Log::SetStderrEnabled(false);
  // The sink refers to the local vector, so it must be removed before the test returns.
  Log::SetSink([&errors](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  // Added ahead of the recorder, so the recorder's down event proves that the throw did not cut
  // off the next component.
  struct Thrower : Component, IPointerDownHandler {
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("broken card link"); }
  };
  std::vector<std::string> log;
  GameObject* card = MakeImage(canvas, "Card", {0, 0}, {300, 300});
  card->AddComponent<Thrower>();
  card->AddComponent<Recorder>(&log, "card");

  Click({0, 0});
  // Restored before the checks, because a failing ASSERT leaves the test at once and would skip
  // it.
  Log::SetSink({});
  Log::SetStderrEnabled(true);
  EXPECT_EQ(log, (std::vector<std::string>{"card.down", "card.up", "card.click"}));
  ASSERT_EQ(errors.size(), 1u);
  // The text of the exception has to reach the log, not just the fact that something was thrown.
  EXPECT_NE(errors[0].find("broken card link"), std::string::npos);
}

TEST_F(EventSystemTest, WheelGoesToTheScrollHandlerUnderThePointer) {
  struct Wheel : Component, IScrollHandler {
    void OnScroll(PointerEventData& e) override { total += e.scrollDelta; }
    // Adds up all wheel movement, so a wrongly delivered event would show in the sum.
    Vec2 total;
  };
  GameObject* list = MakeObject(canvas, "List", {0, 0}, {400, 400});
  Wheel* wheel = list->AddComponent<Wheel>();
  MakeImage(list, "Row", {0, 0}, {100, 100});

  // Lands on the row, which has no scroll handler, and climbs to the list.
  Events().InjectWheel({0, 0}, {0, 2});
  // Outside the list, which ends at 200, so the total stays 2 and does not become 7.
  Events().InjectWheel({500, 0}, {0, 5});
  EXPECT_EQ(wheel->total, Vec2(0, 2));
}

TEST_F(EventSystemTest, FocusFollowsPressesAndReceivesKeyboardInput) {
  // Records every focus and keyboard call in one log, which shows that input arrives only between
  // select and deselect.
  struct Field : Component, ISelectHandler, ITextInputHandler {
    void OnSelect() override { log.push_back("select"); }
    void OnDeselect() override { log.push_back("deselect"); }
    void OnTextInput(const std::string& text) override { log.push_back("text:" + text); }
    void OnTextComposition(const std::string& text) override { log.push_back("ime:" + text); }
    void OnKeyDown(KeyCode) override { log.push_back("key"); }
    std::vector<std::string> log;
  };
  GameObject* fieldObject = MakeImage(canvas, "Field", {0, 0}, {300, 60});
  Field* field = fieldObject->AddComponent<Field>();
  MakeImage(canvas, "Elsewhere", {500, 0}, {100, 100});

  // Nothing is selected yet, so the text has nowhere to go.
  Events().InjectText("ignored");
  Events().SetSelected(fieldObject);
  // Unfinished input-method text arrives as a composition, apart from the committed text that
  // follows.
  Events().InjectComposition("ni");
  Events().InjectText("你");
  Events().InjectKey(KeyCode::Backspace);
  // Pressing the field that already has the focus must give neither a deselect nor a second
  // select.
  Click({0, 0});
  EXPECT_EQ(Events().GetSelected(), fieldObject);
  // Pressing an object without a select handler clears the focus, and the text after it is
  // dropped.
  Click({500, 0});
  EXPECT_EQ(Events().GetSelected(), nullptr);
  Events().InjectText("lost");
  EXPECT_EQ(field->log, (std::vector<std::string>{"select", "ime:ni", "text:你", "key", "deselect"}));
}

// Enter and exit go to every object between the graphic and the first ancestor the old and the
// new graphic share; what moves under a pointer held still counts, and so does leaving the window.
TEST_F(EventSystemTest, PointerEntersAndLeavesObjectsAndTheirParents) {
  std::vector<std::string> log;
  GameObject* panel = MakeImage(canvas, "Panel", {0, 0}, {600, 400});
  panel->AddComponent<HoverRecorder>(&log, "panel");
  GameObject* left = MakeImage(panel, "Left", {-150, 0}, {200, 100});
  left->AddComponent<HoverRecorder>(&log, "left");
  GameObject* right = MakeImage(panel, "Right", {150, 0}, {200, 100});
  right->AddComponent<HoverRecorder>(&log, "right");
  using Log = std::vector<std::string>;

  // Enter events run from the graphic upwards, so left comes before panel.
  Events().InjectPointerMove({-150, 0});
  EXPECT_EQ(log, (Log{"left.enter", "panel.enter"}));
  log.clear();
  Events().InjectPointerMove({-140, 10});
  EXPECT_TRUE(log.empty()) << "moving within the same graphic";
  // The panel is a parent of both images, so the pointer never left it and it stays silent.
  Events().InjectPointerMove({150, 0});
  EXPECT_EQ(log, (Log{"left.exit", "right.enter"}));
  log.clear();
  // Above both images but still on the panel: right is left and nothing new is entered.
  Events().InjectPointerMove({0, 150});
  EXPECT_EQ(log, (Log{"right.exit"}));
  log.clear();

  // The pointer holds still while the left one slides under it.
  Events().InjectPointerMove({-150, 150});
  log.clear();
  left->GetRectTransform()->SetAnchoredPosition({-150, 150});
  // No pointer event is sent here; the frame itself must look again at what lies under the
  // pointer.
  Frame();
  EXPECT_EQ(log, (Log{"left.enter"}));
  log.clear();

  SDL_Event leave{};
  leave.type = SDL_WINDOWEVENT;
  leave.window.event = SDL_WINDOWEVENT_LEAVE;
  // Leaving the window exits the whole chain, the child first and then its parent.
  Events().HandleSdlEvent(leave);
  EXPECT_EQ(log, (Log{"left.exit", "panel.exit"}));
  log.clear();
  // The last known position still lies over left, so a frame that went on using it would log a new
  // enter.
  Frame();
  EXPECT_TRUE(log.empty()) << "a pointer outside the window is over nothing";
}

}  // namespace
}  // namespace wf::test
