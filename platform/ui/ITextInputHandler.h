#pragma once
// Receives typed text while its object is selected. Committed text arrives whole (an input
// method's conversion arrives as one string); the composition is the not yet committed text
// of an input method (pinyin being typed), replaced by every new composition event and cleared
// by an empty one.
#include <string>

#include "platform/ui/KeyCode.h"

namespace wf {

class ITextInputHandler {
 public:
  virtual ~ITextInputHandler() = default;
  virtual void OnTextInput(const std::string& utf8) = 0;
  virtual void OnTextComposition(const std::string& utf8) = 0;
  virtual void OnKeyDown(KeyCode key) = 0;
};

}  // namespace wf
