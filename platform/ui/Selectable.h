#pragma once
// Base of the controls a pointer works (Button, Toggle, Slider, InputField): the interactable
// flag, the tint of the target graphic by state, and the click sound that buttons and toggles
// play.
//
// States: disabled when not interactable; pressed while a press on the control is held and the
// pointer is over it; highlighted while the pointer is over it and holds no press elsewhere;
// normal otherwise. The tint of the new state is faded in over colors.fadeDuration (unscaled).
//
// A control is interactable when its own flag is set and every CanvasGroup above it allows
// interaction. The tint multiplies the target graphic's own colour: a colour that other code sets
// on the graphic is taken as its new own colour at the next tint, so both can be used together.
#include <functional>

#include "platform/math/Vec.h"
#include "platform/render/Graphic.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace wf {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  // The graphic that shows the state; defaults to the first Graphic on the object (Awake).
  ObjectRef<Graphic> targetGraphic;
  // Starts as the default block (SetDefaultColors) in force when the control is made.
  ColorBlock colors = DefaultColors();

  bool IsInteractable() const;
  bool GetInteractable() const { return interactable; }
  void SetInteractable(bool value);
  // True between a press on the control and its release.
  bool IsPressed() const { return pressed; }
  // True while the pointer is over the control or one of its children.
  bool IsHovered() const { return hovered; }
  SelectionState CurrentState() const;

  // The colours new controls start with; the game installs its own look here.
  static const ColorBlock& DefaultColors();
  static void SetDefaultColors(const ColorBlock& block);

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
  // Follows state changes nobody reports (a CanvasGroup turning interaction off, a press
  // elsewhere ending) and runs the fade.
  void Update() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

 protected:
  void PlayClickSound() const;
  // Starts the change to the tint of the current state; instant skips the fade.
  void UpdateTint(bool instant = false);

 private:
  Color TintOf(SelectionState state) const;
  // Writes the tint shown now over the target graphic's own colour.
  void ApplyTint();

  bool interactable = true;
  bool pressed = false;
  bool hovered = false;
  std::function<void()> clickSound;
  bool clickSoundEnabled = true;
  // The target graphic's own colour and what the last tint wrote over it.
  ObjectRef<Graphic> tintedGraphic;
  Color baseColor = Color::White();
  Color appliedColor = Color::White();
  // The state the tint is heading for, and the fade towards it.
  SelectionState shownState = SelectionState::Normal;
  Color shownTint = Color::White();
  Color fadeFrom = Color::White();
  Color fadeTo = Color::White();
  float fadeElapsed = 0.0f;
  bool fading = false;
};

}  // namespace wf
