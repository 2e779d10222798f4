#pragma once
// For tests of other things than the board's hints: records every hint the game can show as
// finished, so that no hint bubble pauses the board or catches the pointer. Call it before the
// scene is built (the hints read their record before the first frame).
namespace wf::test {

class FinishedHints {
 public:
  static void MarkAll();
};

}  // namespace wf::test
