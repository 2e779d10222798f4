#pragma once
// The role of a skill, which decides how it is resolved and how the skill chooser weighs it.
enum class SkillType : int {
  Attack = 0,
  Heal = 1,
  Summon = 2,
  Taunt = 3,
  Defense = 4,
  Buff = 5,
  DeBuff = 6,
  ChangeForm = 7,
};
