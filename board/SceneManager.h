#pragma once
// Dresses the board for a run: tints the background with the scene's colour, scatters its
// decoration pictures over the screen at least minimumDistance apart, and reveals the board
// through the mask material. Decorations are pictures only, children of this component's
// object (the decoration layer), pooled across openings; where they fall is drawn from the
// platform generator afresh each time and never saved.
#include <memory>
#include <string>
#include <vector>

#include "board/SpawnableObject.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "presentation/GameObjPool.h"

namespace wf {
class Image;
class Material;
}  // namespace wf

class SceneManager : public wf::Component {
 public:
  static constexpr int kMaxAttempts = 100;
  static constexpr float kRevealTime = 1.0f;
  static constexpr float kRevealEnd = 2.0f;

  // Template links.
  wf::Image* backGround = nullptr;
  // Shared by the background and every decoration; its "_Slider" runs from 0 to 2 as a scene opens.
  std::shared_ptr<wf::Material> mask;
  // TemplateRegistry key of one decoration: a picture with an animator.
  std::string sceneObj;

  GameObjPool sceneObjPool;
  std::vector<SpawnableObject> objectsToSpawn;
  // Width and height of the area scattered over, around the layer's centre.
  wf::Vec2 spawnAreaSize;
  float minimumDistance = 128.0f;
  // The spots of the decorations now placed, in the layer's space.
  std::vector<wf::Vec3> spawnedPositions;

  // Takes the screen's size as the spawn area.
  void Awake() override;

  // Dresses the board with the configuration's scene sceneID. An id outside the list logs a
  // warning and leaves the board bare.
  void LoadScence(int sceneID);
  // Every decoration back to the pool; their spots are forgotten.
  void Recover();
  void SpawnAllObjects();
  // A free spot, or the zero vector when maxAttempts candidates were all too close to another.
  wf::Vec3 GetValidSpawnPosition(int maxAttempts);
  bool IsPositionValid(wf::Vec3 position) const;

 private:
  void Spawn(const SpawnableObject& kind, wf::Vec3 spot);
};
