/*
 * Reads the board's colours and its helper and feature rows, then checks that the lists fit
 * together. The templates take no part, as code fills them in. The getters below choose between
 * the two visual styles or search the rows that were read.
 */
#include "core/config/GameplayConfig.h"

#include "core/player/Game.h"
#include "core/util/LinqHelper.h"

namespace Vorn {
namespace {
// In a file, a material is its colour.
void ColorOf(Archive& a, const std::string& name, Material& material) { a.Required(name, material.color); }

// The archive sees plain colours, so they are copied out, passed through it and copied back by
// index. Resizing keeps the materials that are already there, and only their colour changes; a
// shorter list drops the tail.
void ColorsOf(Archive& a, const std::string& name, std::vector<Material>& materials) {
  std::vector<Color> colors;
  for (const Material& material : materials) colors.push_back(material.color);
  a.Required(name, colors);
  materials.resize(colors.size());
  for (std::size_t i = 0; i < colors.size(); ++i) materials[i].color = colors[i];
}
}  // namespace

void HelperData::Fields(Archive& a) {
  a.Required("helperType", helperType);
  a.Required("levelUnlock", levelUnlock);
  // The one field here that is not Required; the struct starts it at 2.
  a("initialAmount", initialAmount);
  a.Required("addHelperTitle", addHelperTitle);
  a.Required("addHelperDescription", addHelperDescription);
  a.Required("price", price);
  a.Required("unlockIcon", unlockIcon);
  a.Check(initialAmount >= 0, "initialAmount", "must not be negative");
  a.Check(price >= 0, "price", "must not be negative");
}

void SpecialData::Fields(Archive& a) {
  a.Required("specialName", specialName);
  a.Required("levelUnlock", levelUnlock);
  a.Required("textDescription", textDescription);
  a.Required("unlockIcon", unlockIcon);
}

void GameplayConfig::Fields(Archive& a) {
  ColorsOf(a, "blockMaterials", blockMaterials);
  ColorsOf(a, "keyLockMaterials", keyLockMaterials);
  ColorsOf(a, "barrierMaterials", barrierMaterials);
  ColorOf(a, "stoneMaterial", stoneMaterial);
  ColorOf(a, "txtMaterial1", txtMaterial1);
  ColorOf(a, "txtMaterial2", txtMaterial2);
  ColorOf(a, "ground1", ground1);
  ColorOf(a, "ground2", ground2);
  a("helperDatas", helperDatas);
  a("specialDatas", specialDatas);
  // These checks must follow the reads above, as they compare the sizes just read. With 8 block
  // materials, 7 key lock materials fail and 8 or more pass.
  a.Check(keyLockMaterials.size() >= blockMaterials.size(), "keyLockMaterials",
          "needs an entry for each block material");
  a.Check(barrierMaterials.size() >= blockMaterials.size(), "barrierMaterials",
          "needs an entry for each block material");
  // helperDatas is not Required itself, so a list without these two rows is caught here. Rows for
  // other types stay optional, and their callers must expect null.
  for (const auto helper : {ResourceType::Freeze, ResourceType::Hammer})
    a.Check(GetHelperData(helper), "helperDatas", "needs a row for " + EnumName(helper));
}

// The flag is read at each call, so a material fetched earlier does not follow a later change of
// style.
const Material& GameplayConfig::GetTxtMaterial() const {
  return GameAccess::Game().isVisualV2 ? txtMaterial2 : txtMaterial1;
}
const Material& GameplayConfig::GetGroundMaterial() const { return GameAccess::Game().isVisualV2 ? ground2 : ground1; }

const HelperData* GameplayConfig::GetHelperData(ResourceType type) const {
  return Linq::LinqHelper::Find(helperDatas, [&](const HelperData& row) { return row.helperType == type; });
}

// The result points into the map, so it is valid only while that entry exists.
const Template* FindTemplate(const ShapeTemplates& templates, ShapeTypes shape) {
  return templates.contains(shape) ? &templates.at(shape) : nullptr;
}

}  // namespace Vorn
