#pragma once
// A toast: a short message in the toast layer that rises as newer ones arrive below it and goes
// back to UIManager's toast pool after recoverTime seconds of game time. Positions are checked
// every loopInterval seconds, not when a toast arrives, and a toast only ever moves up.
#include <string_view>

#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

namespace wf {
class RectTransform;
class Text;
}  // namespace wf

class RemindBoard : public wf::Component {
 public:
  // The toast's rectangle; its height is one slot.
  wf::RectTransform* rectTransform = nullptr;
  // The local height the toast is moving to.
  float targetY = 0.0f;
  float spacing = 8.0f;
  float recoverTime = 2.5f;
  float loopInterval = 0.2f;
  float moveDuration = 0.15f;

  // The visible plate, which may stand away from the toast's own position (the template puts
  // the stack's base where it reads well), its message label, and the width limits the toast
  // keeps while fitting its text.
  wf::RectTransform* plate = nullptr;
  wf::Text* label = nullptr;
  float minWidth = 360.0f;
  float maxWidth = 1200.0f;
  float horizontalPadding = 56.0f;

  void Awake() override;

  // Starts the toast's life: its recovery and its position checks.
  void Init();
  // Widens or narrows the toast and its plate to the label's text, within minWidth and maxWidth.
  void FitToText();
  void MoveY();

 private:
  wf::Routine Recover();
  wf::Routine CustomLoop();
};
