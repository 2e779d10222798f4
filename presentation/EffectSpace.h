#pragma once
// Effects are placed in world units: the camera's world, 1 unit = 100 design units, origin at
// the centre of the screen, y up. The board and the battle live on the interface canvas, whose
// scene coordinates are design units, so effect positions are converted on the way in and out.
// Every position handed to EffectManager, GameLabel and WavyLine is in world units.
#include "platform/math/Vec.h"

namespace wf {
class GameObject;
}

class EffectSpace {
 public:
  // Where the object stands, in world units (z is the object's own).
  static wf::Vec3 WorldPosition(const wf::GameObject& object);
  // A world position as the scene coordinates of objects drawn in the same layer as context
  // (its root canvas, or the world itself when it has none).
  static wf::Vec3 ToScene(const wf::GameObject& context, wf::Vec3 world);
  static wf::Vec3 FromScene(const wf::GameObject& context, wf::Vec3 scene);
  // Scene units per world unit in context's layer (100 on the interface canvas).
  static float SceneScale(const wf::GameObject& context);
};
