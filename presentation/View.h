#pragma once
// The keys of the screen registry. Each screen template's PopUpView carries its key in viewName.

enum class View : int {
  GameMenu = 0,
  MainGame = 1,
  GameOver = 2,
  Warning = 3,
  CharDetail = 4,
  TutorialChat = 5,
  CardGuide = 6,
  DebugDetail = 7,
  CardDetail = 8,
  GameSetting = 9,
  CreateCharacter = 10,
  SelectCard = 11,
  SelectLanguage = 12,
  NameChange = 13,
  RewardCode = 14,
  RankBoard = 15,
  CardManual = 16,
};
