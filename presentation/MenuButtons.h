#pragma once
// The main menu's button column as services below the screens see it: the platform's
// compliance answer shows or hides it.
class MenuButtons {
 public:
  virtual ~MenuButtons() = default;
  virtual bool ButtonsActive() const = 0;
  virtual void ButtonsShow() = 0;
  virtual void ButtonsHide() = 0;
};
