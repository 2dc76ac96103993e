/*
 * Draws the node tree of a canvas and finds the node under a point. DrawTree goes from parent to
 * child and draws later children over earlier ones, while HitTree asks the children in reverse and
 * before their parent, so that what lies on top is hit first. A world canvas places the painter at
 * its projected position and then uses the same DrawTree for its children.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include "engine/Screen.h"
#include "engine/base/RunStatic.h"
#include "engine/draw/Painter.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Vorn {
namespace {
/// What drawing needs to know of a component's class, learnt by a cast once for each class and not for each component.
struct Role {
  bool isGraphic = false, isGroup = false, isClip = false;
};

struct KnownRoles {
  std::unordered_map<const std::type_info*, Role> ofType;
};

Role RoleOf(const Component& component) {
  auto& known = RunStatic<KnownRoles>().ofType;
  // For a reference to a polymorphic object typeid gives the class it really has, so each derived
  // class gets an entry of its own.
  const auto [entry, isNew] = known.try_emplace(&typeid(component));
  if (isNew)
    entry->second = {dynamic_cast<const Graphic*>(&component) != nullptr,
                     dynamic_cast<const CanvasGroup*>(&component) != nullptr,
                     dynamic_cast<const Clip*>(&component) != nullptr};
  return entry->second;
}

void DrawTree(const Node& node, Painter& painter) {
  if (!node.IsActiveSelf() || node.scale.x == 0 || node.scale.y == 0) return;
  const auto scope = painter.Save();
  painter.Transform(node.LocalMatrix());
  const CanvasGroup* group = nullptr;
  bool hasGraphics = false, isClip = false;
  for (const auto& component : node.Components()) {
    const Role role = RoleOf(*component);
    hasGraphics |= role.isGraphic;
    isClip |= role.isClip;
    if (role.isGroup && !group) group = static_cast<const CanvasGroup*>(component.get());
  }
  if (group) {
    // Nothing below a fully faded group can show, so the whole subtree is skipped.
    if (group->alpha <= 0) return;
    painter.Tint(White.Alpha(group->alpha));
  }
  const Rect rect = node.LocalRect();
  if (hasGraphics)
    for (const auto& component : node.Components()) {
      if (!RoleOf(*component).isGraphic || !component->IsEnabled()) continue;
      const auto& graphic = static_cast<const Graphic&>(*component);
      // Each graphic has its own scope, or its colour would also tint the graphics and children
      // drawn after it.
      const auto tinted = painter.Save();
      painter.Tint(graphic.color);
      graphic.Draw(painter, rect);
    }
  // Clipping starts after the node's own graphics, so it cuts only what the children draw.
  if (isClip) {
    if (!painter.IsVisible(rect)) return;
    painter.Clip(rect);
  }
  for (int i = 0; i < node.ChildCount(); ++i) DrawTree(node.Child(i), painter);
}

Node* HitTree(Node& node, const Mat4& parentMatrix, Vec2 point) {
  // A scale of zero would also leave the matrix below without an inverse.
  if (!node.IsActiveSelf() || node.scale.x == 0 || node.scale.y == 0) return nullptr;
  if (const auto* group = node.Get<CanvasGroup>(); group && !group->blocksRaycasts) return nullptr;
  const Mat4 matrix = parentMatrix * node.LocalMatrix();
  // This brings the point into the node's own space. For a node at (100, 50) with scale 2, the
  // point (120, 60) becomes (20, 10) / 2 = (10, 5).
  const bool isInside = node.LocalRect().Contains(glm::inverse(glm::mat2(matrix)) * (point - Vec2(matrix[3])));
  // Without a Clip the search goes on, since children may reach beyond their parent's rectangle.
  if (!isInside && node.Get<Clip>()) return nullptr;
  for (int i = node.ChildCount() - 1; i >= 0; --i)
    if (Node* hit = HitTree(node.Child(i), matrix, point)) return hit;
  const auto* area = node.Get<HitArea>();
  return isInside && area && area->IsEnabled() ? &node : nullptr;
}
}  // namespace

std::vector<Canvas*> Canvas::BackToFront() {
  auto canvases = All();
  // The sort is stable, so canvases of equal order keep their order from All().
  std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
  return canvases;
}

void Canvas::FitScreen() { GetNode().Place(At({}, Screen::CanvasSize())); }
void Canvas::Draw(Painter& painter) const { DrawTree(GetNode(), painter); }
Node* Canvas::HitTest(Vec2 canvasPoint) const { return HitTree(GetNode(), Mat4(1), canvasPoint); }

void WorldCanvas::Draw(Painter& painter, const Camera& camera) const {
  const Node& node = GetNode();
  // The camera sees twice its orthographic size in height. With a canvas 1000 high, a size of 5
  // and a node scale of 1, a world unit spans 100 canvas units, and the painter's scale is 1.
  const float worldUnit = Screen::CanvasSize().y / (2 * camera.orthographicSize) * node.WorldScale().x;
  const auto scope =
      painter.Place(Screen::ToCanvas(camera.ToPixel(node.WorldPosition())), Vec2(worldUnit / UnitsPerWorldUnit));
  for (int i = 0; i < node.ChildCount(); ++i) DrawTree(node.Child(i), painter);
}

}  // namespace Vorn
