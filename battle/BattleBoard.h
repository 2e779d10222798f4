#pragma once
// What a battle needs of the board it runs beside. The board implements it and installs itself
// in `instance` while it is open; tests install a stub. Without one, battles still run: no
// character is found live, the card area counts as empty and nothing is reported.
#include <cstdint>
#include <vector>

#include "platform/math/Vec.h"

class ActorController;

namespace wf {
class GameObject;
}

class BattleBoard {
 public:
  static inline BattleBoard* instance = nullptr;

  virtual ~BattleBoard() = default;
  // The combatant of a character over every running battle, the first battle started first;
  // nullptr when no battle holds one.
  virtual ActorController* GetActorByGuid(std::int64_t guid) const = 0;
  // The size of the board's card area, which the battle panel spans.
  virtual wf::Vec2 CardAreaSize() const = 0;
  // The card ids of the characters that died in the battle that ended last.
  virtual void SetDefeatedEnemys(std::vector<int> ids) = 0;
  // Takes back a torn-down battle node into the board's pool.
  virtual void ReturnBattleNode(wf::GameObject* node) = 0;
  // A short shake of the board, at each wave of an attack.
  virtual void Shaker() = 0;
  // The board's clock shows night (battle conditions read it); without a clock, day.
  virtual bool IsNight() const { return false; }
};
