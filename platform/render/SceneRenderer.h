#pragma once
// The render stage: walks the scene and draws it. Top-level canvases (and world renderers outside
// any canvas) are sorted by sortingOrder, ties keeping their scene order (pre-order over the roots
// and children in sibling order). Within a canvas, objects draw in sibling order, parents before
// children, components in attachment order; CanvasGroups multiply alpha over their subtree and
// RectMasks clip their children. Inactive objects, disabled components and subtrees whose group
// alpha is 0 draw nothing.
namespace wf {

class Renderer;

class SceneRenderer {
 public:
  // Makes RenderFrame the engine's render stage.
  static void Install();
  // One frame: begin, draw the scene, present. Nothing in None mode.
  static void RenderFrame();
  // Draws the scene into the frame begun on renderer.
  static void DrawScene(Renderer& renderer);
};

}  // namespace wf
