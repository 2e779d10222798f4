#pragma once
// Plays every visual effect: projectiles that fly on a curve from a caster to a target, hit
// sparks, smoke, heal glows, buff and chance icons, lightning, wind slashes and the heal beam.
// One template and one pool per VFXType, filled as the templates labelled "VFX" arrive (Init).
// Each spawner takes an object from its type's pool (or builds one), places it, plays its sounds
// through SoundManager and puts the object back into the same pool when the effect is over: on a
// timer decided at spawn, or when its particles stop. Timers are routines on the manager and are
// never cancelled.
//
// Positions are world units (EffectSpace::WorldPosition gives an object's). The manager's own
// object is the effect layer of the interface, between the board and the floating labels.
//
// Randomness: effects draw only from the particles' own generator, never from the platform's,
// so showing or hiding them never changes a battle.
#include <functional>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/loop/Routine.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "presentation/EffectTemplate.h"
#include "presentation/GameObjPool.h"
#include "presentation/VFXType.h"

namespace wf {
class GameObject;
class Transform;
}  // namespace wf

class UIManager;

class EffectManager : public wf::Component {
 public:
  static constexpr const char* kLabel = "VFX";
  // Flight of projectiles and wind blades.
  static constexpr float kFlightSeconds = 0.3f;
  static constexpr int kFlightPoints = 20;
  static constexpr float kCurvePos = 0.382f;

  // The first manager created.
  static inline EffectManager* Instance = nullptr;

  std::map<VFXType, EffectTemplate> vfxPfbDic;
  std::map<VFXType, GameObjPool> vfxPoolDic;

  // Builds the effect layer inside the interface canvas, just above the board's layer, with the
  // manager on it. With loadOnStart the manager runs Init before its first frame (the game's
  // start-up, right after the root has started the configuration and language loads).
  static EffectManager* CreateInScene(UIManager& ui, bool loadOnStart);

  bool loadOnStart = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Empties both maps and loads every template carrying the label "VFX"; each registers when it
  // arrives (a template without a ParticleCallBack, or whose data cannot be read, is skipped).
  void Init();

  // The effect of the type: start is where it appears (or where a projectile leaves), end where
  // a projectile, line or ball lightning goes (ignored by in-place types). An unregistered type
  // shows the toast "找不到VFX" and nothing else.
  void CreateVFX(VFXType vfx, wf::Vec3 startWPos, wf::Vec3 endWPos = {});
  // CreateVFX on the game's manager (Instance); nothing when the game shows no effects, as in
  // tests of the rules that build no effect layer.
  static void Show(VFXType vfx, wf::Vec3 startWPos, wf::Vec3 endWPos = {});
  // The type's own sound cue, at once or after 0.3 s; nothing for types without one and for
  // values outside 0 to 30.
  void PlaySkillSFX(VFXType vfx);
  // The picture path + id + ".png" rising from an AddBuff effect, with the Buff or DeBuff burst
  // and the buff's sound.
  void CreateBuffVFX(wf::Vec3 startPos, int id, const std::string& path, bool isDebuff);
  // The picture path + id + ".png" rising from a Chance effect.
  void CreateChanceVFX(wf::Vec3 startPos, int id, const std::string& path);
  // A bolt falling onto endPos from 10 units above it. nullptr (after the toast) when the
  // Thunder template is missing.
  wf::GameObject* CreateThunder(wf::Vec3 endPos);

  // The spawners, by pool and template; each returns the effect object.
  wf::GameObject* CreateCommonVFX(GameObjPool& pool, const EffectTemplate& pfb, wf::Vec3 startPos);
  wf::GameObject* CreateLoopCommonVFX(GameObjPool& pool, const EffectTemplate& pfb, wf::Vec3 startPos,
                                      float duration);
  wf::GameObject* CreateBullet(GameObjPool& pool, const EffectTemplate& pfb, wf::Vec3 startPos, wf::Vec3 endPos,
                               float curveH, float recoverTime);
  wf::GameObject* CreateWindSlash(GameObjPool& pool, const EffectTemplate& pfb, wf::Vec3 startPos,
                                  wf::Vec3 endPos, float curveH, int times);
  // nullptr when start and end are closer than 0.001.
  wf::GameObject* CreateLine(GameObjPool& pool, const EffectTemplate& pfb, wf::Vec3 startPos, wf::Vec3 endPos);
  wf::GameObject* CreateBallLightning(GameObjPool& pool, const EffectTemplate& pfb, wf::Vec3 startPos,
                                      wf::Vec3 endPos);

  // Flies ts from start to end in 0.3 s through 20 points of a quadratic curve whose control
  // point is pushed curveHeight sideways, turning it along its path. Nothing when start and end
  // are closer than 0.001 in x and y.
  void MoveCurve(wf::Vec3 startPos, wf::Vec3 endPos, wf::Transform* ts, float curveHeight);
  // Turns ts toward its motion since its last sample; an object that has not moved, or has no
  // sample yet, keeps its rotation. Each flying object keeps its own last sample (from the start
  // of its flight), so flights in the air together never steer each other.
  void UpdateRotation(wf::Transform* ts);
  // (1 - t)^2 p0 + 2 (1 - t) t p1 + t^2 p2.
  static wf::Vec3 CalculateQuadraticBezierPoint(float t, wf::Vec3 p0, wf::Vec3 p1, wf::Vec3 p2);
  // The control point of a flight's curve.
  static wf::Vec3 CurveControlPoint(wf::Vec3 startPos, wf::Vec3 endPos, float curveHeight);

  // An effect object's place, world units.
  wf::Vec3 GetWorldPosition(const wf::GameObject& effect) const;
  void SetWorldPosition(wf::GameObject& effect, wf::Vec3 world) const;

 private:
  wf::RoutineHandle DelayAction(float time, std::function<void()> action);
  static wf::Routine Delay(float time, std::function<void()> action);
  wf::GameObject* Obtain(GameObjPool& pool, const EffectTemplate& pfb);
  // Puts the object back into pool, unless Init has replaced the pools since.
  std::function<void()> Recycler(GameObjPool& pool, wf::GameObject* effect);
  // A timer that puts the object back into pool.
  void RecycleAfter(float time, GameObjPool& pool, wf::GameObject* effect);
  // The pool and template of a type, or nullptr (after the toast) when either is missing.
  bool Find(VFXType vfx, GameObjPool*& pool, const EffectTemplate*& pfb);
  void PlayEffect(const std::string& key) const;
  // A CreateCommonVFX of the type whose icon system then shows path + id + ".png"; nullptr (after
  // the toast) when the type has no template.
  wf::GameObject* CreateIconVFX(VFXType vfx, wf::Vec3 startPos, int id, const std::string& path);

  // Counts the calls of Init: a recycling decided before the last one finds its pool gone.
  int poolGeneration = 0;
  // The last sampled position of each object in flight.
  std::unordered_map<const wf::Transform*, wf::Vec3> previousPositions;
};
