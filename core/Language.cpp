#include "core/Language.h"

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
