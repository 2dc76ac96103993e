#pragma once
#include "board/look/BoardLook.h"
#include "board/look/TrayMeshes.h"

namespace Vorn {

/// The two renderers of a tray or a lid; with one colour the first draws it whole.
struct TwoToneModel {
  std::array<MeshRenderer*, 2> renderers{};

  void Build(Node& parent) {
    for (MeshRenderer*& renderer : renderers) renderer = &AddMesh(parent, "Part", nullptr);
  }
  void Paint(const TrayMeshes::TwoTone& meshes, const std::vector<Colors>& colors, bool isLayerBox) const {
    const bool isSplit = colors.size() > 1 && !isLayerBox;
    renderers[0]->mesh = isSplit ? meshes.halves[0] : meshes.whole;
    renderers[1]->mesh = isSplit ? meshes.halves[1] : nullptr;
    for (std::size_t i = 0; i < std::min(colors.size(), renderers.size()); ++i)
      renderers[i]->material = BoardLook::BlockMaterial(colors[i]);
  }
};

}  // namespace Vorn
