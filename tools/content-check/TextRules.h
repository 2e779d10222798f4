#pragma once
// Placeholders and tokens of the language packs. Description templates (affixInfo by affix kind,
// skillLogic by skill logic) take one three-digit placeholder {abc} per value, b and c being the
// percent and plus marks, and build tokens such as property_{000} only from the slots that hold
// that kind of id. Tokens (key_number) in the expanded tables name a known key and an existing
// entry, and the recursive tables never expand into themselves. Texts formatted with arguments
// ({0}, {1}) use exactly the arguments their caller gives.
#include "tools/content-check/Content.h"
#include "tools/content-check/ViolationList.h"

class TextRules {
 public:
  static void Check(const Content& content, ViolationList& out);
};
