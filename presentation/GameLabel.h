#pragma once
// Rich-text helpers shared by every screen.
#include <string>

#include "presentation/UrlLabel.h"

class GameLabel {
 public:
  // The inline icon tag of a UrlLabel: "<sprite name=\"1\">" for Crystal.
  static std::string ConvertUrlLabel(UrlLabel input);
};
