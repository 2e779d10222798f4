/*
 * Turns pointer events and interactable changes into a state, and the state into a tint on the
 * target graphic. The pointer handlers record pressed and hovered, from which CurrentState derives
 * the state; UpdateTint then looks up its colour and shows it at once or fades to it. Update
 * advances the fade, and ApplyTint writes the result to the graphic.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <utility>

#include "platform/loop/Time.h"
#include "platform/render/CanvasGroup.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"

namespace wf {
namespace {

std::function<void()>& DefaultClickSound() {
  static std::function<void()> sound;
  return sound;
}

ColorBlock& DefaultBlock() {
  static ColorBlock block;
  return block;
}

}  // namespace

void Selectable::SetDefaultClickSound(std::function<void()> sound) { DefaultClickSound() = std::move(sound); }

const ColorBlock& Selectable::DefaultColors() { return DefaultBlock(); }

void Selectable::SetDefaultColors(const ColorBlock& block) { DefaultBlock() = block; }

bool Selectable::IsInteractable() const {
  return interactable && (GetGameObject() == nullptr || CanvasGroup::IsInteractable(*GetGameObject()));
}

void Selectable::SetInteractable(bool value) {
  interactable = value;
  // Drops a held press, so that allowing interaction again before the release does not show the
  // control as pressed.
  if (!value) pressed = false;
  UpdateTint();
}

SelectionState Selectable::CurrentState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  // A press dragged off the control shows Normal, and Pressed again if the pointer returns before
  // the release.
  if (pressed) return hovered ? SelectionState::Pressed : SelectionState::Normal;
  // A pointer carrying a press (a dragged card) over a control does not offer it.
  if (hovered && !EventSystem::Instance().IsPointerPressed()) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetGameObject()->GetComponent<Graphic>();
}

void Selectable::OnEnable() { UpdateTint(true); }

void Selectable::OnDisable() {
  pressed = false;
  hovered = false;
  UpdateTint(true);
}

void Selectable::Update() {
  if (CurrentState() != shownState) UpdateTint();
  if (!fading) return;
  fadeElapsed += Time::UnscaledDeltaTime();
  // With a duration of 0.2, 0.05 seconds elapsed give t = 0.25. A duration set to zero during a
  // fade ends it here instead of dividing by zero.
  const float t = colors.fadeDuration > 0.0f ? std::min(fadeElapsed / colors.fadeDuration, 1.0f) : 1.0f;
  shownTint = Color::Lerp(fadeFrom, fadeTo, t);
  fading = t < 1.0f;
  ApplyTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed = true;
  UpdateTint();
}

// Not guarded by IsInteractable, unlike the press: a control turned off while held must still
// forget the press.
void Selectable::OnPointerUp(PointerEventData&) {
  pressed = false;
  UpdateTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  hovered = true;
  UpdateTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
  hovered = false;
  UpdateTint();
}

void Selectable::PlayClickSound() const {
  if (!clickSoundEnabled) return;
  const std::function<void()>& sound = clickSound ? clickSound : DefaultClickSound();
  if (sound) sound();
}

Color Selectable::TintOf(SelectionState state) const {
  switch (state) {
    case SelectionState::Highlighted:
      return colors.highlightedColor;
    case SelectionState::Pressed:
      return colors.pressedColor;
    case SelectionState::Disabled:
      return colors.disabledColor;
    case SelectionState::Normal:
      break;
  }
  return colors.normalColor;
}

void Selectable::UpdateTint(bool instant) {
  shownState = CurrentState();
  const Color target = TintOf(shownState);
  // An object that is not running cannot fade: it shows its state at once.
  if (instant || colors.fadeDuration <= 0.0f || !IsActiveAndEnabled()) {
    shownTint = target;
    fading = false;
  } else if (!(target == shownTint) && !(fading && target == fadeTo)) {
    // Starts from the tint shown now, not from the old state's colour, so a fade begun in the
    // middle of another does not jump.
    fadeFrom = shownTint;
    fadeTo = target;
    fadeElapsed = 0.0f;
    fading = true;
  }
  ApplyTint();
}

void Selectable::ApplyTint() {
  Graphic* graphic = targetGraphic.Get();
  if (graphic == nullptr) return;
  // The own colour is read back only when the graphic was swapped or its colour is not what was
  // last written. An own 0.8 under tint 0.5 is written as 0.4; the next call finds 0.4, keeps 0.8
  // as the base and does not darken it twice.
  if (!(targetGraphic == tintedGraphic) || !(graphic->color == appliedColor)) baseColor = graphic->color;
  tintedGraphic = targetGraphic;
  appliedColor = baseColor * shownTint;
  graphic->color = appliedColor;
}

}  // namespace wf
