#pragma once
// What a recipe does when its bar is full (CraftingRecipe::logic).
enum class RecipeLogic : int {
  Draw = 0,
  ConsumeAndDraw = 1,
  LimitedUse = 2,
  ConsumeAndCreate = 3,
  // A battle that starts at the match itself and shows no bar.
  Battle = 4,
  Equip = 5,
  Experience = 6,
  LearnSkill = 7,
  Transform = 8,
  RecipeGuide = 9,
  UseWithDrops = 10,
  Tame = 11,
  Health = 12,
  Explore = 13,
  AttributeAffix = 14,
  EquipmentSlot = 15,
  PayShop = 16,
  FightForReward = 17,
  Sale = 18,
  OpenChest = 19,
  MergeCharacters = 20,
};

inline constexpr int kRecipeLogicCount = static_cast<int>(RecipeLogic::MergeCharacters) + 1;
