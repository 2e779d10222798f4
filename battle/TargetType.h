#pragma once
// The side a skill aims at.
enum class TargetType : int {
  Self = 0,
  Friends = 1,
  Enemys = 2,
  All = 3,
};
