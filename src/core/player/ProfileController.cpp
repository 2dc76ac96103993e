/*
 * Keeps the player's name and avatar and draws the avatar. The constructor makes a temporary
 * record, and Start swaps it for the stored or pooled one and has it saved from then on.
 */
#include "core/player/ProfileController.h"

#include "core/events/EventController.h"
#include "core/player/DataController.h"
#include "core/time/DateTime.h"
#include "engine/json/Content.h"
#include "kit/Icons.h"

namespace Vorn {
namespace {
std::string GeneratedName() { return fmt::format("Player{}", DateTime::Now().Ticks()); }
}  // namespace

void PlayerInfo::Rename(std::string newName) {
  name = std::move(newName);
  EventController::RaiseEvent(EventList::CHANGE_NAME, {name});
}

void PlayerInfo::Fields(Archive& a) {
  a("name", name);
  a("avaId", avaId);
}

void ProfileConfig::Ava::Fields(Archive& a) {
  a.Required("emoji", emoji);
  a.Required("color", color);
}

void ProfileConfig::Fields(Archive& a) {
  a("listAva", listAva);
  a.Check(!listAva.empty(), "listAva", "must not be empty");
}

Sprite ProfileConfig::GetAva(int id) const {
  // The cast makes a negative id wrap too. With 10 avatars, 12 gives entry 2; the remainder needs
  // a list that is not empty, which Fields checks.
  const auto& [emoji, color] = listAva[static_cast<unsigned>(id) % listAva.size()];
  return kit::Avatar(emoji, {color.Lighter(0.35f), color, color.Darker(0.25f), color.Darker(0.55f)});
}

ProfileController::ProfileController()
    : profileConfig(LoadContent<ProfileConfig>("profile.json")),
      playerInfo(std::make_shared<PlayerInfo>(GeneratedName())) {}

void ProfileController::Start() {
  playerInfo = Data().LoadData<PlayerInfo>(PROFILE_DATA);
  // A record that was never stored comes from the pool and may have no name yet.
  if (playerInfo->name.empty()) playerInfo->name = GeneratedName();
  Data().SetAutoSaveObject(PROFILE_DATA, playerInfo);
}

}  // namespace Vorn
