/*
 * Fills the decoration layer from one configured scene, placing each picture at a random free
 * spot, then animates the shared mask material. LoadScence drives the rest: it calls Recover,
 * rebuilds objectsToSpawn and runs SpawnAllObjects, which asks for a spot and hands it to Spawn.
 * The steps share spawnedPositions, which Spawn extends, IsPositionValid reads and Recover empties
 * along with the layer.
 */
#include "board/SceneManager.h"

#include <string>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/IconPath.h"
#include "platform/render/Image.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/scene/Transform.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Animator.h"
#include "platform/ui/RichText.h"
#include "presentation/SpriteAssets.h"
#include "presentation/TextFormat.h"

void SceneManager::Awake() {
  spawnAreaSize = {static_cast<float>(wf::Renderer::kDesignWidth), static_cast<float>(wf::Renderer::kDesignHeight)};
}

void SceneManager::Recover() {
  // The loop ends only when the layer has no children left, so it relies on Put moving the front
  // child out of this layer.
  wf::GameObject* layer = GetGameObject();
  while (layer->GetChildCount() > 0) sceneObjPool.Put(layer->GetChildren().front());
  // Spots kept from the previous scene would go on blocking places whose decorations are gone.
  spawnedPositions.clear();
}

void SceneManager::LoadScence(int sceneID) {
  Recover();
  const std::vector<GameScene>& scenes = GameManager::instance->configManager->gameScenes;
  if (sceneID < 0 || static_cast<std::size_t>(sceneID) >= scenes.size()) {
    wf::Log::Warning("There is no board scene " + std::to_string(sceneID));
    return;
  }
  const GameScene& scene = scenes[static_cast<std::size_t>(sceneID)];
  // The last reveal ended at 2, so the slider returns to 0 before the tween below reads its start
  // value.
  if (mask) mask->SetFloat(wf::Material::kSlider, 0.0f);
  if (backGround != nullptr) {
    // A colour that cannot be parsed leaves the background's present tint.
    if (const std::optional<wf::Color> color = wf::RichText::ParseColor(scene.color)) backGround->color = *color;
  }
  objectsToSpawn.clear();
  for (std::size_t i = 0; i < scene.objIds.size(); ++i) {
    // The lists are parallel; a shorter one counts as none and animated.
    const int count = i < scene.spawnCounts.size() ? scene.spawnCounts[i] : 0;
    const bool still = i < scene.staticImgs.size() && scene.staticImgs[i];
    objectsToSpawn.emplace_back(scene.objIds[i], count, still);
  }
  SpawnAllObjects();
  if (mask) {
    // Both lambdas hold their own reference, so the material stays alive as long as they do, even
    // if this component goes first.
    const std::shared_ptr<wf::Material> material = mask;
    wf::Tween::To(
        material.get(), [material] { return material->GetFloat(wf::Material::kSlider, 0.0f); },
        [material](float value) { material->SetFloat(wf::Material::kSlider, value); }, kRevealEnd, kRevealTime);
  }
}

void SceneManager::SpawnAllObjects() {
  for (const SpawnableObject& kind : objectsToSpawn) {
    for (int i = 0; i < kind.spawnCount; ++i) {
      const wf::Vec3 spot = GetValidSpawnPosition(kMaxAttempts);
      // The zero vector marks failure, so the exact centre is never used. Only this one decoration
      // is skipped; the next draws its own candidates.
      if (spot == wf::Vec3{}) {
        wf::Log::Warning(TextFormat::Format("无法为 {0} 找到合适的生成位置，已达到最大尝试次数", {std::to_string(kind.objId)}));
        continue;
      }
      Spawn(kind, spot);
    }
  }
}

void SceneManager::Spawn(const SpawnableObject& kind, wf::Vec3 spot) {
  wf::GameObject* layer = GetGameObject();
  // A pooled decoration still carries its last picture, scale and animator state, so everything
  // that varies is set again below.
  wf::GameObject* decoration = sceneObjPool.Size() > 0 ? sceneObjPool.Get(layer)
                                                       : wf::TemplateRegistry::Instance().Build(sceneObj, layer);
  if (decoration == nullptr) return;
  decoration->GetTransform()->SetLocalPosition(spot);
  if (auto* picture = decoration->GetComponent<wf::Image>()) {
    picture->material = mask;
    SpriteAssets::Apply(picture, IconPath::sceneObj + std::to_string(kind.objId) + ".png");
  }
  if (auto* animator = decoration->GetComponent<wf::Animator>()) animator->SetEnabled(!kind.staticImg);
  const float scale = wf::Random::Range(kind.scaleRange.x, kind.scaleRange.y);
  decoration->GetTransform()->SetLocalScale({scale, scale, 1.0f});
  // Recorded only once a decoration exists, so a failed build leaves its spot free.
  spawnedPositions.push_back(spot);
}

wf::Vec3 SceneManager::GetValidSpawnPosition(int maxAttempts) {
  for (int attempt = 0; attempt < maxAttempts; ++attempt) {
    const float x = wf::Random::Range(-spawnAreaSize.x * 0.5f, spawnAreaSize.x * 0.5f);
    const float y = wf::Random::Range(-spawnAreaSize.y * 0.5f, spawnAreaSize.y * 0.5f);
    const wf::Vec3 candidate{x, y, 0.0f};
    if (IsPositionValid(candidate)) return candidate;
  }
  return {};
}

bool SceneManager::IsPositionValid(wf::Vec3 position) const {
  for (const wf::Vec3& spot : spawnedPositions) {
    // With the default distance of 128, spots offset by (100, 80) are about 128.06 apart and pass,
    // while (100, 79) gives about 127.4 and is refused.
    if (wf::Vec3::Distance(spot, position) < minimumDistance) return false;
  }
  return true;
}
