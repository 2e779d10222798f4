#include "platform/storage/JsonReadError.h"

#include <utility>

namespace wf {
namespace {

// Outside the JSON library's own error ids (1xx to 5xx).
constexpr int kReadErrorId = 601;

std::string Describe(const std::string& record, const std::string& field, const std::string& problem) {
  std::string text = record;
  if (!field.empty()) text += "." + field;
  return text + ": " + problem;
}

}  // namespace

JsonReadError::JsonReadError(std::string record, std::string field, std::string problem)
    : exception(kReadErrorId, Describe(record, field, problem).c_str()),
      record_(std::move(record)),
      field_(std::move(field)),
      problem_(std::move(problem)) {}

}  // namespace wf
