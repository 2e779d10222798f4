#pragma once
// How a renderer draws: a built-in look plus named float and texture properties. Materials are
// shared through std::shared_ptr; a component that must change its own without touching the
// others makes a copy with Clone() and keeps that.
#include <map>
#include <memory>
#include <string>

#include "platform/math/Vec.h"
#include "platform/render/BlendMode.h"

namespace wf {

class Texture;

enum class MaterialLook {
  // The texture tinted by the vertex colour and by the colour property "_Color".
  Tint,
  // The texture in grey (luminance), tinted as Tint: disabled or locked pictures.
  Greyscale,
  // Tint, drawing only the part of the rectangle below the height "_YValue", given as a
  // fraction of the rectangle's height from its centre (-0.5 bottom edge, 0.5 top edge).
  VerticalReveal,
  // Tint, faded in from the centre outward: "_Slider" 0 shows nothing, 1 brings the edge to the
  // corners, 1 + "_Softness" and more show everything. The soft edge "_Softness" is a fraction
  // of the half diagonal (default 0.25).
  RadialReveal,
};

class Material {
 public:
  // The texture property that replaces the drawn texture when set (particles, effect icons).
  static constexpr const char* kBaseMap = "_BaseMap";
  static constexpr const char* kColor = "_Color";
  static constexpr const char* kYValue = "_YValue";
  static constexpr const char* kSlider = "_Slider";
  static constexpr const char* kSoftness = "_Softness";

  explicit Material(std::string name = {}, MaterialLook look = MaterialLook::Tint);
  static std::shared_ptr<Material> Create(std::string name = {}, MaterialLook look = MaterialLook::Tint);

  // An independent copy: changing the copy never changes this material, nor the reverse.
  std::shared_ptr<Material> Clone() const;

  const std::string& GetName() const { return name; }
  MaterialLook GetLook() const { return look; }
  void SetLook(MaterialLook value) { look = value; }
  BlendMode GetBlend() const { return blend; }
  void SetBlend(BlendMode value) { blend = value; }

  void SetFloat(const std::string& property, float value) { floats[property] = value; }
  // fallback when the property was never set.
  float GetFloat(const std::string& property, float fallback = 0.0f) const;
  bool HasFloat(const std::string& property) const { return floats.count(property) != 0; }

  void SetColor(const std::string& property, Color value) { colors[property] = value; }
  Color GetColor(const std::string& property, Color fallback = Color::White()) const;
  bool HasColor(const std::string& property) const { return colors.count(property) != 0; }

  // A null texture removes the property.
  void SetTexture(const std::string& property, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(const std::string& property) const;
  bool HasTexture(const std::string& property) const { return textures.count(property) != 0; }

  // The texture to draw: "_BaseMap" when set, else the given one; the grey variant for the
  // Greyscale look.
  const Texture* ResolveTexture(const Texture* fallback) const;
  // "_Color", white when unset.
  Color Tint() const { return GetColor(kColor); }

 private:
  std::string name;
  MaterialLook look = MaterialLook::Tint;
  BlendMode blend = BlendMode::Alpha;
  std::map<std::string, float> floats;
  std::map<std::string, Color> colors;
  std::map<std::string, std::shared_ptr<Texture>> textures;
};

}  // namespace wf
