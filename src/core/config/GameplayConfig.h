#pragma once
#include "core/config/BaseConfig.h"
#include "core/player/ResourceType.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"

namespace Vorn {

enum class Colors;
enum class ShapeTypes;

/// A helper: when it unlocks, and how it is introduced and sold.
struct HelperData {
  ResourceType helperType = ResourceType::Freeze;
  int levelUnlock = 1, initialAmount = 2, price = 0;
  std::string addHelperTitle, addHelperDescription;
  std::string unlockIcon;  ///< an emoji
  void Fields(Archive& a);
};

/// A board feature, and how it is introduced.
struct SpecialData {
  std::string specialName, textDescription;
  int levelUnlock = 1;
  std::string unlockIcon;  ///< an emoji, or the name of a drawn picture
  void Fields(Archive& a);
};

/// Templates that come in one version for each shape.
using ShapeTemplates = std::map<ShapeTypes, Template>;
const Template* FindTemplate(const ShapeTemplates& templates, ShapeTypes shape);

/// The board's materials and rows come from content/; its templates are code, which the board fills in.
struct GameplayConfig : BaseConfig {
  std::vector<Material> blockMaterials, keyLockMaterials, barrierMaterials;
  Material stoneMaterial, txtMaterial1, txtMaterial2, ground1, ground2;
  std::vector<HelperData> helperDatas;
  std::vector<SpecialData> specialDatas;
  Template prefabHammer, lightEffPrefab, keyPrefab, boomPrefab;
  ShapeTemplates capObjects;

  const Material& GetBlockMaterial(Colors color) const { return blockMaterials.at(static_cast<int>(color)); }
  const Material& GetTxtMaterial() const;
  const Material& GetGroundMaterial() const;
  /// These give null when there is none.
  const HelperData* GetHelperData(ResourceType type) const;
  const Template* GetCapPrefab(ShapeTypes type) const { return FindTemplate(capObjects, type); }
  const Material& StoneMaterial() const { return stoneMaterial; }
  const Template& PrefabHammer() const { return prefabHammer; }
  const std::vector<HelperData>& HelperDatas() const { return helperDatas; }
  const std::vector<SpecialData>& SpecialDatas() const { return specialDatas; }

  void Fields(Archive& a);
};

struct GamePrefabs : BaseConfig {
  Template tilePrefab, doorPrefab, blockItemPrefab, borderPrefab, connectPrefab, barrierPrefab;
  ShapeTemplates blockPrefabs;
  std::vector<Template> linePrefabs;

  const Template* GetBlockPrefab(ShapeTypes shape) const { return FindTemplate(blockPrefabs, shape); }
};

}  // namespace Vorn
