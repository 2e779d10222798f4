#pragma once
// The frame loop. Headless tests call StepFrame(dt) with a fixed step; the game calls Run(), which
// steps frames at the target frame rate until Quit(). Everything runs on the main thread.
//
// One frame (StepFrame), in this order:
//   input stage -> posted callbacks -> frame hooks -> Start of new components -> Update of every
//   active component in creation order -> due routines -> tweens -> deferred destruction -> render stage
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/event/Event.h"

namespace wf {

class Scene;

class Engine {
 public:
  using FrameHookId = std::uint64_t;

  static Engine& Instance();

  // Runs one frame of unscaled length dt seconds (negative is taken as 0).
  void StepFrame(float dt);
  // Steps frames of a fixed 1 / target frame rate, as many as the measured time calls for (at
  // most kMaxCatchUp after a stall), and sleeps to hold the target frame rate, until Quit() is
  // called. Returns after the frame in which Quit was called.
  void Run();
  static constexpr int kMaxCatchUp = 4;
  void Quit() { quitRequested = true; }
  bool IsQuitRequested() const { return quitRequested; }
  // The player asked the program to end (the window's close button, the desktop's quit
  // shortcut): onQuitRequested runs first, so the game can keep what must outlive it, then Quit.
  void RequestQuit();
  Event<> onQuitRequested;
  // 60 by default.
  void SetTargetFrameRate(int framesPerSecond);
  int GetTargetFrameRate() const { return targetFrameRate; }

  // First thing in each frame (event polling and pointer dispatch).
  void SetInputStage(std::function<void()> stage) { inputStage = std::move(stage); }
  // Last thing in each frame (drawing and presenting).
  void SetRenderStage(std::function<void()> stage) { renderStage = std::move(stage); }

  // Runs the callback once at the start of the next frame's update phase, in posting order. A
  // callback posted while posted callbacks run waits for the frame after.
  void Post(std::function<void()> callback);
  // Called every frame after the posted callbacks and before Start and Update, in the order added.
  // A hook added during a frame first runs in the next; one removed during a frame does not run
  // again, not even later in the same frame.
  FrameHookId AddFrameHook(std::function<void()> hook);
  void RemoveFrameHook(FrameHookId id);

  Scene& GetScene();

  // Back to a fresh engine for the next test: kills every tween, destroys every object (with their
  // OnDisable / OnDestroy), stops every routine, forgets the templates, drops stages, posted
  // callbacks and hooks, resets Time and the frame rate. The game calls it at exit to run the
  // objects' OnDestroy; nothing is destroyed at static destruction.
  void Reset();

 private:
  Engine();
  ~Engine();

  struct Hook {
    FrameHookId id;
    std::function<void()> callback;
  };

  void RunPosted();
  void RunHooks();

  std::function<void()> inputStage;
  std::function<void()> renderStage;
  std::vector<std::function<void()>> posted;
  std::vector<Hook> hooks;
  FrameHookId nextHookId = 1;
  int targetFrameRate = 60;
  bool quitRequested = false;
};

}  // namespace wf
