#pragma once
// Every language pack covers what the game reads from it: a text for every id of the tables
// indexed by content (cards, buffs, fetters, passives, descriptions, tutorial lines), for every
// member of the tables indexed by an enumeration, and for every fixed index the screens read.
// The packs themselves have distinct ids and a name each.
#include "tools/content-check/Content.h"
#include "tools/content-check/ViolationList.h"

class LanguageRules {
 public:
  static void Check(const Content& content, ViolationList& out);
};
