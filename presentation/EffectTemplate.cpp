/*
 * Turns an effect's JSON description into checked settings once, then builds game objects from
 * them as often as needed. Read parses the data into plain look structs; the first bad field
 * throws through Fail, and Read turns that into an error text and nullopt. Build copies the values
 * onto components without checking them again, so a new field needs its limits in the Read
 * helpers. Register has to run before Build, because the root comes from the builder it registers.
 * Copies of a template share one constant Settings object.
 */
#include "presentation/EffectTemplate.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/render/BlendMode.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/scene/Transform.h"
#include "presentation/CircularMotion.h"
#include "presentation/ParticleCallBack.h"
#include "presentation/SpriteAssets.h"
#include "presentation/WavyLine.h"

namespace {

using Json = nlohmann::json;

// Values of one particle system before any component exists. The initialisers are the template's
// defaults: the Read helpers leave a field alone when its key is absent, so a change here changes
// the look of templates that omit the key.
struct SystemLook {
  std::string name = "Particles";
  float duration = 1.0f;
  bool loop = false;
  wf::FloatRange lifetime{1.0f};
  wf::FloatRange speed{0.0f};
  wf::FloatRange size{40.0f};
  wf::FloatRange rotation{0.0f};
  wf::FloatRange angularVelocity{0.0f};
  float gravity = 0.0f;
  int maxParticles = 100;
  float rate = 0.0f;
  std::vector<wf::ParticleBurst> bursts;
  wf::ParticleShape shape = wf::ParticleShape::Circle;
  float radius = 0.0f;
  float angle = 25.0f;
  float sizeStart = 1.0f;
  float sizeEnd = 1.0f;
  wf::Color color = wf::Color::White();
  wf::Color colorStart = wf::Color::White();
  wf::Color colorEnd = wf::Color::White();
  std::shared_ptr<wf::Texture> texture;
  wf::BlendMode blend = wf::BlendMode::Alpha;
  wf::Vec2 offset;
  float turn = 0.0f;
};

// ReadSprite fails without a texture, so sprite is set in each look that reaches Build, which uses
// it without a null check.
struct SpriteLook {
  std::shared_ptr<wf::Sprite> sprite;
  wf::Vec2 size{100.0f, 100.0f};
  wf::Color color = wf::Color::White();
  wf::BlendMode blend = wf::BlendMode::Alpha;
  wf::Vec2 offset;
  float turn = 0.0f;
};

struct LineLook {
  int points = 50;
  float amplitude = 0.5f;
  float frequency = 1.0f;
  float speed = 1.0f;
  float curveHeight = 3.0f;
  float curvePos = 0.382f;
  float lineWidth = 0.1f;
  wf::Color startColor = wf::Color::White();
  wf::Color endColor = wf::Color::White();
  wf::BlendMode blend = wf::BlendMode::Alpha;
};

struct PullLook {
  float moveSpeed = 5.0f;
  float arrivalDistance = 0.1f;
  wf::Vec3 target;
};

// The field path leads the message, for example systems[0].bursts[1].count, and Read puts the
// asset key in front of it. Because this never returns, callers can use the value right after
// their check.
[[noreturn]] void Fail(const std::string& field, const std::string& why) {
  throw std::invalid_argument(field + ": " + why);
}

// Null means that the key is absent and the default stays. A key that holds a JSON null is found,
// so it reaches the caller's type check and fails there.
const Json* Field(const Json& object, const char* name) {
  const auto found = object.find(name);
  return found == object.end() ? nullptr : &*found;
}

float Number(const Json& value, const std::string& field, float lo, float hi) {
  if (!value.is_number()) Fail(field, "not a number");
  const double number = value.get<double>();
  // Compared as a double before narrowing, so a value too large for a float is refused and not
  // converted.
  if (!std::isfinite(number) || number < lo || number > hi) {
    Fail(field, "out of range [" + std::to_string(lo) + ", " + std::to_string(hi) + "]");
  }
  return static_cast<float>(number);
}

void ReadNumber(const Json& object, const char* name, const std::string& where, float& out, float lo, float hi) {
  if (const Json* value = Field(object, name)) out = Number(*value, where + "." + name, lo, hi);
}

void ReadInt(const Json& object, const char* name, const std::string& where, int& out, int lo, int hi) {
  const Json* value = Field(object, name);
  if (value == nullptr) return;
  // The parser stores 14.0 as a floating-point number, so it is refused here; the template has to
  // say 14.
  if (!value->is_number_integer()) Fail(where + "." + name, "not an integer");
  // Read in the wider type so that a number beyond the range of int is compared as it is, before
  // the cast.
  const long long number = value->get<long long>();
  if (number < lo || number > hi) Fail(where + "." + name, "out of range");
  out = static_cast<int>(number);
}

void ReadBool(const Json& object, const char* name, const std::string& where, bool& out) {
  const Json* value = Field(object, name);
  if (value == nullptr) return;
  if (!value->is_boolean()) Fail(where + "." + name, "not true or false");
  out = value->get<bool>();
}

// A constant or [min, max].
void ReadRange(const Json& object, const char* name, const std::string& where, wf::FloatRange& out, float lo,
               float hi) {
  const Json* value = Field(object, name);
  if (value == nullptr) return;
  const std::string field = where + "." + name;
  // Both ends have to keep the same limits. A single number such as 40 takes the other branch and
  // makes a constant range.
  if (value->is_array()) {
    if (value->size() != 2) Fail(field, "not [min, max]");
    out = {Number((*value)[0], field, lo, hi), Number((*value)[1], field, lo, hi)};
  } else {
    out = wf::FloatRange(Number(*value, field, lo, hi));
  }
}

void ReadPair(const Json& object, const char* name, const std::string& where, float& a, float& b, float lo,
              float hi) {
  const Json* value = Field(object, name);
  if (value == nullptr) return;
  const std::string field = where + "." + name;
  if (!value->is_array() || value->size() != 2) Fail(field, "not a pair");
  a = Number((*value)[0], field, lo, hi);
  b = Number((*value)[1], field, lo, hi);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
wf::Color ColorOf(const Json& value, const std::string& field) {
  if (!value.is_string()) Fail(field, "not a colour");
  const std::string text = value.get<std::string>();
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') Fail(field, "not #RRGGBB or #RRGGBBAA");
  // Alpha starts at 1, so the six-digit form is opaque. In "#FFFFFFE0" the last pair gives 14 * 16
  // + 0 = 224, and 224 / 255 is about 0.88. The length check above keeps text[i + 1] inside the
  // string and c below 4.
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
    const int hi = HexDigit(text[i]);
    const int lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) Fail(field, "not hexadecimal");
    channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

void ReadColor(const Json& object, const char* name, const std::string& where, wf::Color& out) {
  if (const Json* value = Field(object, name)) out = ColorOf(*value, where + "." + name);
}

void ReadBlend(const Json& object, const std::string& where, wf::BlendMode& out) {
  const Json* value = Field(object, "blend");
  if (value == nullptr) return;
  const std::string text = value->is_string() ? value->get<std::string>() : std::string();
  if (text == "alpha") {
    out = wf::BlendMode::Alpha;
  } else if (text == "additive") {
    out = wf::BlendMode::Additive;
  } else if (text == "multiply") {
    out = wf::BlendMode::Multiply;
  } else {
    // A value that is not a string matches none of the names and ends here too. The names are
    // case-sensitive.
    Fail(where + ".blend", "not alpha, additive or multiply");
  }
}

void ReadOffset(const Json& object, const std::string& where, wf::Vec2& out) {
  float x = out.x;
  float y = out.y;
  ReadPair(object, "offset", where, x, y, -4000.0f, 4000.0f);
  out = {x, y};
}

// A particle system may go without a texture and gets null, a sprite may not. A key that is given
// but yields no sprite fails in both cases, so a misspelt name shows up when the template is read
// and not when the effect is played.
std::shared_ptr<wf::Sprite> SpriteOf(const Json& object, const std::string& where, bool required) {
  const Json* value = Field(object, "texture");
  if (value == nullptr) {
    if (required) Fail(where + ".texture", "missing");
    return nullptr;
  }
  if (!value->is_string()) Fail(where + ".texture", "not a sprite key");
  std::shared_ptr<wf::Sprite> sprite = SpriteAssets::LoadNow(value->get<std::string>());
  if (sprite == nullptr) Fail(where + ".texture", "no sprite " + value->get<std::string>());
  return sprite;
}

// Common limit for lengths, speeds and gravity. Fields with a direction use it with both signs,
// while sizes and radii start at 0.
constexpr float kBig = 100000.0f;

SystemLook ReadSystem(const Json& object, const std::string& where) {
  if (!object.is_object()) Fail(where, "not an object");
  SystemLook look;
  if (const Json* name = Field(object, "name")) {
    if (!name->is_string()) Fail(where + ".name", "not a string");
    look.name = name->get<std::string>();
  }
  // The lower limit above zero keeps a zero duration away from the particle system; lifetime has
  // the same floor.
  ReadNumber(object, "duration", where, look.duration, 0.001f, 60.0f);
  ReadBool(object, "loop", where, look.loop);
  ReadRange(object, "lifetime", where, look.lifetime, 0.001f, 60.0f);
  ReadRange(object, "speed", where, look.speed, -kBig, kBig);
  ReadRange(object, "size", where, look.size, 0.0f, kBig);
  ReadRange(object, "rotation", where, look.rotation, -3600.0f, 3600.0f);
  ReadRange(object, "angularVelocity", where, look.angularVelocity, -36000.0f, 36000.0f);
  ReadNumber(object, "gravity", where, look.gravity, -kBig, kBig);
  ReadInt(object, "maxParticles", where, look.maxParticles, 1, 10000);
  ReadNumber(object, "rate", where, look.rate, 0.0f, 10000.0f);
  if (const Json* bursts = Field(object, "bursts")) {
    if (!bursts->is_array()) Fail(where + ".bursts", "not a list");
    for (std::size_t i = 0; i < bursts->size(); ++i) {
      const Json& entry = (*bursts)[i];
      const std::string at = where + ".bursts[" + std::to_string(i) + "]";
      if (!entry.is_object()) Fail(at, "not an object");
      wf::ParticleBurst burst;
      // An entry without a count emits one particle, while an explicit 0 is accepted and kept.
      burst.count = 1;
      ReadNumber(entry, "time", at, burst.time, 0.0f, 60.0f);
      ReadInt(entry, "count", at, burst.count, 0, 10000);
      ReadInt(entry, "cycles", at, burst.cycles, 1, 1000);
      ReadNumber(entry, "interval", at, burst.interval, 0.0f, 60.0f);
      look.bursts.push_back(burst);
    }
  }
  if (const Json* shape = Field(object, "shape")) {
    const std::string text = shape->is_string() ? shape->get<std::string>() : std::string();
    if (text == "circle") {
      look.shape = wf::ParticleShape::Circle;
    } else if (text == "cone") {
      look.shape = wf::ParticleShape::Cone;
    } else {
      Fail(where + ".shape", "not circle or cone");
    }
  }
  ReadNumber(object, "radius", where, look.radius, 0.0f, kBig);
  ReadNumber(object, "angle", where, look.angle, 0.0f, 180.0f);
  ReadPair(object, "sizeOverLife", where, look.sizeStart, look.sizeEnd, 0.0f, 100.0f);
  ReadColor(object, "color", where, look.color);
  if (const Json* colors = Field(object, "colorOverLife")) {
    if (!colors->is_array() || colors->size() != 2) Fail(where + ".colorOverLife", "not a pair of colours");
    look.colorStart = ColorOf((*colors)[0], where + ".colorOverLife");
    look.colorEnd = ColorOf((*colors)[1], where + ".colorOverLife");
  }
  // The particle system takes a texture and not a sprite, so nothing else the sprite holds, such
  // as its size, is passed on.
  if (std::shared_ptr<wf::Sprite> sprite = SpriteOf(object, where, false)) look.texture = sprite->GetTexture();
  ReadBlend(object, where, look.blend);
  ReadOffset(object, where, look.offset);
  ReadNumber(object, "turn", where, look.turn, -360.0f, 360.0f);
  return look;
}

SpriteLook ReadSprite(const Json& object, const std::string& where) {
  if (!object.is_object()) Fail(where, "not an object");
  SpriteLook look;
  look.sprite = SpriteOf(object, where, true);
  ReadPair(object, "size", where, look.size.x, look.size.y, 0.0f, kBig);
  ReadColor(object, "color", where, look.color);
  ReadBlend(object, where, look.blend);
  ReadOffset(object, where, look.offset);
  ReadNumber(object, "turn", where, look.turn, -360.0f, 360.0f);
  return look;
}

LineLook ReadLine(const Json& object, const std::string& where) {
  if (!object.is_object()) Fail(where, "not an object");
  LineLook look;
  // A line needs two points at least, hence the minimum.
  ReadInt(object, "points", where, look.points, 2, 1000);
  ReadNumber(object, "amplitude", where, look.amplitude, -100.0f, 100.0f);
  ReadNumber(object, "frequency", where, look.frequency, -100.0f, 100.0f);
  ReadNumber(object, "speed", where, look.speed, -1000.0f, 1000.0f);
  ReadNumber(object, "curveHeight", where, look.curveHeight, -100.0f, 100.0f);
  ReadNumber(object, "curvePos", where, look.curvePos, -10.0f, 10.0f);
  ReadNumber(object, "lineWidth", where, look.lineWidth, 0.0f, 10.0f);
  ReadColor(object, "startColor", where, look.startColor);
  ReadColor(object, "endColor", where, look.endColor);
  ReadBlend(object, where, look.blend);
  return look;
}

PullLook ReadPull(const Json& object, const std::string& where) {
  if (!object.is_object()) Fail(where, "not an object");
  PullLook look;
  ReadNumber(object, "moveSpeed", where, look.moveSpeed, 0.0f, 1000.0f);
  ReadNumber(object, "arrivalDistance", where, look.arrivalDistance, 0.0f, 1000.0f);
  if (const Json* target = Field(object, "target")) {
    // The target needs its z as well; when the key is absent, the Vec3 keeps its default value.
    if (!target->is_array() || target->size() != 3) Fail(where + ".target", "not [x, y, z]");
    look.target = {Number((*target)[0], where + ".target", -kBig, kBig),
                   Number((*target)[1], where + ".target", -kBig, kBig),
                   Number((*target)[2], where + ".target", -kBig, kBig)};
  }
  return look;
}

// Called separately for each sprite, system and line, so that a blend mode is set on the material
// of one renderer at a time.
std::shared_ptr<wf::Material> MaterialFor(wf::BlendMode blend) {
  std::shared_ptr<wf::Material> material = wf::Material::Create();
  material->SetBlend(blend);
  return material;
}

// Makes the bare root and nothing more; Build adds the children and components afterwards from
// settings that this function does not see.
wf::GameObject* BuildRoot(wf::GameObject* parent) { return wf::GameObject::Create("VFX", parent); }

}  // namespace

// Defined here so that the header needs neither the JSON library nor the look structs. An empty
// optional means that Build leaves out the matching component. Read fills it, and after that it is
// reached through a pointer to const.
struct EffectTemplate::Settings {
  std::optional<VFXType> vfxType;
  std::vector<SystemLook> systems;
  std::vector<SpriteLook> sprites;
  std::optional<LineLook> line;
  std::optional<PullLook> pull;
  std::string particleRenderer;
};

void EffectTemplate::Register() { wf::TemplateRegistry::Instance().Register(kBuilderKey, &BuildRoot); }

std::optional<EffectTemplate> EffectTemplate::Read(const wf::TemplateAsset& asset, std::string& error) {
  auto settings = std::make_shared<Settings>();
  try {
    // An asset without data counts as an empty description: it reads successfully and Build adds
    // nothing to its root. Broken JSON throws and ends in the first handler below.
    const Json data = asset.data.empty() ? Json::object() : Json::parse(asset.data);
    if (!data.is_object()) Fail(asset.key, "not an object");
    if (const Json* callBack = Field(data, "particleCallBack")) {
      if (!callBack->is_object()) Fail("particleCallBack", "not an object");
      int type = 0;
      // Tested separately because ReadInt silently keeps the old value when a key is missing,
      // which would pass off type 0 as the template's choice.
      if (Field(*callBack, "vfxType") == nullptr) Fail("particleCallBack.vfxType", "missing");
      ReadInt(*callBack, "vfxType", "particleCallBack", type, 0, std::numeric_limits<int>::max());
      settings->vfxType = static_cast<VFXType>(type);
    }
    if (const Json* systems = Field(data, "systems")) {
      if (!systems->is_array()) Fail("systems", "not a list");
      for (std::size_t i = 0; i < systems->size(); ++i) {
        settings->systems.push_back(ReadSystem((*systems)[i], "systems[" + std::to_string(i) + "]"));
      }
    }
    if (const Json* sprites = Field(data, "sprites")) {
      if (!sprites->is_array()) Fail("sprites", "not a list");
      for (std::size_t i = 0; i < sprites->size(); ++i) {
        settings->sprites.push_back(ReadSprite((*sprites)[i], "sprites[" + std::to_string(i) + "]"));
      }
    }
    if (const Json* line = Field(data, "line")) settings->line = ReadLine(*line, "line");
    if (const Json* pull = Field(data, "circularMotion")) settings->pull = ReadPull(*pull, "circularMotion");
    if (const Json* name = Field(data, "particleRenderer")) {
      if (!name->is_string()) Fail("particleRenderer", "not a system name");
      settings->particleRenderer = name->get<std::string>();
      bool found = false;
      // Searches the systems read above, so this block has to stay after them. A system without a
      // name is called "Particles" and can be found under that name.
      for (const SystemLook& system : settings->systems) found = found || system.name == settings->particleRenderer;
      if (!found) Fail("particleRenderer", "names no system");
    }
  } catch (const nlohmann::json::exception& e) {
    error = asset.key + ": " + e.what();
    return std::nullopt;
  } catch (const std::invalid_argument& e) {
    error = asset.key + ": " + e.what();
    return std::nullopt;
  }
  EffectTemplate result;
  result.asset = asset;
  result.settings = std::move(settings);
  return result;
}

std::optional<VFXType> EffectTemplate::CallBackType() const { return settings ? settings->vfxType : std::nullopt; }

wf::GameObject* EffectTemplate::Build(wf::GameObject* parent) const {
  wf::GameObject* root = asset.Build(parent);
  // Without settings, as in a default-constructed template, the root is returned just as the
  // builder made it.
  if (root == nullptr || !settings) return root;
  // Asleep while it is put together, so that its components wake up complete.
  root->SetActive(false);

  // Found in the systems loop and handed to the ParticleCallBack near the end, so that loop has to
  // run first. If two systems carry the name, the later one is taken.
  wf::ParticleSystem* iconSystem = nullptr;
  for (const SpriteLook& look : settings->sprites) {
    wf::GameObject* holder = wf::GameObject::Create("Sprite", root);
    auto* renderer = holder->AddComponent<wf::SpriteRenderer>();
    renderer->sprite = look.sprite;
    renderer->color = look.color;
    renderer->material = MaterialFor(look.blend);
    // 100 texture pixels make one scene unit; the template gives the size in scene units.
    const wf::Vec2 pixels = look.sprite->Size();
    // The scale is the wanted size divided by the sprite's own size in scene units. A size of 160
    // x 80 on a sprite of 64 x 64 pixels gives 160 * 100 / 64 = 250 across and 80 * 100 / 64 = 125
    // up; checked backwards, 0.64 * 250 = 160. A sprite without width or height keeps a scale of 1
    // on that axis, which avoids a division by zero.
    holder->GetTransform()->SetLocalScale({pixels.x > 0 ? look.size.x * 100.0f / pixels.x : 1.0f,
                                           pixels.y > 0 ? look.size.y * 100.0f / pixels.y : 1.0f, 1.0f});
    holder->GetTransform()->SetLocalPosition({look.offset, 0.0f});
    holder->GetTransform()->SetLocalRotation(look.turn);
  }
  for (const SystemLook& look : settings->systems) {
    wf::GameObject* holder = wf::GameObject::Create(look.name, root);
    auto* system = holder->AddComponent<wf::ParticleSystem>();
    system->duration = look.duration;
    system->loop = look.loop;
    system->playOnAwake = true;
    system->startLifetime = look.lifetime;
    system->startSpeed = look.speed;
    system->startSize = look.size;
    system->startRotation = look.rotation;
    system->angularVelocity = look.angularVelocity;
    // Gravity in scene units per second squared, against the engine's 9.81.
    system->gravityModifier = look.gravity / 9.81f;
    system->maxParticles = look.maxParticles;
    system->rateOverTime = look.rate;
    system->bursts = look.bursts;
    system->shape = look.shape;
    system->radius = look.radius;
    system->angle = look.angle;
    system->sizeOverLifetimeStart = look.sizeStart;
    system->sizeOverLifetimeEnd = look.sizeEnd;
    system->startColor = look.color;
    system->colorOverLifetimeStart = look.colorStart;
    system->colorOverLifetimeEnd = look.colorEnd;
    system->texture = look.texture;
    system->material = MaterialFor(look.blend);
    holder->GetTransform()->SetLocalPosition({look.offset, 0.0f});
    holder->GetTransform()->SetLocalRotation(look.turn);
    if (look.name == settings->particleRenderer) iconSystem = system;
  }
  if (settings->line) {
    const LineLook& look = *settings->line;
    // The renderer and WavyLine both sit on the root. Colours, joins and material go to the
    // renderer, while the line width is handed to WavyLine and is not set on the renderer here.
    auto* renderer = root->AddComponent<wf::LineRenderer>();
    renderer->startColor = look.startColor;
    renderer->endColor = look.endColor;
    renderer->join = wf::LineJoin::Round;
    renderer->material = MaterialFor(look.blend);
    auto* wavy = root->AddComponent<WavyLine>();
    wavy->points = look.points;
    wavy->amplitude = look.amplitude;
    wavy->frequency = look.frequency;
    wavy->speed = look.speed;
    wavy->curveHeight = look.curveHeight;
    wavy->curvePos = look.curvePos;
    wavy->lineWidth = look.lineWidth;
  }
  if (settings->pull) {
    // Sits on the root, so any movement of the root takes the sprites and systems along, as they
    // are its children.
    auto* pull = root->AddComponent<CircularMotion>();
    pull->moveSpeed = settings->pull->moveSpeed;
    pull->arrivalDistance = settings->pull->arrivalDistance;
    pull->targetWorldPos = settings->pull->target;
  }
  // CallBackType answers from the same optional, so it names a type exactly when Build adds a
  // ParticleCallBack.
  if (settings->vfxType) {
    auto* callBack = root->AddComponent<ParticleCallBack>();
    callBack->vfxType = *settings->vfxType;
    callBack->particleRenderer = iconSystem;
  }
  // Has to stay the last step: components that woke earlier, such as systems with playOnAwake,
  // would start with fields not yet filled.
  root->SetActive(true);
  return root;
}
