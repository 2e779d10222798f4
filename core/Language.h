#pragma once
// One language pack: its id and own name, then the string tables that every visible text is
// looked up in by index. Each field is also a key of the pack's JSON object; a key the pack
// leaves out keeps an empty table. An index past the end of a table is a data error: look up
// with at(), so the lookup fails instead of reading past the table.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Json.h"

class Language {
 public:
  using Table = std::vector<std::string>;

  int id = 0;
  std::string name;
  Table remind;
  Table common;
  Table warning;
  Table gameSetting;
  Table gameMenu;
  Table gameMaker;
  Table gameEnding;
  Table gameOver;
  Table cards;
  Table difficultyDes;
  Table difficulty;
  Table gameRank;
  Table affixInfo;
  Table charDetail;
  Table buffName;
  Table buffDes;
  Table skillLogic;
  Table property;
  Table skillDes;
  Table dmgType;
  Table targetType;
  Table tutorialChat;
  Table chance;
  Table condition;
  Table callback;
  Table stat;
  Table targetGuide;
  Table cardGuide;
  Table param;
  Table fetter;
  Table passiveSkill;
  Table cardDescription;
  Table quest;
  Table cardType;
  Table createCharacter;
  Table nameChange;
  Table rewardCode;

  // table[index], or an empty text for an index the table lacks: for texts where a short pack
  // shows a blank rather than stopping the screen.
  static const std::string& Entry(const Table& table, int index);

  // The pack read from its JSON text; nothing when the text is not a JSON object of this shape
  // (the reason goes to error).
  static std::optional<Language> FromJsonText(std::string_view text, std::string& error);

  WF_JSON_RECORD(Language, id, name, remind, common, warning, gameSetting, gameMenu, gameMaker, gameEnding,
                 gameOver, cards, difficultyDes, difficulty, gameRank, affixInfo, charDetail, buffName, buffDes,
                 skillLogic, property, skillDes, dmgType, targetType, tutorialChat, chance, condition, callback, stat,
                 targetGuide, cardGuide, param, fetter, passiveSkill, cardDescription, quest, cardType,
                 createCharacter, nameChange, rewardCode)
};
