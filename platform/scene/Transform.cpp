/*
 * Computes world placement on demand: the local setters store a value and mark the subtree dirty,
 * and LocalToWorld rebuilds a dirty matrix at the next read. World rotation, scale and z are not
 * cached but gathered by walking up the parents. The world setters convert to a local value and go
 * through the local setters, so they invalidate as well.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/GameObject.h"

namespace wf {

Transform* Transform::GetParentTransform() const {
  GameObject* owner = GetGameObject();
  GameObject* parent = owner != nullptr ? owner->GetParent() : nullptr;
  return parent != nullptr ? parent->GetTransform() : nullptr;
}

void Transform::Invalidate() {
  if (worldDirty) return;
  worldDirty = true;
  if (GameObject* owner = GetGameObject()) {
    for (GameObject* child : owner->GetChildren()) child->GetTransform()->Invalidate();
  }
}

void Transform::SetLocalPosition(Vec3 value) {
  localPosition = value;
  Invalidate();
}

void Transform::SetLocalRotation(float degrees) {
  localRotation = degrees;
  Invalidate();
}

void Transform::SetLocalScale(Vec3 value) {
  localScale = value;
  Invalidate();
}

Affine2D Transform::LocalMatrix() const {
  return Affine2D::TRS(localPosition.XY(), localRotation, {localScale.x, localScale.y});
}

// Asking the parent first cleans the ancestors before this transform. That keeps the rule behind
// the early return in Invalidate: nothing below a dirty transform is clean. The reference is to
// the cached matrix, so its contents change when a later call recomputes it.
const Affine2D& Transform::LocalToWorld() const {
  if (worldDirty) {
    const Transform* parent = GetParentTransform();
    worldMatrix = parent != nullptr ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
    worldDirty = false;
  }
  return worldMatrix;
}

float Transform::ParentWorldZ() const {
  const Transform* parent = GetParentTransform();
  return parent != nullptr ? parent->GetPosition().z : 0.0f;
}

Vec3 Transform::GetPosition() const {
  const Affine2D& world = LocalToWorld();
  return {world.tx, world.ty, ParentWorldZ() + localPosition.z};
}

void Transform::SetPosition(Vec3 value) {
  const Transform* parent = GetParentTransform();
  if (parent == nullptr) {
    SetLocalPosition(value);
    return;
  }
  // x and y go through the inverse of the parent's matrix, z is a plain difference: under a parent
  // at world z 5, a target z of 7 is stored as local z 2.
  SetLocalPosition(Vec3(parent->InverseTransformPoint(value.XY()), value.z - parent->GetPosition().z));
}

float Transform::GetRotation() const {
  const Transform* parent = GetParentTransform();
  return parent != nullptr ? parent->GetRotation() + localRotation : localRotation;
}

void Transform::SetRotation(float degrees) {
  const Transform* parent = GetParentTransform();
  // With a parent turned by 30 degrees, a target of 90 is stored as 60.
  SetLocalRotation(parent != nullptr ? degrees - parent->GetRotation() : degrees);
}

Vec3 Transform::GetLossyScale() const {
  const Transform* parent = GetParentTransform();
  if (parent == nullptr) return localScale;
  const Vec3 p = parent->GetLossyScale();
  return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

}  // namespace wf
