#pragma once
// What a redeemed code grants.
enum class RewardType : int { Gem = 0, vip = 1 };
