#pragma once
#include "engine/scene/Listed.h"

namespace Vorn {

class Painter;

/// The root of an interface. Its node takes the size of the screen in canvas units. Canvases do not nest.
class Canvas : public Listed<Canvas> {
 public:
  explicit Canvas(int order = 0) : sortingOrder(order) {}

  /// Higher is on top. Below zero it lies behind the 3D scene.
  Drawn<int> sortingOrder;
  /// Takes the pointer even while the event system is off.
  bool hasOwnInput = false;

  static std::vector<Canvas*> BackToFront();
  void Draw(Painter& painter) const;
  Node* HitTest(Vec2 canvasPoint) const;

  /// Happens every frame; a template calls it to know its sizes sooner.
  void FitScreen();
  void Awake() override { FitScreen(); }
  void Update() override { FitScreen(); }
};

/// An interface pinned to a point of the 3D scene: its children face the viewer and are drawn over the meshes.
class WorldCanvas : public Listed<WorldCanvas> {
 public:
  /// Canvas units to one world unit.
  static constexpr float UnitsPerWorldUnit = 100;
  void Draw(Painter& painter, const class Camera& camera) const;
};

/// Cuts off whatever its descendants draw, or would catch of the pointer, outside its rectangle.
class Clip : public Component {};

}  // namespace Vorn
