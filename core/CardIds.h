#pragma once
// The card ids the rules fix: the configuration gives each of these cards its role.
class CardIds {
 public:
  // The coin: shop change and sales.
  static constexpr int Coin = 12;
  // The first field of a new run.
  static constexpr int FirstField = 15;
  // The main character of a new run.
  static constexpr int Hero = 16;
  // Created for every level the main character gains.
  static constexpr int LevelGift = 31;
  // The blade a new run starts with.
  static constexpr int StartingBlade = 65;
  // The dried fish that tames the wild cat.
  static constexpr int DriedFish = 90;
  static constexpr int WildCat = 92;
  // The potion every shop offers last, and always.
  static constexpr int SmallPotion = 96;
  // A chest of kind k (0 to ChestKinds - 1) holds card FirstElixir + k; any other kind holds ChestFallback.
  static constexpr int FirstElixir = 101;
  static constexpr int ChestKinds = 13;
  static constexpr int ChestFallback = 2;
  // Created every fifth level of the main character.
  static constexpr int EvolutionTome = 115;
  // The merchant: the shop of a new run.
  static constexpr int Merchant = 139;
  // The construct, which walks with a robot's step.
  static constexpr int Construct = 171;
};
