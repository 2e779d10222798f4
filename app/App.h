#pragma once
// The program: sets up the data folder, the log, settings and preferences, opens the renderer,
// sound and input, builds the first scene and runs the frame loop.
#include <string>

#include "app/CommandLine.h"
#include "app/ScriptPlayer.h"

class App {
 public:
  explicit App(CommandLine options);
  // The process exit code.
  int Run();

 private:
  bool SetUpFolders();
  bool OpenRenderer();
  void BuildScene();
  // Until the last frame, a quit, or a failure to start.
  void RunFrames();
  void OnFrame();
  void Finish();

  CommandLine options;
  ScriptPlayer script;
  int frame = 0;
};
