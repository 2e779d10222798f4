#pragma once
// Every effect the game's code shows has its template: one catalog entry labelled "VFX" per
// VFXType, built by the effect builder, whose data file names its type, pictures that are
// sprites of the catalog, and the parts the code drives (the icon system of buff and chance
// icons, the wavy line of the heal beam).
#include "tools/content-check/Content.h"
#include "tools/content-check/ViolationList.h"

class EffectRules {
 public:
  static void Check(const Content& content, ViolationList& out);
};
