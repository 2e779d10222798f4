/*
 * Loads a set's picture, keeps its texture for colour reading and shows a tooltip while pressed.
 * Init stores the id that SetMaterial and the tooltip look the set up by, so it has to come first.
 * Once the picture is there, UpdateColor hands the sampled colour to its listeners.
 */
#include "screens/FetterIcon.h"

#include <string>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/IconPath.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/PointerEventData.h"
#include "presentation/SpriteAssets.h"
#include "presentation/UIManager.h"

void FetterIcon::Init(int id) {
  currId = id;
  // Drops the previous set's texture, so a reused icon samples white until its new picture is in,
  // not the old colour.
  sourceTexture.reset();
  const wf::ObjectRef<FetterIcon> self = this;
  SpriteAssets::Apply(icon, IconPath::fetterIcon + std::to_string(id) + ".png", [self](wf::Image& shown) {
    shown.color = wf::Color::White();
    FetterIcon* owner = self.Get();
    // If the icon is gone or the picture has no sprite, no colour is raised and listeners keep
    // what they have.
    if (owner == nullptr || !shown.sprite) return;
    owner->sourceTexture = shown.sprite->GetTexture();
    owner->UpdateColor.Raise(owner->SampleFromTexture(kColourSample.x, kColourSample.y));
  });
}

void FetterIcon::SetMaterial(int num) {
  const Fetter& set = GameManager::Config().fetters.at(static_cast<std::size_t>(currId));
  // With a start quantity of 3, two pieces give grey and three give the normal material.
  icon->material = num < set.startQuantity ? greyMt : defaultMt;
}

wf::Color FetterIcon::SampleFromTexture(float u, float v) const {
  if (!sourceTexture) return wf::Color::White();
  return sourceTexture->Sample(u, v);
}

void FetterIcon::OnPointerDown(wf::PointerEventData& eventData) {
  const GameManager& root = *GameManager::instance;
  const Language& pack = root.languageManager->GetLanguageText();
  const Fetter& set = GameManager::Config().fetters.at(static_cast<std::size_t>(currId));
  const std::string text = "<#43536c><size=130%>" + pack.fetter.at(static_cast<std::size_t>(currId)) +
                           "</size></color>\n" +
                           root.ConvertRealDesWithLevel(pack.affixInfo.at(static_cast<std::size_t>(set.affix.id)),
                                                        set.affix.values, set.upValues, set.maxLv);
  // Kept so that the release can return this tooltip to the pool.
  fetterDt = root.uIManager->CreateAffixDes(text, eventData.position);
}

void FetterIcon::OnPointerUp(wf::PointerEventData&) {
  if (fetterDt == nullptr) return;
  GameManager::instance->uIManager->affixDesPool.Put(fetterDt);
  // Cleared so that a second release cannot put the same tooltip back twice.
  fetterDt = nullptr;
}
