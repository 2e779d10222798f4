#pragma once
// The inline icons of rich text; each value is the name of its sprite in the icon sheet.
enum class UrlLabel { Mana = 0, Crystal = 1, Ad = 2, Heart = 3, Time = 4, Crit = 5, MagicCrit = 6, HealCrit = 7, Exp = 8 };
