#pragma once
// The board's game clock: the time of day (0 to oneDayLength seconds), night after
// kNightStart of the day, the day index, pause and the speed (timescale presses). Its frame
// step advances the time by the frame time times the speed while running, raises the board's
// OnTimeUpdated and, at the day's end, saves the run, raises DayEnded and turns the day.
//
// The flags show on the board: the pause button's picture, the sun or moon with the night tint
// and its sound, and the day label.
#include "platform/event/Event.h"

class MainGame;

class BoardClock {
 public:
  // Raised at the day's end right after the run is saved, while the time of day is still at or
  // past the day's length and the day index is the ending day's: the day's enemy wave starts here.
  wf::Event<> DayEnded;

  explicit BoardClock(MainGame& board) : board(board) {}

  bool IsPaused() const { return _isPaused; }
  void SetIsPaused(bool value);
  float GetGameTime() const { return _gameTime; }
  void SetGameTime(float value);
  bool IsNight() const { return _isNight; }
  void SetIsNight(bool value);
  int Day() const { return _day; }
  void SetDay(int value);
  // The day label from the current language pack.
  void DrawDay();
  // The speed button: the next of speeds 1, 2, 3, shown as "x{speed}".
  void SetTimeScale();
  // (timescale mod 3) + 1.
  int Speed() const;

  void Update();

 private:
  bool NightAt(float time) const;

  MainGame& board;
  bool _isPaused = false;
  float _gameTime = 0.0f;
  bool _isNight = false;
  int _day = 0;
};
