#pragma once
// The kind of an attack, as the action flow passes it and the combat log records it.
enum class AtkType : int {
  // A combatant's own action on its turn.
  Normal = 0,
  Retaliate = 1,
  Combo = 2,
  // Damage dealt by a trigger affix; it raises no taking-damage event.
  Affix = 3,
};
