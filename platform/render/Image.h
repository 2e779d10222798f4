#pragma once
// A picture on a canvas: a sprite (or plain colour) filling the object's rectangle, stretched,
// nine-sliced or partly filled.
#include <memory>

#include "platform/render/Graphic.h"
#include "platform/render/Mesh.h"

namespace wf {

class Sprite;

enum class ImageType {
  Simple,  // the sprite stretched over the rectangle
  Sliced,  // nine-slice by the sprite's border (corners keep their size)
  Filled,  // only fillAmount of the sprite is shown, cut along fillMethod
};

enum class FillMethod { Horizontal, Vertical };

// Where filling starts. Horizontal: Left or Right; Vertical: Bottom or Top.
enum class FillOrigin { Left = 0, Bottom = 0, Right = 1, Top = 1 };

class Image : public Graphic {
 public:
  // Null draws a plain rectangle of color.
  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  // Shown fraction for Filled images, clamped to [0, 1] when drawn.
  float fillAmount = 1.0f;
  // Simple and Filled images keep the sprite's aspect ratio, centred in the rectangle.
  bool preserveAspect = false;
  // Sliced images without their centre draw only the frame.
  bool fillCenter = true;

  // Sets the RectTransform's size to the sprite's size in pixels.
  void SetNativeSize();

  // The triangles of this image in local units, without colour changes from the context.
  void BuildMesh(Mesh& out) const;
  void Draw(RenderContext& ctx) override;

 private:
  Mesh scratch;
};

}  // namespace wf
