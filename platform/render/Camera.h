#pragma once
// The orthographic camera that shows world-space objects (everything not under a Canvas).
// 1 world unit = 100 design units: with the default orthographicSize of 5.4 the camera sees
// 19.2 x 10.8 units around its position. Without any enabled Camera the world is drawn as if a
// default one stood at the origin.
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace wf {

class Camera : public Component {
 public:
  static constexpr float kDefaultOrthographicSize = 5.4f;

  // Half the visible height in world units.
  float orthographicSize = kDefaultOrthographicSize;

  // The enabled camera (of an active object) that was enabled first; nullptr when none.
  static Camera* Main();

  // World position -> design units and back (z is ignored on the way in, 0 on the way out).
  Vec2 WorldToDesign(Vec3 world) const;
  Vec3 DesignToWorld(Vec2 design) const;
  // World position <-> window pixels, through the renderer's letterbox.
  Vec2 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec2 screen) const;
  // The world-to-design matrix of this camera.
  Affine2D WorldToDesignMatrix() const;

  // The same through Main(), or the default camera when there is none.
  static Affine2D CurrentWorldToDesign();
  static Vec2 CurrentWorldToDesign(Vec3 world);
  static Vec3 CurrentDesignToWorld(Vec2 design);
  // Matrix of a camera at position looking with the given orthographic size.
  static Affine2D WorldToDesignMatrix(Vec2 position, float orthographicSize);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace wf
