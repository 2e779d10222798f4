/*
 * Turns an effect type and one or two world points into a pooled scene object with its motion,
 * sounds and return to the pool. CreateVFX looks the type up with Find, starts its cue and picks a
 * spawner, which obtains an object, places it and schedules what follows. Impacts are timers that
 * call CreateVFX again, so they pass through the same lookup and cue. Callbacks that need the
 * manager hold it through an ObjectRef and test it first, because it may be gone when they run.
 */
#include "presentation/EffectManager.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "platform/assets/AssetLoader.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/services/Log.h"
#include "platform/tween/Tween.h"
#include "presentation/EffectSpace.h"
#include "presentation/ParticleCallBack.h"
#include "presentation/SoundManager.h"
#include "presentation/UIManager.h"
#include "presentation/WavyLine.h"

namespace {

constexpr const char* kMissing = "找不到VFX";
constexpr const char* kBulletSound = "Sound/Bullet.mp3";
constexpr const char* kHitFleshSound = "Sound/hit-flesh-03-266308.mp3";
constexpr const char* kElectricSound = "Sound/electric.mp3";
constexpr const char* kImpactSound = "Sound/electric-impact-37128.mp3";
constexpr const char* kDebuffSound = "Sound/Debuff Downgrade 27.wav";
constexpr const char* kBuffSound = "Sound/Drink potion 4.wav";

constexpr float kThunderHeight = 10.0f;
constexpr float kThunderDrop = 0.1f;
// Recover times count from the spawn, not from the landing. Here 0.4 s against a drop of 0.1 s
// leaves the bolt in place for 0.3 s; a value shorter than the drop would park the object while
// its tween still moves it.
constexpr float kThunderRecover = 0.4f;
constexpr float kBallSeconds = 1.0f;
constexpr float kBallSecondHit = 1.1f;
constexpr float kBallRecover = 1.3f;
constexpr float kLineRecover = 0.3f;
constexpr float kSlashStep = 0.1f;
constexpr float kCurveHeight = 3.0f;
constexpr float kWindCurveHeight = 1.5f;
constexpr int kWindSlashes = 3;
constexpr float kBulletRecover = 0.45f;
constexpr float kThunderBulletRecover = 0.6f;
constexpr float kResurrectionSeconds = 1.0f;

// A null sound means the type has no cue. A delayed cue waits for kFlightSeconds, so that it is
// heard when a projectile lands rather than when it leaves.
struct Cue {
  const char* sound = nullptr;
  bool delayed = false;
};

// Thunder is a projectile too, yet its cue sounds at launch. Types that fall to the default, such
// as Hit or WindBlade, get their sounds from the spawners or stay silent.
Cue CueOf(VFXType vfx) {
  switch (vfx) {
    case VFXType::Bullet: return {"Sound/Snow 1.wav", true};
    case VFXType::Thunder: return {"Sound/electric_zap_001-6374.mp3", false};
    case VFXType::WhiteSmoke: return {"Sound/Notification sound 1.wav", false};
    case VFXType::Soul: return {"Sound/Lost sound 9.wav", false};
    case VFXType::Slash: return {"Sound/Spear Stab (Flesh) 3.wav", false};
    case VFXType::Line: return {"Sound/Heal.mp3", false};
    case VFXType::FireBall: return {"Sound/Fire Punch 2.wav", true};
    case VFXType::Smash: return {"Sound/Earth Punch 1.wav", false};
    case VFXType::Ripped: return {"Sound/Dagger Stab (Flesh) 1.wav", false};
    case VFXType::Stone: return {"Sound/Earth Punch 1.wav", true};
    case VFXType::HolyBullet: return {"Sound/Grass 1.wav", true};
    case VFXType::DrakBall: return {"Sound/Grass 1.wav", true};
    case VFXType::PoisonBall: return {"Sound/Body Flesh 1.wav", true};
    case VFXType::EnergyBall: return {"Sound/Grass 1.wav", true};
    case VFXType::Angry: return {"Sound/Angry.mp3", false};
    case VFXType::Resurrection: return {"Sound/Notification sound 20.wav", false};
    case VFXType::Burn: return {"Sound/Flame Whoosh 10.wav", false};
    default: return {};
  }
}

// Types listed here go to CreateBullet before CreateVFX reaches its second switch. WindBlade and
// BallLightning also travel, but have spawners of their own and must stay out of this list.
bool IsProjectile(VFXType vfx) {
  switch (vfx) {
    case VFXType::Bullet:
    case VFXType::Thunder:
    case VFXType::FireBall:
    case VFXType::Stone:
    case VFXType::HolyBullet:
    case VFXType::DrakBall:
    case VFXType::PoisonBall:
    case VFXType::EnergyBall:
      return true;
    default:
      return false;
  }
}

}  // namespace

EffectManager* EffectManager::CreateInScene(UIManager& ui, bool loadOnStart) {
  wf::GameObject* canvas = ui.GetGameObject();
  wf::GameObject* layer = wf::GameObject::CreateUI("VFXParent", canvas);
  // The layer copies the board's size and takes the next sibling place, for example 3 when the
  // board is at 2. Without a board it keeps the size and place it was created with.
  if (ui.battleParent != nullptr) {
    layer->GetRectTransform()->SetSize(ui.battleParent->GetRectTransform()->GetSize());
    layer->SetSiblingIndex(ui.battleParent->GetSiblingIndex() + 1);
  }
  auto* manager = layer->AddComponent<EffectManager>();
  // Start reads this flag, so it must be set before the manager starts.
  manager->loadOnStart = loadOnStart;
  return manager;
}

void EffectManager::Awake() {
  if (Instance == nullptr) Instance = this;
}

void EffectManager::Start() {
  if (loadOnStart) Init();
}

void EffectManager::OnDestroy() {
  // Only the manager that holds Instance clears it; destroying a later one leaves the first in
  // service.
  if (Instance == this) Instance = nullptr;
}

void EffectManager::Init() {
  vfxPfbDic.clear();
  vfxPoolDic.clear();
  // Recyclers handed out earlier hold raw pointers into the map just emptied. The new number tells
  // them not to touch those pointers.
  ++poolGeneration;
  const wf::ObjectRef<EffectManager> self = this;
  wf::AssetLoader::Instance().LoadTemplatesByLabel(
      kLabel,
      [self](const wf::AssetEntry&, const wf::TemplateAsset& asset) {
        EffectManager* manager = self.Get();
        if (manager == nullptr) return;
        std::string error;
        std::optional<EffectTemplate> pfb = EffectTemplate::Read(asset, error);
        if (!pfb) {
          wf::Log::Warning("Effect template not read: " + error);
          return;
        }
        const std::optional<VFXType> key = pfb->CallBackType();
        // A template without a type is passed over silently, while one that cannot be read is
        // logged. The key is taken out here because the template is moved on the next line.
        if (!key) return;
        // When two templates share a type, the one that arrives last replaces the earlier one, and
        // the type gets an empty pool with it.
        manager->vfxPfbDic.insert_or_assign(*key, std::move(*pfb));
        manager->vfxPoolDic.insert_or_assign(*key, GameObjPool());
      },
      {});
}

// On success the pointers lead straight into the two maps. std::map keeps its elements in place
// when others are added, so they stay valid while more templates arrive, but not past the next
// Init. On failure the arguments are left as they were, which is why callers start them at
// nullptr.
bool EffectManager::Find(VFXType vfx, GameObjPool*& pool, const EffectTemplate*& pfb) {
  const auto poolAt = vfxPoolDic.find(vfx);
  const auto pfbAt = vfxPfbDic.find(vfx);
  if (poolAt == vfxPoolDic.end() || pfbAt == vfxPfbDic.end()) {
    UIManager::Remind(kMissing);
    return false;
  }
  pool = &poolAt->second;
  pfb = &pfbAt->second;
  return true;
}

void EffectManager::Show(VFXType vfx, wf::Vec3 startWPos, wf::Vec3 endWPos) {
  if (Instance != nullptr) Instance->CreateVFX(vfx, startWPos, endWPos);
}

void EffectManager::CreateVFX(VFXType vfx, wf::Vec3 startWPos, wf::Vec3 endWPos) {
  GameObjPool* pool = nullptr;
  const EffectTemplate* pfb = nullptr;
  if (!Find(vfx, pool, pfb)) return;
  // The cue comes after the lookup, so a type that is not registered makes no sound.
  PlaySkillSFX(vfx);
  if (IsProjectile(vfx)) {
    CreateBullet(*pool, *pfb, startWPos, endWPos, kCurveHeight,
                 vfx == VFXType::Thunder ? kThunderBulletRecover : kBulletRecover);
    return;
  }
  switch (vfx) {
    case VFXType::Line: CreateLine(*pool, *pfb, startWPos, endWPos); return;
    case VFXType::WindBlade: CreateWindSlash(*pool, *pfb, startWPos, endWPos, kWindCurveHeight, kWindSlashes); return;
    case VFXType::Resurrection: CreateLoopCommonVFX(*pool, *pfb, startWPos, kResurrectionSeconds); return;
    case VFXType::BallLightning: CreateBallLightning(*pool, *pfb, startWPos, endWPos); return;
    // The remaining types play in place: they ignore endWPos and last until their particles stop.
    default: CreateCommonVFX(*pool, *pfb, startWPos); return;
  }
}

void EffectManager::PlaySkillSFX(VFXType vfx) {
  const int value = static_cast<int>(vfx);
  if (value < 0 || value >= kVFXTypeCount) return;
  const Cue cue = CueOf(vfx);
  if (cue.sound == nullptr) return;
  const std::string sound = cue.sound;
  if (!cue.delayed) {
    PlayEffect(sound);
    return;
  }
  const wf::ObjectRef<EffectManager> self = this;
  // The delay equals the flight time of CreateBullet, and both start in the same CreateVFX call,
  // so the cue and the Hit effect fall together.
  DelayAction(kFlightSeconds, [self, sound] {
    if (EffectManager* manager = self.Get()) manager->PlayEffect(sound);
  });
}

void EffectManager::PlayEffect(const std::string& key) const {
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayEffect(key, 1.0f);
}

// Both parameters are taken by value on purpose: a coroutine copies them into its frame, where
// they outlive the caller during the wait. References would dangle after the first suspension.
wf::Routine EffectManager::Delay(float time, std::function<void()> action) {
  co_await wf::WaitSeconds(time);
  if (action) action();
}

wf::RoutineHandle EffectManager::DelayAction(float time, std::function<void()> action) {
  return StartRoutine(Delay(time, std::move(action)));
}

// A new object is built only when none is parked, so a pool grows to the number of effects of its
// type in use at once. A reused object keeps state from its last use, such as callFunc, which the
// spawners therefore set or clear every time.
wf::GameObject* EffectManager::Obtain(GameObjPool& pool, const EffectTemplate& pfb) {
  if (pool.Size() == 0) return pfb.Build(GetGameObject());
  return pool.Get(GetGameObject());
}

// The returned closure may run long after the spawn. It checks the manager first, because the pool
// lives inside it, and then the generation, because Init destroys the pools. An effect spawned at
// generation 1 that ends after a second Init finds 2 and is only deactivated, without following
// the old pool pointer.
std::function<void()> EffectManager::Recycler(GameObjPool& pool, wf::GameObject* effect) {
  const wf::ObjectRef<EffectManager> self = this;
  const wf::ObjectRef<wf::GameObject> object = effect;
  GameObjPool* into = &pool;
  const int generation = poolGeneration;
  return [self, object, into, generation] {
    EffectManager* manager = self.Get();
    if (manager == nullptr) return;
    if (manager->poolGeneration == generation) {
      into->Put(object.Get());
    } else if (wf::GameObject* parked = object.Get()) {
      // Its pool went with an earlier Init: the object is simply put away.
      parked->SetActive(false);
    }
  };
}

void EffectManager::RecycleAfter(float time, GameObjPool& pool, wf::GameObject* effect) {
  // The recycler is made now, so it carries the generation of the spawn and not that of the moment
  // the timer ends.
  DelayAction(time, Recycler(pool, effect));
}

wf::Vec3 EffectManager::GetWorldPosition(const wf::GameObject& effect) const { return EffectSpace::WorldPosition(effect); }

void EffectManager::SetWorldPosition(wf::GameObject& effect, wf::Vec3 world) const {
  // Callers think in world units while the transform is set in scene units, so the conversion
  // belongs here.
  effect.GetTransform()->SetPosition(EffectSpace::ToScene(effect, world));
}

wf::GameObject* EffectManager::CreateCommonVFX(GameObjPool& pool, const EffectTemplate& pfb, wf::Vec3 startPos) {
  wf::GameObject* effect = Obtain(pool, pfb);
  if (effect == nullptr) return nullptr;
  SetWorldPosition(*effect, startPos);
  // No timer is started here: the end of the particles returns the object. The callback is bound
  // anew on each use, since a reused object may carry one from an older pool generation.
  if (auto* callBack = effect->GetComponent<ParticleCallBack>()) callBack->callFunc = Recycler(pool, effect);
  return effect;
}

wf::GameObject* EffectManager::CreateLoopCommonVFX(GameObjPool& pool, const EffectTemplate& pfb, wf::Vec3 startPos,
                                                   float duration) {
  wf::GameObject* effect = Obtain(pool, pfb);
  if (effect == nullptr) return nullptr;
  SetWorldPosition(*effect, startPos);
  // The timer alone ends it: a stop of its particles from an earlier use must not park it early.
  if (auto* callBack = effect->GetComponent<ParticleCallBack>()) callBack->callFunc = {};
  RecycleAfter(duration, pool, effect);
  return effect;
}

wf::GameObject* EffectManager::CreateBullet(GameObjPool& pool, const EffectTemplate& pfb, wf::Vec3 startPos,
                                            wf::Vec3 endPos, float curveH, float recoverTime) {
  wf::GameObject* effect = Obtain(pool, pfb);
  if (effect == nullptr) return nullptr;
  // The timer below returns the object. A callback left from an earlier use could return it as
  // well and put the same object into the pool twice.
  if (auto* callBack = effect->GetComponent<ParticleCallBack>()) callBack->callFunc = {};
  // The position must be set before MoveCurve, which reads it as the first sample for the heading.
  SetWorldPosition(*effect, startPos);
  MoveCurve(startPos, endPos, effect->GetTransform(), curveH);
  const wf::ObjectRef<EffectManager> self = this;
  // The landing point is captured by value at launch, so the Hit appears there even if the target
  // has moved since. For a Bullet that is at 0.3 s, and the object is put away at 0.45 s.
  DelayAction(kFlightSeconds, [self, endPos] {
    if (EffectManager* manager = self.Get()) manager->CreateVFX(VFXType::Hit, endPos);
  });
  RecycleAfter(recoverTime, pool, effect);
  // This launch sound is added to the type's own cue from PlaySkillSFX.
  PlayEffect(kBulletSound);
  return effect;
}

wf::GameObject* EffectManager::CreateWindSlash(GameObjPool& pool, const EffectTemplate& pfb, wf::Vec3 startPos,
                                               wf::Vec3 endPos, float curveH, int times) {
  wf::GameObject* effect = Obtain(pool, pfb);
  if (effect == nullptr) return nullptr;
  if (auto* callBack = effect->GetComponent<ParticleCallBack>()) callBack->callFunc = {};
  SetWorldPosition(*effect, startPos);
  MoveCurve(startPos, endPos, effect->GetTransform(), curveH);
  PlayEffect(kBulletSound);
  // The blade is put away as its flight ends. The slashes that follow need only endPos, so they do
  // not depend on it.
  RecycleAfter(kFlightSeconds, pool, effect);
  const wf::ObjectRef<EffectManager> self = this;
  // With three slashes they start at 0.3, 0.4 and 0.5 s, each with its own cue through CreateVFX;
  // the single CloseHit below joins the first.
  for (int i = 0; i < times; ++i) {
    DelayAction(kFlightSeconds + kSlashStep * static_cast<float>(i), [self, endPos] {
      if (EffectManager* manager = self.Get()) manager->CreateVFX(VFXType::Slash, endPos);
    });
  }
  DelayAction(kFlightSeconds, [self, endPos] {
    if (EffectManager* manager = self.Get()) manager->CreateVFX(VFXType::CloseHit, endPos);
  });
  return effect;
}

wf::GameObject* EffectManager::CreateLine(GameObjPool& pool, const EffectTemplate& pfb, wf::Vec3 startPos,
                                          wf::Vec3 endPos) {
  // The test comes before Obtain, so a line too short to draw takes no object out of the pool.
  if (wf::Vec3::Distance(startPos, endPos) < 0.001f) return nullptr;
  wf::GameObject* effect = Obtain(pool, pfb);
  if (effect == nullptr) return nullptr;
  if (auto* callBack = effect->GetComponent<ParticleCallBack>()) callBack->callFunc = {};
  if (auto* line = effect->GetComponent<WavyLine>()) {
    // The object itself is not moved; the line receives both ends in world units, and they must be
    // set before it is generated.
    line->UpdateEndPoints(startPos, endPos);
    line->GenerateLine();
  }
  RecycleAfter(kLineRecover, pool, effect);
  return effect;
}

wf::GameObject* EffectManager::CreateBallLightning(GameObjPool& pool, const EffectTemplate& pfb, wf::Vec3 startPos,
                                                   wf::Vec3 endPos) {
  wf::GameObject* effect = Obtain(pool, pfb);
  if (effect == nullptr) return nullptr;
  if (auto* callBack = effect->GetComponent<ParticleCallBack>()) callBack->callFunc = {};
  SetWorldPosition(*effect, startPos);
  wf::Transform* ts = effect->GetTransform();
  // The tween moves the transform in scene units, so the end is converted once at launch.
  const wf::Vec3 sceneEnd = EffectSpace::ToScene(*effect, endPos);
  wf::Tween::To(
      ts, [ts] { return ts->GetPosition(); }, [ts](wf::Vec3 value) { ts->SetPosition(value); }, sceneEnd, kBallSeconds)
      .SetEase(wf::Ease::Linear);
  const wf::ObjectRef<EffectManager> self = this;
  // The ball arrives at 1.0 s with the Hit and its sound, the sound repeats at 1.1 s and the
  // object is put away at 1.3 s.
  DelayAction(kBallSeconds, [self, endPos] {
    if (EffectManager* manager = self.Get()) {
      manager->CreateVFX(VFXType::Hit, endPos);
      manager->PlayEffect(kHitFleshSound);
    }
  });
  DelayAction(kBallSecondHit, [self] {
    if (EffectManager* manager = self.Get()) manager->PlayEffect(kHitFleshSound);
  });
  RecycleAfter(kBallRecover, pool, effect);
  PlayEffect(kElectricSound);
  return effect;
}

// Shares the template and pool of the Thunder projectile but bypasses CreateVFX, so the type's cue
// and curved flight are not used; the impact sound starts with the fall.
wf::GameObject* EffectManager::CreateThunder(wf::Vec3 endPos) {
  GameObjPool* pool = nullptr;
  const EffectTemplate* pfb = nullptr;
  if (!Find(VFXType::Thunder, pool, pfb)) return nullptr;
  wf::GameObject* effect = Obtain(*pool, *pfb);
  if (effect == nullptr) return nullptr;
  if (auto* callBack = effect->GetComponent<ParticleCallBack>()) callBack->callFunc = {};
  SetWorldPosition(*effect, endPos + wf::Vec3{0.0f, kThunderHeight, 0.0f});
  wf::Transform* ts = effect->GetTransform();
  // A bolt falls straight down.
  ts->SetRotation(-90.0f);
  const wf::Vec3 sceneEnd = EffectSpace::ToScene(*effect, endPos);
  wf::Tween::To(
      ts, [ts] { return ts->GetPosition(); }, [ts](wf::Vec3 value) { ts->SetPosition(value); }, sceneEnd, kThunderDrop);
  const wf::ObjectRef<EffectManager> self = this;
  // The Hit goes off as the drop ends, while the bolt stays visible until its recycler runs.
  DelayAction(kThunderDrop, [self, endPos] {
    if (EffectManager* manager = self.Get()) manager->CreateVFX(VFXType::Hit, endPos);
  });
  RecycleAfter(kThunderRecover, *pool, effect);
  PlayEffect(kImpactSound);
  return effect;
}

wf::GameObject* EffectManager::CreateIconVFX(VFXType vfx, wf::Vec3 startPos, int id, const std::string& path) {
  GameObjPool* pool = nullptr;
  const EffectTemplate* pfb = nullptr;
  if (!Find(vfx, pool, pfb)) return nullptr;
  // Calling the spawner directly skips PlaySkillSFX, so sounds for icon effects are left to the
  // caller.
  wf::GameObject* effect = CreateCommonVFX(*pool, *pfb, startPos);
  if (effect == nullptr) return nullptr;
  // A picture that arrives after the effect was recycled still lands on the parked object, which
  // shows it on its next use until that use's own picture arrives.
  const wf::ObjectRef<ParticleCallBack> callBack = effect->GetComponent<ParticleCallBack>();
  // The name is joined without a separator: path "Icons/" with id 7 loads "Icons/7.png".
  wf::AssetLoader::Instance().LoadSprite(path + std::to_string(id) + ".png",
                                         [callBack](const std::shared_ptr<wf::Sprite>& sprite) {
                                           if (ParticleCallBack* target = callBack.Get()) {
                                             target->UpdateParticleTexture(sprite);
                                           }
                                         });
  return effect;
}

void EffectManager::CreateBuffVFX(wf::Vec3 startPos, int id, const std::string& path, bool isDebuff) {
  // The icon comes first: if its template is missing, the burst and the sound are dropped too, and
  // only one toast appears.
  if (CreateIconVFX(VFXType::AddBuff, startPos, id, path) == nullptr) return;
  CreateVFX(isDebuff ? VFXType::DeBuff : VFXType::Buff, startPos);
  PlayEffect(isDebuff ? kDebuffSound : kBuffSound);
}

void EffectManager::CreateChanceVFX(wf::Vec3 startPos, int id, const std::string& path) {
  CreateIconVFX(VFXType::Chance, startPos, id, path);
}

void EffectManager::MoveCurve(wf::Vec3 startPos, wf::Vec3 endPos, wf::Transform* ts, float curveHeight) {
  // Only x and y count, so points that differ in z alone start no flight.
  if (ts == nullptr || (endPos - startPos).XY().Length() < 0.001f) return;
  const wf::Vec3 control = CurveControlPoint(startPos, endPos, curveHeight);
  const wf::GameObject& context = *ts->GetGameObject();
  std::vector<wf::Vec3> path;
  path.reserve(kFlightPoints);
  for (int i = 0; i < kFlightPoints; ++i) {
    // Dividing by kFlightPoints - 1 makes t run from exactly 0 to exactly 1: with 20 points, i =
    // 19 gives 19 / 19, the target itself. kFlightPoints must be at least 2.
    const float t = static_cast<float>(i) / static_cast<float>(kFlightPoints - 1);
    // The curve is computed in world units and converted point by point, so curveHeight is a world
    // length as well.
    path.push_back(EffectSpace::ToScene(context, CalculateQuadraticBezierPoint(t, startPos, control, endPos)));
  }
  // The heading of this flight is measured from its own start, not from another flight.
  previousPositions[ts] = EffectSpace::WorldPosition(context);
  const wf::ObjectRef<EffectManager> self = this;
  // InQuad starts slowly and speeds up: halfway through the time, at 0.15 s, the eased progress is
  // a quarter.
  wf::Tween::Path(
      ts, [ts] { return ts->GetPosition(); }, [ts](wf::Vec3 value) { ts->SetPosition(value); }, std::move(path),
      kFlightSeconds, 10)
      .SetEase(wf::Ease::InQuad)
      .OnUpdate([self, ts] {
        if (EffectManager* manager = self.Get()) manager->UpdateRotation(ts);
      })
      .OnComplete([self, ts] {
        // Dropping the sample at the end keeps the map limited to objects in flight.
        if (EffectManager* manager = self.Get()) manager->previousPositions.erase(ts);
      });
}

void EffectManager::UpdateRotation(wf::Transform* ts) {
  if (ts == nullptr) return;
  const wf::Vec3 now = EffectSpace::WorldPosition(*ts->GetGameObject());
  const auto found = previousPositions.find(ts);
  if (found == previousPositions.end()) {
    // No sample yet: nothing to turn toward.
    previousPositions[ts] = now;
    return;
  }
  const wf::Vec3 delta = now - found->second;
  const float length = delta.Length();
  // The direction is either a unit vector or, for a move of 1e-5 or less, zero. The test below
  // therefore only separates moved from not moved, and a zero direction keeps the last heading
  // instead of snapping to 0 degrees.
  const wf::Vec3 d = length > 1e-5f ? delta / length : wf::Vec3{};
  if (d.x * d.x + d.y * d.y + d.z * d.z >= 9.9999994e-11f) {
    // atan2 gives radians, converted here to degrees: a move along (1, 1) turns the object to 45,
    // and one along (0, -2) to -90.
    ts->SetRotation(std::atan2(d.y, d.x) * 57.29578f);
  }
  // The sample advances even when the move was too small to turn, so tiny steps do not add up.
  found->second = now;
}

wf::Vec3 EffectManager::CalculateQuadraticBezierPoint(float t, wf::Vec3 p0, wf::Vec3 p1, wf::Vec3 p2) {
  const float u = 1.0f - t;
  // The three weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25. The curve is thus
  // pulled toward p1 without passing through it, unless the points lie in line.
  return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

wf::Vec3 EffectManager::CurveControlPoint(wf::Vec3 startPos, wf::Vec3 endPos, float curveHeight) {
  const wf::Vec3 span = endPos - startPos;
  const float length = span.Length();
  const wf::Vec3 dir = length > 1e-5f ? span / length : wf::Vec3{};
  // The push is the direction turned 90 degrees to the left of travel. From (0, 0) to (10, 0) with
  // height 3 the control point is (3.82, 3). Points closer than 1e-5 give a zero direction and no
  // push.
  return (startPos + endPos) * kCurvePos + wf::Vec3{-dir.y, dir.x, dir.z} * curveHeight;
}
