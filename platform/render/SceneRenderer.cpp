/*
 * Flattens the active scene into a list of layers, sorts the list by order and paints it back to
 * front, so later layers cover earlier ones. Collect makes one layer for a whole canvas subtree or
 * for a single world renderer, and CanvasWalk later descends into the canvas ones. All layers
 * share one RenderContext, so each must set the matrix and alpha it needs before drawing. The list
 * is rebuilt on every DrawScene call and holds plain pointers into the scene.
 */
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <vector>

#include "platform/loop/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/CanvasGroup.h"
#include "platform/render/Graphic.h"
#include "platform/render/RectMask.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Renderer.h"
#include "platform/render/WorldRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace wf {
namespace {

// Exactly one of canvasRoot and world is set; DrawScene tells the two kinds apart by world.
struct Layer {
  int order = 0;
  std::size_t sequence = 0;
  GameObject* canvasRoot = nullptr;
  WorldRenderer* world = nullptr;
};

bool HasEnabledCanvas(const GameObject& obj) {
  for (const Canvas* canvas : obj.GetComponents<Canvas>()) {
    if (canvas->IsEnabled()) return true;
  }
  return false;
}

int CanvasOrder(const GameObject& obj) {
  for (const Canvas* canvas : obj.GetComponents<Canvas>()) {
    if (canvas->IsEnabled()) return canvas->sortingOrder;
  }
  return 0;
}

void Collect(GameObject* obj, std::vector<Layer>& layers) {
  if (!obj->IsActiveInHierarchy()) return;
  if (HasEnabledCanvas(*obj)) {
    layers.push_back({CanvasOrder(*obj), layers.size(), obj, nullptr});
    // The walk stops here, so a canvas nested below this one gets no layer: it draws in its place
    // within the outer canvas and its sortingOrder has no effect.
    return;
  }
  for (const auto& component : obj->GetAllComponents()) {
    auto* world = dynamic_cast<WorldRenderer*>(component.get());
    if (world != nullptr && world->IsEnabled()) layers.push_back({world->sortingOrder, layers.size(), nullptr, world});
  }
  for (GameObject* child : obj->GetChildren()) Collect(child, layers);
}

class CanvasWalk {
 public:
  CanvasWalk(Renderer& renderer, RenderContext& ctx, const Affine2D& rootInverse)
      : renderer(renderer), ctx(ctx), rootInverse(rootInverse) {}

  void Draw(GameObject* obj) {
    if (!obj->IsActiveInHierarchy()) return;
    const float savedAlpha = ctx.Alpha();
    for (const CanvasGroup* group : obj->GetComponents<CanvasGroup>()) {
      if (!group->IsEnabled()) continue;
      // With 0.5 inherited and a group alpha of 0.4, the result is 0.2, or 0.4 when the group
      // ignores its parents.
      ctx.SetAlpha(group->ignoreParentGroups ? group->alpha : ctx.Alpha() * group->alpha);
    }
    if (ctx.Alpha() > 0.0f) {
      // Maps the object into the canvas root's local space. For the root itself the two matrices
      // cancel out, so moving the canvas in the world does not move its picture.
      const Affine2D local = rootInverse * obj->GetTransform()->LocalToWorld();
      for (const auto& component : obj->GetAllComponents()) {
        Component* c = component.get();
        if (!c->IsEnabled()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(c)) {
          ctx.SetMatrix(local);
          graphic->Render(ctx);
        } else if (auto* world = dynamic_cast<WorldRenderer*>(c)) {
          // A world renderer gets the world-to-canvas matrix without its own object's transform,
          // matching the top-level case, where it gets only the camera's.
          ctx.SetMatrix(rootInverse);
          ctx.SetWorldSpace(true);
          world->Draw(ctx);
          ctx.SetWorldSpace(false);
        }
      }
      // Masks are pushed after the object's own components have drawn, so they clip only its
      // children. The count keeps pops equal to pushes.
      int pushed = 0;
      for (const RectMask* mask : obj->GetComponents<RectMask>()) {
        if (!mask->IsEnabled()) continue;
        renderer.PushClip(mask->GetDesignRect());
        ++pushed;
      }
      for (GameObject* child : obj->GetChildren()) Draw(child);
      for (; pushed > 0; --pushed) renderer.PopClip();
    }
    // Runs for skipped subtrees too, so the next sibling starts from the parent's alpha.
    ctx.SetAlpha(savedAlpha);
  }

 private:
  Renderer& renderer;
  RenderContext& ctx;
  Affine2D rootInverse;
};

}  // namespace

void SceneRenderer::Install() { Engine::Instance().SetRenderStage(&SceneRenderer::RenderFrame); }

void SceneRenderer::RenderFrame() {
  Renderer& renderer = Renderer::Instance();
  if (!renderer.IsDrawing()) return;
  renderer.BeginFrame();
  DrawScene(renderer);
  renderer.EndFrame();
}

void SceneRenderer::DrawScene(Renderer& renderer) {
  std::vector<Layer> layers;
  for (GameObject* root : Scene::Instance().GetRootObjects()) Collect(root, layers);
  // Orders 5, 0, 5 become 0, 5, 5 with the two fives still in scene order; an unstable sort could
  // swap them between frames.
  std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });

  RenderContext ctx(renderer);
  const Affine2D worldToDesign = Camera::CurrentWorldToDesign();
  for (const Layer& layer : layers) {
    if (layer.world != nullptr) {
      ctx.SetMatrix(worldToDesign);
      ctx.SetAlpha(1.0f);
      ctx.SetWorldSpace(true);
      layer.world->Draw(ctx);
      ctx.SetWorldSpace(false);
      continue;
    }
    GameObject* root = layer.canvasRoot;
    // Groups above the canvas still fade it; masks above it do not apply across the layer edge.
    ctx.SetAlpha(root->GetParent() != nullptr ? CanvasGroup::EffectiveAlpha(*root->GetParent()) : 1.0f);
    CanvasWalk walk(renderer, ctx, root->GetTransform()->WorldToLocal());
    walk.Draw(root);
  }
}

}  // namespace wf
