#pragma once
// A fetter set's icon: grey while too few pieces are held, and while pressed a tooltip with
// the set's name and its bonus at every level. Its top-left pixel is the set's colour, which
// the set row paints its pips with once the icon has loaded.
#include <memory>

#include "platform/event/Event.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace wf {
class GameObject;
class Image;
class Material;
class Texture;
}  // namespace wf

class FetterIcon : public wf::Component, public wf::IPointerDownHandler, public wf::IPointerUpHandler {
 public:
  wf::Image* icon = nullptr;
  int currId = 0;
  wf::GameObject* fetterDt = nullptr;
  std::shared_ptr<wf::Material> greyMt;
  std::shared_ptr<wf::Material> defaultMt;
  std::shared_ptr<wf::Texture> sourceTexture;
  wf::Event<wf::Color> UpdateColor;

  // Where the set's colour is read: the icons are shields on a clear ground, so the colour is
  // taken from the shield's face rather than from the clear corner.
  static constexpr wf::Vec2 kColourSample{0.25f, 0.55f};

  void Init(int id);
  // Grey below the set's first level.
  void SetMaterial(int num);
  // White while no texture has loaded; rows count from the bottom, so v = 1 is the top row.
  wf::Color SampleFromTexture(float u, float v) const;

  void OnPointerDown(wf::PointerEventData& eventData) override;
  void OnPointerUp(wf::PointerEventData& eventData) override;
};
