#pragma once
// The board's quest line, filled in by the layer above (the quest chain lives with the online
// services). The board restarts it each time it opens a run.
class BoardQuestLine {
 public:
  virtual ~BoardQuestLine() = default;
  // Called once the run's cards are rebuilt and before the last battle's dead are forgotten.
  virtual void Init() = 0;
};
