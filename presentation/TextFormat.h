#pragma once
// Numbered placeholders: every "{0}", "{1}", ... takes the argument of that index. A placeholder
// past the arguments stays as it is, and text an argument brings in is not searched again.
#include <string>
#include <string_view>
#include <vector>

class TextFormat {
 public:
  static std::string Format(std::string_view pattern, const std::vector<std::string>& args);
};
