#pragma once
// Every effect type shown over ten places in three rounds, for the screenshots of the board and
// of a battle: twenty effects in place, ten to a round, then the flights from the first five
// places to the last five (a bolt falls on one of them). The places are world units; checks
// compare a frame with effects against the same frame without them.
#include <utility>
#include <vector>

#include "platform/math/Vec.h"

class EffectManager;

namespace wf {
class Texture;
}

namespace wf::test {

class EffectRounds {
 public:
  static constexpr int kRounds = 3;
  static constexpr int kPlaces = 10;
  // Frames from the start of a round to its picture.
  static constexpr int kFrames = 9;

  // Starts the round's effects; returns, per effect, the indices of the places it goes from
  // and to (the same place for an effect in place).
  static std::vector<std::pair<int, int>> Show(EffectManager& effects, int round, const std::vector<Vec3>& places);

  // Where an effect from one place to another is in the picture: an effect in place at its
  // place, a flight a quarter of its way (flights start slowly).
  static Vec2 InPicture(Vec2 from, Vec2 to);

  // The share of sampled pixels of a square (design units) that differ between two frames.
  static float Changed(const Texture& before, const Texture& after, Vec2 centre, float side);
};

}  // namespace wf::test
