/*
 * Turns world positions into design units and back, and tracks which camera is current. Enabling,
 * disabling and destroying a camera edit one shared list whose front entry is Main(). Every
 * conversion rests on the static WorldToDesignMatrix: the way back inverts it, and the screen
 * variants add the renderer's mapping.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace wf {
namespace {

constexpr float kHalfDesignHeight = Renderer::kDesignHeight * 0.5f;

// Cameras in the order they were enabled.
std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

void Forget(Camera* camera) {
  auto& cameras = EnabledCameras();
  cameras.erase(std::remove(cameras.begin(), cameras.end(), camera), cameras.end());
}

}  // namespace

Camera* Camera::Main() {
  const auto& cameras = EnabledCameras();
  return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() {
  // Removing first keeps a single entry per camera; one enabled again goes to the back of the
  // queue.
  Forget(this);
  EnabledCameras().push_back(this);
}

void Camera::OnDisable() { Forget(this); }

// Ensures the list, which holds plain pointers, keeps none to a destroyed camera; removing an
// absent one does nothing.
void Camera::OnDestroy() { Forget(this); }

Affine2D Camera::WorldToDesignMatrix(Vec2 position, float size) {
  // With a design height of 1080 and size 5.4, scale is 540 / 5.4 = 100. The floor on size
  // prevents division by zero and a mirrored view for negative sizes.
  const float scale = kHalfDesignHeight / std::max(size, 1e-4f);
  return Affine2D::Scale({scale, scale}) * Affine2D::Translation(-position);
}

Affine2D Camera::WorldToDesignMatrix() const {
  return WorldToDesignMatrix(GetTransform()->GetPosition().XY(), orthographicSize);
}

Vec2 Camera::WorldToDesign(Vec3 world) const { return WorldToDesignMatrix().Apply(world.XY()); }

Vec3 Camera::DesignToWorld(Vec2 design) const { return Vec3(WorldToDesignMatrix().Inverse().Apply(design), 0.0f); }

Vec2 Camera::WorldToScreen(Vec3 world) const { return Renderer::Instance().DesignToScreen(WorldToDesign(world)); }

Vec3 Camera::ScreenToWorld(Vec2 screen) const { return DesignToWorld(Renderer::Instance().ScreenToDesign(screen)); }

Affine2D Camera::CurrentWorldToDesign() {
  if (const Camera* camera = Main()) return camera->WorldToDesignMatrix();
  return WorldToDesignMatrix({0.0f, 0.0f}, kDefaultOrthographicSize);
}

Vec2 Camera::CurrentWorldToDesign(Vec3 world) { return CurrentWorldToDesign().Apply(world.XY()); }

Vec3 Camera::CurrentDesignToWorld(Vec2 design) { return Vec3(CurrentWorldToDesign().Inverse().Apply(design), 0.0f); }

}  // namespace wf
