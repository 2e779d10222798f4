#pragma once
// Every key of the preferences store. "ADquest" is written where it is used, not here.
#include <string>

class PPKey {
 public:
  static inline const std::string gameLang = "gameLang";
  // Reserved: nothing reads or writes it.
  static inline const std::string playerData = "playerData";
  static inline const std::string musicVolume = "gameMusic";
  static inline const std::string SFXVolume = "gameSoundFX";
  static inline const std::string gameData = "gameData";
  static inline const std::string userName = "userName";
  static inline const std::string gamerID = "gamerID";
  static inline const std::string gameVersion = "gameVersion";
  static inline const std::string tutorialIds = "tutorialIds";
  static inline const std::string adTime = "adTime";
  // Reserved: nothing reads or writes it.
  static inline const std::string fastMode = "fastMode";
  static inline const std::string cardScale = "cardScale";
};
