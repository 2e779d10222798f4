/*
 * Turns one line of typed text into a change on the board: the first underscore-separated part
 * picks the command and the rest are its numbers. Every number is parsed before anything changes,
 * so a malformed one ends the call with the board untouched and no message. A line without a
 * separator, a card id out of range and a missing main character each show a reminder. A command
 * word that matches neither branch does nothing.
 */
#include "board/DeveloperConsole.h"

#include <charconv>
#include <string>
#include <vector>

#include "board/CardBase.h"
#include "board/MainGame.h"
#include "core/CardType.h"
#include "core/CharacterData.h"
#include "core/GameManager.h"
#include "platform/services/Settings.h"
#include "presentation/UIManager.h"

namespace {

// The whole text as an int or a float; anything else (blank, trailing characters) does not parse.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && ptr == end;
}

// Empty parts are kept: "affix_3_" splits into "affix", "3" and "", and the empty last part then
// fails to parse. The parts are views into the text and are valid only as long as it is.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

}  // namespace

bool DeveloperConsole::InDevelopmentMode() { return wf::Settings::GetBool(wf::Settings::kDevelopmentMode, false); }

void DeveloperConsole::CreateCardByCode(std::string_view code) {
  if (code.empty()) return;
  const std::vector<std::string_view> parts = Split(code, '_');
  if (parts.size() < 2) {
    UIManager::Remind("无效的调试码");
    return;
  }
  if (parts[0] == "card") {
    int id = 0;
    if (!ParseNumber(parts[1], id)) return;
    // The id is an index into the configured cards, so it is checked before the card is made.
    if (id < 0 || static_cast<std::size_t>(id) >= GameManager::Config().cards.size()) {
      UIManager::Remind("超出索引");
      return;
    }
    board.CreateNewCardById(id, {0.0f, 0.0f, 0.0f}, true, 0);
    return;
  }
  if (parts[0] == "affix") {
    const std::vector<CardBase*> mains = board.FindCardByFunc([](const CardData& data) {
      const auto* character = dynamic_cast<const CharacterData*>(&data);
      return data.type == static_cast<int>(CardType::Player) && character != nullptr && character->isMain;
    });
    if (mains.empty()) {
      UIManager::Remind("找不到主角");
      return;
    }
    int id = 0;
    if (!ParseNumber(parts[1], id)) return;
    std::vector<float> values;
    // "affix_7_0.5_2" gives id 7 with the values 0.5 and 2; "affix_7" gives no values.
    for (std::size_t i = 2; i < parts.size(); ++i) {
      float value = 0.0f;
      if (!ParseNumber(parts[i], value)) return;
      values.push_back(value);
    }
    if (CharacterData* character = mains.front()->GetCharacterData()) character->buffs.emplace_back(id, values);
    if (GameManager::instance != nullptr) UIManager::Remind(GameManager::instance->GetAffixDes(id, values));
  }
}
