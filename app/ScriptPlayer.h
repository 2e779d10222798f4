#pragma once
// Replays pointer input from a text file, for demos and checks:
//   # comment
//   <frame> down|move|up|click <x> <y>     (design coordinates, origin at the centre, y up)
//   <frame> wheel <x> <y> <notches>
// Each line runs at the start of the frame with that number (counted from 0 when the script
// starts). Lines may come in any order; lines of the same frame keep their order.
#include <string>
#include <vector>

#include "platform/math/Vec.h"

class ScriptPlayer {
 public:
  struct Step {
    int frame = 0;
    std::string action;
    wf::Vec2 position;
    float notches = 0.0f;
  };

  // False, with a message naming the line, when the text cannot be read.
  bool Parse(const std::string& text, std::string& error);
  bool LoadFile(const std::string& path, std::string& error);
  // Injects the steps of this frame into the event system.
  void RunFrame(int frame);
  const std::vector<Step>& Steps() const { return steps; }
  int LastFrame() const { return steps.empty() ? -1 : steps.back().frame; }

 private:
  std::vector<Step> steps;
  size_t next = 0;
};
