/*
 * Starts a fixed set of effects for a round and measures how much of the picture they change. Show
 * returns one pair of place indices per effect; InPicture turns the two positions, once in design
 * units, into the point where the effect should be seen, and Changed samples a square around that
 * point in two frames. Nothing is kept between calls, so the caller draws and holds both frames.
 */
#include "tests/support/presentation/EffectRounds.h"

#include <cmath>
#include <stdexcept>

#include "core/IconPath.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "presentation/EffectManager.h"
#include "presentation/VFXType.h"

namespace wf::test {

std::vector<std::pair<int, int>> EffectRounds::Show(EffectManager& effects, int round, const std::vector<Vec3>& places) {
  if (places.size() != static_cast<std::size_t>(kPlaces)) throw std::invalid_argument("ten places are needed");
  using V = VFXType;
  const std::vector<std::vector<V>> inPlace = {
      {V::Hit, V::WhiteSmoke, V::Soul, V::Buff, V::DeBuff, V::Slash, V::Healing, V::LightPoint, V::CloseHit, V::Smash},
      {V::Ripped, V::Ring, V::Angry, V::BlackSmoke, V::Resurrection, V::PoisonSmoke, V::Eruption, V::Burn, V::AddBuff,
       V::Chance}};
  std::vector<std::pair<int, int>> shown;
  if (round < static_cast<int>(inPlace.size())) {
    const std::vector<V>& types = inPlace[static_cast<std::size_t>(round)];
    for (int i = 0; i < kPlaces; ++i) {
      const Vec3 at = places[static_cast<std::size_t>(i)];
      // AddBuff and Chance take an icon, so each has its own call; the other types need just a
      // type and a place.
      switch (types[static_cast<std::size_t>(i)]) {
        case V::AddBuff: effects.CreateBuffVFX(at, 1, IconPath::buffIcon, false); break;
        case V::Chance: effects.CreateChanceVFX(at, 0, IconPath::chance); break;
        default: effects.CreateVFX(types[static_cast<std::size_t>(i)], at); break;
      }
      shown.emplace_back(i, i);
    }
    return shown;
  }
  const std::vector<V> flights = {V::Bullet,     V::FireBall,  V::Stone, V::HolyBullet,    V::DrakBall, V::PoisonBall,
                                  V::EnergyBall, V::WindBlade, V::Line,  V::BallLightning, V::Thunder};
  const int half = kPlaces / 2;
  for (std::size_t i = 0; i < flights.size(); ++i) {
    // Sources cycle through places 0 to 4 and targets through 5 to 9, shifted by one: flight 0
    // goes 0 to 6, flight 4 goes 4 to 5. Thunder, at index 10, has no source and is recorded as 6
    // to 6.
    const int from = static_cast<int>(i) % half;
    const int to = half + (static_cast<int>(i) + 1) % half;
    const Vec3 end = places[static_cast<std::size_t>(to)];
    if (flights[i] == V::Thunder) {
      effects.CreateThunder(end);
      shown.emplace_back(to, to);
    } else {
      effects.CreateVFX(flights[i], places[static_cast<std::size_t>(from)], end);
      shown.emplace_back(from, to);
    }
  }
  return shown;
}

Vec2 EffectRounds::InPicture(Vec2 from, Vec2 to) { return from + (to - from) * 0.25f; }

float EffectRounds::Changed(const Texture& before, const Texture& after, Vec2 centre, float side) {
  int changed = 0;
  int total = 0;
  // Samples lie 5 units apart and leave out the far edge, so a side of 40 gives 8 x 8 = 64. The
  // side must be positive, or the share divides by zero.
  for (float y = -side / 2; y < side / 2; y += 5.0f) {
    for (float x = -side / 2; x < side / 2; x += 5.0f) {
      const Vec2 p = Renderer::DesignToFrame(centre + Vec2{x, y});
      const Color a = before.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
      const Color b = after.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
      // The three channel differences are summed: 0.03 in each makes 0.09 and counts, 0.02 in each
      // makes 0.06 and does not. Alpha is ignored.
      changed += std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) > 0.08f ? 1 : 0;
      ++total;
    }
  }
  return static_cast<float>(changed) / static_cast<float>(total);
}

}  // namespace wf::test
