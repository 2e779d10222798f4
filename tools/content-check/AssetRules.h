#pragma once
// Every asset the content or the game's code loads by key is in the catalog with the right type,
// and every file the catalog names is on disk: card pictures and backgrounds, buff, property,
// chance and set-bonus icons, language flags, decorations, the sounds the code plays, the
// configuration and the language packs.
#include <string>
#include <vector>

#include "tools/content-check/Content.h"
#include "tools/content-check/ViolationList.h"

class AssetRules {
 public:
  static void Check(const Content& content, ViolationList& out);

  // The sound keys the game's code plays, written as the code writes them.
  static const std::vector<std::string>& SoundKeys();
};
