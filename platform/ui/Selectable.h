#pragma once
// Base of the controls a pointer works (Button, Toggle, Slider, InputField): the interactable
// flag, the tint of the target graphic by state (normal, pressed, disabled), and the click sound
// that buttons and toggles play.
//
// A control is interactable when its own flag is set and every CanvasGroup above it allows
// interaction. The tint multiplies the target graphic's own colour: a colour that other code sets
// on the graphic is taken as its new own colour at the next tint, so both can be used together.
#include <functional>

#include "platform/math/Vec.h"
#include "platform/render/Graphic.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace wf {

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  // The graphic that shows the state; defaults to the first Graphic on the object (Awake).
  ObjectRef<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  bool IsInteractable() const;
  bool GetInteractable() const { return interactable; }
  void SetInteractable(bool value);
  // True between a press on the control and its release.
  bool IsPressed() const { return pressed; }

  // The sound every button and toggle plays on a click, unless it has its own (the game installs
  // its click sound here; this library plays nothing by itself).
  static void SetDefaultClickSound(std::function<void()> sound);
  // This control's own click sound, replacing the default one; an empty function restores it.
  void SetClickSound(std::function<void()> sound) { clickSound = std::move(sound); }
  // Silences this control's click sound (the default one included).
  void SetClickSoundEnabled(bool enabled) { clickSoundEnabled = enabled; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Follows CanvasGroups that turn interaction on or off.
  void Update() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

 protected:
  void PlayClickSound() const;
  // Applies the colour of the current state to the target graphic.
  void UpdateTint();

 private:
  bool interactable = true;
  bool pressed = false;
  std::function<void()> clickSound;
  bool clickSoundEnabled = true;
  // The target graphic's own colour and what the last tint wrote over it.
  ObjectRef<Graphic> tintedGraphic;
  Color baseColor = Color::White();
  Color appliedColor = Color::White();
  bool lastInteractable = true;
};

}  // namespace wf
