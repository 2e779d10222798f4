#include "tools/content-check/Checker.h"

#include "tools/content-check/AssetRules.h"
#include "tools/content-check/EffectRules.h"
#include "tools/content-check/LanguageRules.h"
#include "tools/content-check/LayoutRules.h"
#include "tools/content-check/RecipeRules.h"
#include "tools/content-check/ReferenceRules.h"
#include "tools/content-check/SchemaRules.h"
#include "tools/content-check/TextRules.h"

void Checker::Run(ViolationList& out) const {
  // The shape first: a record of the wrong shape explains the faults the later families find.
  SchemaRules::Check(content, out);
  if (content.config) {
    ReferenceRules::Check(*content.config, out);
    LayoutRules::Check(*content.config, out);
    RecipeRules::Check(*content.config, out);
  }
  LanguageRules::Check(content, out);
  TextRules::Check(content, out);
  AssetRules::Check(content, out);
  EffectRules::Check(content, out);
}
