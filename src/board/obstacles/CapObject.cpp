#include "board/obstacles/CapObject.h"

#include "engine/tween/Motion.h"

namespace Vorn {
namespace {
constexpr float OpenHeight = -0.075f, ClosedHeight = -0.02f, MoveSeconds = 0.3f;
/// The shutter rolls up towards the far edge of the anchor cell.
constexpr float RollerZ = 0.42f;
}  // namespace

void CapObject::Build(ShapeTypes shape) {
  type = shape;
  AddMesh(*this, "Frame", TrayMeshes::For(shape).lidFrame, {BoardLook::Steel, 0.5f});
  m_Shutter = &GetNode().AddChild("Shutter");
  m_Shutter->position = {0, ClosedHeight, RollerZ};
  Node& slats = m_Shutter->AddChild("Slats");
  slats.position.Edit()->z = -RollerZ;
  m_Lid.Build(slats);
}

void CapObject::SetColor(const std::vector<Colors>& colors, bool isLayerBox) {
  m_Lid.Paint(TrayMeshes::For(type).lid, colors, isLayerBox);
}

Tween CapObject::MoveWithLid(Node& node, float height, bool isOpen, bool animate) {
  return Tweens::MoveAxis(node, 1, height, animate ? MoveSeconds : 0).SetEase(isOpen ? Ease::InBack : Ease::OutBack);
}

void CapObject::Run(bool isOpen, bool animate) {
  Stop();
  m_Action = Sequence(*this)
                 .Append(MoveWithLid(*m_Shutter, isOpen ? OpenHeight : ClosedHeight, isOpen, animate))
                 .Join(Tweens::Scale(*m_Shutter, {1, 1, isOpen ? 0 : 1}, animate ? MoveSeconds : 0));
}

}  // namespace Vorn
