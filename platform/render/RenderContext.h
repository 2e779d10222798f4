#pragma once
// What a Graphic needs while it draws: where its local units land in the design frame, the alpha
// accumulated from CanvasGroups above it, the clip in force, and whether this is a shadow pass.
// The scene walk owns it and updates it as it descends; graphics only read it and draw through it.
#include <optional>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/render/BlendMode.h"
#include "platform/render/Vertex.h"

namespace wf {

class Renderer;
class Mesh;
class Texture;
class Material;

class RenderContext {
 public:
  explicit RenderContext(Renderer& target) : renderer(&target) {}

  Renderer& GetRenderer() const { return *renderer; }

  // The drawing object's local units to design units.
  const Affine2D& Matrix() const { return matrix; }
  void SetMatrix(const Affine2D& value) { matrix = value; }
  // Product of the alphas of the enabled CanvasGroups above (and on) the drawing object.
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }
  // True while world-space objects are drawn through the camera. For world renderers (drawn
  // outside a canvas or inline in one) Matrix() maps scene world coordinates to design units.
  bool IsWorldSpace() const { return worldSpace; }
  void SetWorldSpace(bool world) { worldSpace = world; }
  // Design-unit rectangle that bounds what can show (clip of the enclosing masks, else the frame).
  Rect Clip() const;

  // During a shadow pass every colour becomes the shadow colour, keeping the drawn alpha.
  bool IsShadowPass() const { return shadowColor.has_value(); }
  void BeginShadowPass(Color shadowColor, bool useGraphicAlpha);
  void EndShadowPass();

  // The colour a vertex of colour c really gets: the shadow colour in a shadow pass, alpha
  // multiplied by the group alpha.
  Color FinalColor(Color c) const;

  // Draws mesh (local units) with its vertex colours passed through FinalColor. With a material,
  // its look is applied to the mesh first (bounds = the graphic's local rectangle, which the
  // reveal looks measure against), its texture replaces texture when it has "_BaseMap", its
  // "_Color" tints and its blend mode is used.
  void DrawMesh(Mesh& mesh, const Texture* texture, const Material* material = nullptr,
                const Rect& bounds = {});
  void DrawMesh(const Mesh& mesh, const Texture* texture, BlendMode blend);

 private:
  Renderer* renderer;
  Affine2D matrix;
  float alpha = 1.0f;
  bool worldSpace = false;
  std::optional<Color> shadowColor;
  bool shadowUsesGraphicAlpha = true;
  std::vector<Vertex> scratch;
};

}  // namespace wf
