#pragma once
// One batch of a buff on a combatant: some stacks with their own remaining duration.
class BuffData {
 public:
  int buffId = 0;
  // Own turns left: positive counts down, 0 has expired, negative never expires.
  int duration = 0;
  // At least 1 while the batch is held.
  int amount = 0;

  BuffData() = default;
  BuffData(int bid, int amt, int dur) : buffId(bid), duration(dur), amount(amt) {}
};
