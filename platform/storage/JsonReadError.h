#pragma once
// A field of outside data that could not be read: a wrong type or a value outside the field's
// range. It is a Json::exception, so code that already catches the JSON library's errors for a
// document also catches it. what() reads "Record.field: problem", with nested fields as a path
// ("MainGameData.charDatas[2].hpRate: ...").
#include <string>

#include <nlohmann/json.hpp>

namespace wf {

class JsonReadError : public nlohmann::ordered_json::exception {
 public:
  JsonReadError(std::string record, std::string field, std::string problem);

  const std::string& record() const { return record_; }
  // Empty when the record itself is wrong (not an object).
  const std::string& field() const { return field_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string record_;
  std::string field_;
  std::string problem_;
};

}  // namespace wf
