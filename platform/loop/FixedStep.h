#pragma once
// Turns measured frame times into a whole number of fixed steps, so that everything stepped
// by frame time (battles above all) advances by the same amounts in a window as in a headless
// run. Time not yet worth a step is carried over; after a stall, at most maxSteps are owed and
// the rest is dropped, so a slow machine runs the game slower instead of spiralling.
namespace wf {

class FixedStep {
 public:
  FixedStep(float step, int maxSteps);

  // Adds elapsed seconds (negative counts 0) and returns how many steps are due now.
  int Advance(double elapsed);
  float Step() const { return static_cast<float>(step); }

 private:
  double step;
  int maxSteps;
  double owed = 0.0;
};

}  // namespace wf
