/*
 * Reads a language pack from JSON text, turning parse and shape errors into a message, and looks
 * up single texts by index.
 */
#include "core/Language.h"

const std::string& Language::Entry(const Table& table, int index) {
  // Static because a reference to it is returned and must outlive the call.
  static const std::string none;
  return index >= 0 && static_cast<std::size_t>(index) < table.size() ? table[static_cast<std::size_t>(index)] : none;
}

std::optional<Language> Language::FromJsonText(std::string_view text, std::string& error) {
  try {
    const wf::Json json = wf::Json::parse(text);
    if (!json.is_object()) {
      error = "the pack is not a JSON object";
      return std::nullopt;
    }
    return json.get<Language>();
  } catch (const nlohmann::json::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}
