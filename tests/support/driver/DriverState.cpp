// The driver's eyes: screens, controls and the state report.
#include <nlohmann/json.hpp>

#include "core/base/Pool.h"
#include "core/player/PlayerSecret.h"
#include "core/ui/ScreenUI.h"
#include "engine/ui/Canvas.h"
#include "support/driver/BoardState.h"
#include "support/driver/Driver.h"
#include "support/driver/Sight.h"

namespace Vorn {
namespace {
// Compares against both the node name and the caption. Sight::Targets puts the top-most last, so
// each later match replaces the earlier one, and of two controls with the same caption the one in
// front wins.
std::optional<Vec2> PixelOfControl(const std::string& name) {
  std::optional<Vec2> topMost;
  for (const Sight::Target& target : Sight::Targets())
    if (target.name == name || target.text == name) topMost = target.pixel;
  return topMost;
}
}  // namespace

bool Driver::CanTap(const std::string& name) const { return PixelOfControl(name).has_value(); }

void Driver::Tap(const std::string& name) {
  const auto pixel = PixelOfControl(name);
  // The message carries the screens showing, so that a failed test tells what was there in place
  // of the control.
  if (!pixel)
    throw std::runtime_error(
        fmt::format("A finger cannot reach \"{}\"; showing: {}", name, fmt::join(Screens(), ", ")));
  // The pixel is looked up once and used for both halves, each of which takes a frame, so a
  // control that moves when pressed is still released where it was touched.
  PointerDown(*pixel);
  PointerUp(*pixel);
}

Vec2 Driver::PixelOfCell(Vec2 cell) const { return BoardState::PixelOf(cell); }

std::vector<std::string> Driver::Screens() const {
  std::vector<std::string> names;
  for (const Canvas* canvas : Canvas::BackToFront())
    for (const ScreenUI* screen : canvas->GetNode().GetAllInChildren<ScreenUI>())
      if (screen->IsShow()) names.push_back(TypeName(typeid(*screen)));
  return names;
}

bool Driver::IsShowing(const std::string& className) const { return std::ranges::count(Screens(), className) > 0; }

std::vector<std::string> Driver::Texts() const { return Sight::Texts(); }

nlohmann::json Driver::State() const {
  auto buttons = nlohmann::json::array();
  for (const auto& [name, text, pixel] : Sight::Targets())
    buttons.push_back({{"name", name}, {"text", text}, {"x", std::lround(pixel.x)}, {"y", std::lround(pixel.y)}});
  // The player record is looked up only once a GameConfig is in the pool. Before that, the text
  // "null" is parsed, which gives a JSON null, so a report can be made at any stage of loading.
  const auto* player = Pool::Find<GameConfig>() ? Pool::Find<PlayerSecret>() : nullptr;
  return {{"scene", Scenes::Active().name},
          {"screens", Screens()},
          {"buttons", buttons},
          {"texts", Texts()},
          {"player", nlohmann::json::parse(player ? ToJson(*player) : "null")},
          {"board", BoardState::Describe()},
          {"exceptions", Exceptions()}};
}

}  // namespace Vorn
