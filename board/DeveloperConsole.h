#pragma once
// The developer console on the board, offered in development mode only (the setting
// developmentMode, which --dev turns on). "card_<id>" creates a card with the spawn flight;
// "affix_<id>_<value>..." gives the main character an affix and shows its description.
#include <string_view>

class MainGame;

class DeveloperConsole {
 public:
  explicit DeveloperConsole(MainGame& board) : board(board) {}

  static bool InDevelopmentMode();
  void CreateCardByCode(std::string_view code);

 private:
  MainGame& board;
};
