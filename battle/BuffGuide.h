#pragma once
// The buffs, by id: an id is also the position of the buff's configuration record.
enum class BuffGuide : int {
  Angry = 0,
  Shield = 1,
  ColdAir = 2,
  Poison = 3,
  DamageLink = 4,
  DamageSharing = 5,
  Bleed = 6,
  Barrier = 7,
  Freeze = 8,
  Regeneration = 9,
  Harden = 10,
  // Cleared at the start of each of the holder's turns.
  Epinephrine = 11,
  // Used up by each hit its holder deals.
  Vengefulness = 12,
  Corrode = 13,
  // One stack less per hit its holder deals.
  Calm = 14,
  HighPoison = 15,
  UltimatePoison = 16,
  Sluggishness = 17,
  Burn = 18,
  // Marks its caster as the source of BodyDetonation damage.
  PressurePointStriking = 19,
  BodyDetonation = 20,
};
