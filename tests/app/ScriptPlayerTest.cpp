/*
 * Parses scripts given as text and checks the steps that come out, or the message naming the line
 * that stopped the parse.
 */
#include "app/ScriptPlayer.h"

#include <gtest/gtest.h>

TEST(ScriptPlayerTest, SortsStepsByFrameKeepingOrderWithinAFrame) {
  ScriptPlayer player;
  std::string error;
  // The frame 10 line comes first in the text and must end up last, while the two lines of frame 2
  // keep their order. The comment and the blank line give no step, which leaves four.
  ASSERT_TRUE(player.Parse("# a drag\n10 up 5 5\n2 down -100 50.5\n2 move -90 50\n\n4 wheel 0 0 -2\n", error)) << error;
  const auto& steps = player.Steps();
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps[0].action, "down");
  EXPECT_FLOAT_EQ(steps[0].position.y, 50.5f);
  EXPECT_EQ(steps[1].action, "move");
  EXPECT_EQ(steps[2].action, "wheel");
  EXPECT_FLOAT_EQ(steps[2].notches, -2.0f);
  EXPECT_EQ(player.LastFrame(), 10);
}

TEST(ScriptPlayerTest, NamesTheBadLine) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"1 down 0 0\n2 jump 0 0\n", "script line 2: unknown action jump"},
      {"1 down 0\n", "script line 1: expected <frame> <action> <x> <y>"},
      {"-1 down 0 0\n", "script line 1: expected <frame> <action> <x> <y>"},
      {"3 wheel 1 1\n", "script line 1: wheel needs a number of notches"},
  };
  // A new player for each case, so no steps carry over.
  for (const auto& c : cases) {
    ScriptPlayer player;
    std::string error;
    EXPECT_FALSE(player.Parse(c.text, error));
    EXPECT_EQ(error, c.error);
  }
}
