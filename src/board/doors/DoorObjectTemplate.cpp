/*
 * Builds the visible parts of a door: gate, ice and lock. They are placed for the +x side and hung
 * from one turning node, so a single rotation faces the door any way. Build must run before the
 * door or its ice is given data, since those calls use the nodes made here.
 */
#include "board/doors/DoorObject.h"
#include "board/obstacles/KeyLock.h"
#include "engine/ui/Label.h"

namespace Vorn {
namespace {
using namespace BoardLook;

/// From the centre of the door's cell to the middle of the rim, along +x.
constexpr float GateX = 0.69f;

Mesh GateMesh() {
  Mesh mesh = Brick({0.44f, 0.36f, 0.74f}, 0.05f);
  for (const float z : {-0.43f, 0.43f}) mesh.Add(Brick({0.52f, 0.44f, 0.16f}, 0.07f).Painted(Ivory), {0, 0, z});
  const Meshes::Outline arrow{{-0.14f, 0}, {0.11f, -0.18f}, {0.11f, 0.18f}};
  // The arrow's tip lies at -x, towards the cell. Its enlarged, shaded copy sits 0.005 lower, so
  // it shows only as an edge around the white one.
  return mesh.Add(Meshes::Flat(Meshes::Offset(arrow, 0.025f), 0.365f).Shaded(0.6f))
      .Add(Meshes::Flat(arrow, 0.37f).Painted(White));
}
}  // namespace

void DoorIceObj::Build() {
  static const SharedMesh mesh = Share(Brick({0.86f, 0.8f, 1.14f}, 0.16f).Add(Glints(0.81f)));
  m_Model = &AddMesh(*this, "Ice", mesh, Ice).GetNode();
  m_IceNumber = &AddIceNumber(*this, {0, 0.75f, 0});
}

void DoorIceObj::SetInfo(int count) {
  // Text already on the label means that a count was set before, so this is a change and chips the
  // ice.
  if (!m_IceNumber->text.empty()) ChipIce(*m_IceNumber);
  m_Model->SetActive(count > 0);
  SetActive(m_IceNumber, count > 0);
  m_IceNumber->text = std::to_string(count);
}

MeshRenderer& DoorObject::AddGate(Node& parent) {
  static const SharedMesh mesh = Share(GateMesh());
  MeshRenderer& gate = AddMesh(parent, "ModelHolder", mesh, {Steel}, {GateX, 0, 0});
  // So that a white gate stands out from the rim.
  gate.outlineWidth = 0.03f;
  gate.outlineColor = Ink;
  return gate;
}

void DoorObject::Build() {
  m_Facing = &GetNode().AddChild("Facing");
  m_DoorRenderer = &AddGate(*m_Facing);
  m_ModelHolder = &m_DoorRenderer->GetNode();
  m_DoorIceObj = &m_Facing->Instantiate<DoorIceObj>();
  m_DoorIceObj->GetNode().position = {GateX + 0.2f, -0.2f, 0};
  m_LockObj = &m_Facing->Instantiate<LockObj>();
  m_LockObj->GetNode().position = {GateX + 0.15f, 0.5f, 0};
  m_LockObj->GetNode().scale = Vec3(1.15f);
}

}  // namespace Vorn
