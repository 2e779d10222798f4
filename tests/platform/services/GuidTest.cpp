/*
 * Checks the layout of generated identifiers and their independence from the seeded engine
 * generator.
 */
#include "platform/services/Guid.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/services/Random.h"

namespace {

TEST(Guid, Is32LowercaseHexDigitsWithVersion4Layout) {
  for (int i = 0; i < 200; ++i) {
    const std::string id = wf::Guid::NewGuid();
    ASSERT_EQ(id.size(), 32u) << id;
    for (char c : id) ASSERT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << id;
    EXPECT_EQ(id[12], '4') << id;
    // The variant digit has binary form 10xx, hence 8, 9, a or b.
    EXPECT_NE(std::string("89ab").find(id[16]), std::string::npos) << id;
  }
}

TEST(Guid, DoesNotRepeatEvenWhenTheEngineGeneratorIsReseeded) {
  std::set<std::string> seen;
  for (int i = 0; i < 2000; ++i) {
    // If identifiers were drawn from this generator, the second would already repeat the first.
    wf::Random::Seed(1);
    EXPECT_TRUE(seen.insert(wf::Guid::NewGuid()).second);
  }
}

}  // namespace
