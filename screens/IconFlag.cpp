/*
 * Shows the picture that belongs to a language id and turns a pointer click into the owner's
 * callback followed by a click sound.
 */
#include "screens/IconFlag.h"

#include <string>

#include "core/GameManager.h"
#include "core/IconPath.h"
#include "core/SoundPath.h"
#include "platform/render/Image.h"
#include "presentation/SoundManager.h"
#include "presentation/SpriteAssets.h"

void IconFlag::Init(int flagId) {
  fId = flagId;
  LoadFlag(flagId);
}

void IconFlag::LoadFlag(int flagId) {
  // Id 3 loads the flag path followed by "3.png"; the white tint leaves the picture's own colours
  // unchanged.
  SpriteAssets::Apply(flagImage, IconPath::flagIcon + std::to_string(flagId) + ".png",
                      [](wf::Image& shown) { shown.color = wf::Color::White(); });
}

void IconFlag::OnPointerClick(wf::PointerEventData&) {
  if (clickAction) clickAction(this);
  if (SoundManager* sound = GameManager::instance->soundManager) sound->PlayEffect(SoundPath::Click, 1.0f);
}
