// Sprites kept by key belong to one test's catalog and renderer; the next test may have others.
#include "presentation/SpriteAssets.h"
#include "tests/support/HeadlessTest.h"

namespace {

const bool registered = [] {
  wf::test::HeadlessTest::AddTearDownStep(&SpriteAssets::ClearCache);
  return true;
}();

}  // namespace
