/*
 * Reads pointer steps from text, orders them by frame and feeds them to the event system as frames
 * go by. Parse works on its own list and installs it only after the last line was understood, so a
 * failed parse leaves the earlier script in place. RunFrame moves the next index forward; a
 * successful Parse sets it back to the start.
 */
#include "app/ScriptPlayer.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/ui/EventSystem.h"

bool ScriptPlayer::Parse(const std::string& text, std::string& error) {
  std::vector<Step> parsed;
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(lines, line)) {
    ++lineNumber;
    // The carriage return is in the set so that an empty line ending in CR LF still counts as
    // blank.
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream fields(line);
    Step step;
    if (!(fields >> step.frame >> step.action >> step.position.x >> step.position.y) || step.frame < 0) {
      error = "script line " + std::to_string(lineNumber) + ": expected <frame> <action> <x> <y>";
      return false;
    }
    if (step.action == "wheel" && !(fields >> step.notches)) {
      error = "script line " + std::to_string(lineNumber) + ": wheel needs a number of notches";
      return false;
    }
    static const char* const kActions[] = {"down", "move", "up", "click", "wheel"};
    if (std::none_of(std::begin(kActions), std::end(kActions), [&](const char* a) { return step.action == a; })) {
      error = "script line " + std::to_string(lineNumber) + ": unknown action " + step.action;
      return false;
    }
    parsed.push_back(step);
  }
  // RunFrame and LastFrame rely on ascending frames. Stability keeps a "down" ahead of the "up"
  // written after it for the same frame.
  std::stable_sort(parsed.begin(), parsed.end(), [](const Step& a, const Step& b) { return a.frame < b.frame; });
  steps = std::move(parsed);
  next = 0;
  return true;
}

bool ScriptPlayer::LoadFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open script " + path;
    return false;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  return Parse(buffer.str(), error);
}

void ScriptPlayer::RunFrame(int frame) {
  wf::EventSystem& events = wf::EventSystem::Instance();
  // With <= a step whose frame has already passed still runs, instead of blocking the ones behind
  // it.
  while (next < steps.size() && steps[next].frame <= frame) {
    const Step& step = steps[next++];
    if (step.action == "down") {
      events.InjectPointerDown(step.position);
    } else if (step.action == "move") {
      events.InjectPointerMove(step.position);
    } else if (step.action == "up") {
      events.InjectPointerUp(step.position);
    } else if (step.action == "click") {
      events.InjectPointerDown(step.position);
      events.InjectPointerUp(step.position);
    } else if (step.action == "wheel") {
      events.InjectWheel(step.position, wf::Vec2(0.0f, step.notches));
    }
  }
}
