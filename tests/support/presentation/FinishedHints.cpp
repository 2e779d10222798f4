#include "tests/support/presentation/FinishedHints.h"

#include "core/PPKey.h"
#include "platform/storage/Prefs.h"

namespace wf::test {

// The hints have seven situations, ids 0 to 6; an id without one never shows.
void FinishedHints::MarkAll() { Prefs::SetString(PPKey::tutorialIds, R"({"tutorialIds":[0,1,2,3,4,5,6]})"); }

}  // namespace wf::test
