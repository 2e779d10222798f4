#pragma once
// Random (version 4) GUIDs as 32 lowercase hexadecimal digits, no hyphens or braces.
// They come from std::random_device, not the engine generator: a seeded or 32-bit-seeded
// sequence would let two players end up with the same id.
#include <string>

namespace wf {

class Guid {
 public:
  static std::string NewGuid();
};

}  // namespace wf
