#include "platform/ui/Selectable.h"

#include <utility>

#include "platform/render/CanvasGroup.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"

namespace wf {
namespace {

std::function<void()>& DefaultClickSound() {
  static std::function<void()> sound;
  return sound;
}

}  // namespace

void Selectable::SetDefaultClickSound(std::function<void()> sound) { DefaultClickSound() = std::move(sound); }

bool Selectable::IsInteractable() const {
  return interactable && (GetGameObject() == nullptr || CanvasGroup::IsInteractable(*GetGameObject()));
}

void Selectable::SetInteractable(bool value) {
  interactable = value;
  if (!value) pressed = false;
  UpdateTint();
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetGameObject()->GetComponent<Graphic>();
}

void Selectable::OnEnable() { UpdateTint(); }

void Selectable::OnDisable() {
  pressed = false;
  UpdateTint();
}

void Selectable::Update() {
  if (IsInteractable() != lastInteractable) UpdateTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed = true;
  UpdateTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed = false;
  UpdateTint();
}

void Selectable::PlayClickSound() const {
  if (!clickSoundEnabled) return;
  const std::function<void()>& sound = clickSound ? clickSound : DefaultClickSound();
  if (sound) sound();
}

void Selectable::UpdateTint() {
  lastInteractable = IsInteractable();
  Graphic* graphic = targetGraphic.Get();
  if (graphic == nullptr) return;
  if (!(targetGraphic == tintedGraphic) || !(graphic->color == appliedColor)) baseColor = graphic->color;
  tintedGraphic = targetGraphic;
  const Color tint = !lastInteractable ? disabledColor : pressed ? pressedColor : normalColor;
  appliedColor = baseColor * tint;
  graphic->color = appliedColor;
}

}  // namespace wf
