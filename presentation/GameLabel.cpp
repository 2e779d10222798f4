#include "presentation/GameLabel.h"

std::string GameLabel::ConvertUrlLabel(UrlLabel input) {
  std::string tag = "<sprite name=\"?\">";
  const std::string number = std::to_string(static_cast<int>(input));
  for (std::size_t at = tag.find('?'); at != std::string::npos; at = tag.find('?', at + number.size())) {
    tag.replace(at, 1, number);
  }
  return tag;
}
