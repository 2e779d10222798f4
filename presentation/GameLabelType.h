#pragma once
// The motion of a floating label: Dmg jumps aside (damage numbers, "miss"), Other floats up
// (heals), Prompt rises into a stack of prompts at the same spot and stays a moment.
enum class GameLabelType : int { Dmg = 0, Other = 1, Prompt = 2 };
