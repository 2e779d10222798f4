#pragma once
// Position, rotation about z and scale of a GameObject relative to its parent. The local-to-world
// matrix is cached and recomputed after any change to the object or one of its ancestors.
// Positions are Vec3: x and y place the object, z is carried along (world z = parent's + local z) and
// does not affect the 2D matrix.
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace wf {

class Transform : public Component {
 public:
  Transform() = default;

  Vec3 GetLocalPosition() const { return localPosition; }
  void SetLocalPosition(Vec3 value);
  Vec3 GetPosition() const;
  void SetPosition(Vec3 value);

  // Degrees, counter-clockwise (y up).
  float GetLocalRotation() const { return localRotation; }
  void SetLocalRotation(float degrees);
  // The sum of the local rotations up to the root.
  float GetRotation() const;
  void SetRotation(float degrees);

  Vec3 GetLocalScale() const { return localScale; }
  void SetLocalScale(Vec3 value);
  // The product of the local scales up to the root (exact when no ancestor mixes rotation with
  // non-uniform scale).
  Vec3 GetLossyScale() const;

  // Local-to-parent: translation * rotation * scale.
  Affine2D LocalMatrix() const;
  const Affine2D& LocalToWorld() const;
  Affine2D WorldToLocal() const { return LocalToWorld().Inverse(); }

  Vec2 TransformPoint(Vec2 localPoint) const { return LocalToWorld().Apply(localPoint); }
  Vec2 InverseTransformPoint(Vec2 worldPoint) const { return WorldToLocal().Apply(worldPoint); }
  Vec2 TransformVector(Vec2 localVector) const { return LocalToWorld().ApplyVector(localVector); }
  Vec2 InverseTransformVector(Vec2 worldVector) const { return WorldToLocal().ApplyVector(worldVector); }

  // The parent object's transform, or nullptr for a root.
  Transform* GetParentTransform() const;

 private:
  friend class GameObject;
  // Marks this transform and its subtree for recomputation. A clean transform always has clean
  // ancestors, so the walk stops at the first one already dirty.
  void Invalidate();
  float ParentWorldZ() const;

  Vec3 localPosition;
  float localRotation = 0.0f;
  Vec3 localScale{1.0f, 1.0f, 1.0f};
  mutable Affine2D worldMatrix;
  mutable bool worldDirty = true;
};

}  // namespace wf
