#pragma once
// The kinds of visual effect, by the numbers the configuration's skills store in `vfx`. A number
// outside the list is still a VFXType: an effect template may register under it.
enum class VFXType : int {
  Bullet = 0,
  Thunder = 1,
  Hit = 2,
  WhiteSmoke = 3,
  Soul = 4,
  Buff = 5,
  DeBuff = 6,
  AddBuff = 7,
  Slash = 8,
  Healing = 9,
  Line = 10,
  LightPoint = 11,
  CloseHit = 12,
  Chance = 13,
  FireBall = 14,
  Smash = 15,
  Ripped = 16,
  Ring = 17,
  Stone = 18,
  WindBlade = 19,
  HolyBullet = 20,
  DrakBall = 21,
  PoisonBall = 22,
  EnergyBall = 23,
  Angry = 24,
  BlackSmoke = 25,
  Resurrection = 26,
  BallLightning = 27,
  PoisonSmoke = 28,
  Eruption = 29,
  Burn = 30,
};

// How many kinds the game itself ships a template for (0 to kVFXTypeCount - 1).
inline constexpr int kVFXTypeCount = 31;
