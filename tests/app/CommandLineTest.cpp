/*
 * Parses argument lists in memory and checks the resulting options, or the one message that a bad
 * list leaves in error. The messages are compared in full, so a change of wording in the parser
 * has to be made here too.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

TEST(CommandLineTest, ReadsEveryOption) {
  const CommandLine cl = CommandLine::Parse({"--data-dir", "/tmp/wf", "--headless", "--frames", "30",
                                             "--screenshot", "out.png", "--paint-every-frame", "--script", "s.txt",
                                             "--seed", "4294967295", "--gallery", "--dev"});
  EXPECT_TRUE(cl.error.empty()) << cl.error;
  EXPECT_EQ(cl.dataDir, "/tmp/wf");
  EXPECT_TRUE(cl.headless);
  EXPECT_EQ(cl.frames, 30);
  EXPECT_EQ(cl.screenshotPath, "out.png");
  EXPECT_TRUE(cl.paintEveryFrame);
  EXPECT_EQ(cl.scriptPath, "s.txt");
  // 2^32 - 1 is the largest seed accepted; the test below shows that 4294967296 is refused.
  EXPECT_EQ(cl.seed, 4294967295u);
  EXPECT_TRUE(cl.gallery);
  EXPECT_TRUE(cl.dev);
  EXPECT_FALSE(CommandLine::Parse({}).seed) << "a player's run is seeded from the clock";
}

TEST(CommandLineTest, RejectsBadArguments) {
  // A value that is missing and one that is empty give the same message. Numbers must match to
  // their end, so 12ab is refused and not read as 12.
  const struct {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "ten"}, "--frames needs a whole number, not ten"},
      {{"--frames", "-3"}, "--frames needs a whole number, not -3"},
      {{"--data-dir", ""}, "--data-dir needs a value"},
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295, not -1"},
      {{"--seed", "4294967296"}, "--seed needs a whole number from 0 to 4294967295, not 4294967296"},
      {{"--seed", "12ab"}, "--seed needs a whole number from 0 to 4294967295, not 12ab"},
      {{"--fullscreen"}, "unknown option --fullscreen"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CommandLine::Parse(c.args).error, c.error);
  }
}
