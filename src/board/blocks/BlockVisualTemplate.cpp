/*
 * Builds a block's parts under one "Models" node, so that turning that node turns them together.
 * Which of them show is settled later by Init.
 */
#include "board/blocks/BlockVisual.h"
#include "core/config/GameConfig.h"

namespace Vorn {

void BlockVisual::Build(ShapeTypes shape) {
  // Set first, since Models() picks the mesh set by shape.
  m_Shape = shape;
  parentModels = &GetNode().AddChild("Models");
  const auto add = [&](const char* name, const SharedMesh& mesh, const Material& material) {
    return &AddMesh(*parentModels, name, mesh, material).GetNode();
  };
  m_Shadow = add("Shadow", Models().shadow, Material::Shadow(0.55f));
  m_TrayObj = &parentModels->AddChild("Tray");
  m_Tray.Build(*m_TrayObj);
  m_StoneObj = add("Stone", Models().stone, Config().gameplayConfig.StoneMaterial());
  m_IceObj = add("Ice", Models().ice, BoardLook::Ice);
  m_HorizontalObj = add("HorizontalArrow", Models().horizontalArrow, {.isLit = false});
  m_VerticalObj = add("VerticalArrow", Models().verticalArrow, {.isLit = false});
  m_IceNumber = &BoardLook::AddIceNumber(*parentModels, Models().centre + Vec3(0, 0.55f, 0));
  parentLayerBlock = &parentModels->AddChild("Layer");
  parentLayerBlock->position.Edit()->y = 0.1f;
  // Gives the shadow its resting height, just above the board.
  SetLift(0);
}

}  // namespace Vorn
