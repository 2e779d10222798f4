#pragma once
// One effect template as the catalog ships it: an asset carrying the label "VFX" whose builder
// makes the effect's root and whose data file (assets/vfx/*.json) describes its look: the
// ParticleCallBack's type, particle systems, sprites, a wavy line, a circular pull. Lengths,
// sizes and speeds of particles and sprites are design units (pixels of the 1920 x 1080 screen);
// the wavy line's fields and the pull's are world units, as WavyLine and CircularMotion use them.
//
//   {
//     "particleCallBack": { "vfxType": 3 },
//     "systems": [ { "name": "Puff", "duration": 0.5, "loop": false, "lifetime": [0.5, 0.9],
//                    "speed": [40, 120], "size": [50, 90], "rotation": [0, 360],
//                    "angularVelocity": [-60, 60], "gravity": 0, "maxParticles": 40,
//                    "rate": 0, "bursts": [{ "time": 0, "count": 14 }], "shape": "circle",
//                    "radius": 20, "angle": 25, "sizeOverLife": [0.6, 1.4],
//                    "color": "#FFFFFF", "colorOverLife": ["#FFFFFFE0", "#FFFFFF00"],
//                    "texture": "VFX/Smoke.png", "blend": "alpha", "offset": [0, 0], "turn": 0 } ],
//     "sprites": [ { "texture": "VFX/Crescent.png", "size": [160, 80], "color": "#B8F1FF",
//                    "blend": "additive", "offset": [0, 0], "turn": 0 } ],
//     "line": { "points": 50, "amplitude": 0.5, "frequency": 1, "speed": 1, "curveHeight": 3,
//               "curvePos": 0.382, "lineWidth": 0.12, "startColor": "#...", "endColor": "#..." },
//     "circularMotion": { "moveSpeed": 5, "arrivalDistance": 0.1, "target": [0, 0, 0] },
//     "particleRenderer": "Icon"
//   }
//
// Every field but "particleCallBack" may be left out; a template without it carries no
// ParticleCallBack. "particleRenderer" names the system whose particles show a picture (buff and
// chance icons). Textures are sprite keys, read once when the template is read.
#include <memory>
#include <optional>
#include <string>

#include "platform/assets/TemplateAsset.h"
#include "presentation/VFXType.h"

namespace wf {
class GameObject;
}

class EffectTemplate {
 public:
  // The builder key of every effect's root.
  static constexpr const char* kBuilderKey = "VFX/Effect";

  // Registers the root builder with the template registry (once at start-up).
  static void Register();

  // The template of a loaded asset; nullopt, with the reason in error, when its data is not an
  // effect description (unreadable JSON, a field of the wrong type or out of range).
  static std::optional<EffectTemplate> Read(const wf::TemplateAsset& asset, std::string& error);

  const std::string& Key() const { return asset.key; }
  // The type named by its ParticleCallBack; nullopt when it carries none.
  std::optional<VFXType> CallBackType() const;

  // A fresh effect object under parent, inactive parents leaving it asleep until shown; nullptr
  // when the builder is gone.
  wf::GameObject* Build(wf::GameObject* parent) const;

  struct Settings;

 private:
  wf::TemplateAsset asset;
  std::shared_ptr<const Settings> settings;
};
