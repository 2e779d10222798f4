#pragma once
// The board as the pop-up framework sees it: an open pop-up stops the board's clock unless a
// battle is showing. The board sits above this layer, so it installs the look-up of the open
// board here when it is created.
class PausableBoard {
 public:
  using Find = PausableBoard* (*)();

  // The open board, or nullptr; nothing is installed while no board was ever made.
  static inline Find current = nullptr;
  static PausableBoard* Current() { return current != nullptr ? current() : nullptr; }

  virtual ~PausableBoard() = default;
  // Whether a battle is running on the board (it keeps the clock then).
  virtual bool ShowsBattle() const = 0;
  virtual void SetIsPaused(bool value) = 0;
};
