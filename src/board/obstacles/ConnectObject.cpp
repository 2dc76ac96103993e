#include "board/obstacles/ConnectObject.h"

namespace Vorn {
namespace {
Mesh StrapMesh() {
  using namespace BoardLook;
  Mesh mesh = Mesh().Add(Brick({0.2f, 0.14f, 0.78f}, 0.1f).Painted(Steel), {0, 0.48f, 0});
  for (const float z : {-0.29f, 0.29f}) mesh.Add(Meshes::Cylinder(0.06f, 0.34f, 8).Painted(Ink), {0, 0.3f, z});
  return mesh;
}
}  // namespace

void ConnectObject::Build() {
  static const SharedMesh mesh = Share(StrapMesh());
  MeshRenderer& strap = AddMesh(*this, "Strap", mesh, {White, 0.6f});
  strap.outlineWidth = 0.03f;
  strap.outlineColor = BoardLook::Ink;
}

void ConnectObject::Init(BlockObject& from, BlockObject& to, const GridTile& fromCell, const GridTile& toCell) {
  m_FromBlock = &from;
  m_ToBlock = &to;
  const Vec3 start = fromCell.GetNode().WorldPosition(), end = toCell.GetNode().WorldPosition();
  Node& node = GetNode();
  node.SetParent(from);
  node.SetWorldPosition((start + end) / 2.f);
  node.SetWorldRotation(LookRotation(start - end));
  if (const Cell step = fromCell.gridPos - toCell.gridPos; step.x != 0 && step.y != 0) {
    node.scale.Edit()->z += 0.25f;
    node.rotation = node.rotation * Euler(0, -15, 0);
  }
  ObserveBlock(EventList::InGame::ResolveAllBlock, *this, [this](const BlockObject& block) { CheckToDestroy(block); });
}

void ConnectObject::CheckToDestroy(const BlockObject& resolved) {
  if (&resolved == m_FromBlock || &resolved == m_ToBlock) GetNode().Destroy();
}

}  // namespace Vorn
