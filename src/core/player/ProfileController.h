/*
 * Ties the avatar list, read from content, to the player's own record: the record holds only an
 * avatar id, and the config turns it into a picture.
 */
#pragma once
#include "core/base/Singleton.h"
#include "core/config/BaseConfig.h"
#include "engine/draw/Painter.h"

namespace Vorn {

struct PlayerInfo {
  std::string name;
  int avaId = 0;

  void Rename(std::string newName);
  void Fields(Archive& a);
};

/// content/profile.json.
struct ProfileConfig : BaseConfig {
  struct Ava {
    std::string emoji;
    Color color;
    void Fields(Archive& a);
  };
  std::vector<Ava> listAva;

  /// An id beyond the list wraps round.
  Sprite GetAva(int id) const;
  void Fields(Archive& a);
};

/// The player's name and avatar.
class ProfileController : public Singleton<ProfileController> {
 public:
  static constexpr const char* PROFILE_DATA = "PROFILE_DATA";
  ProfileController();

  const ProfileConfig profileConfig;
  // Start puts another record here, so a pointer copied earlier would point to one that is not
  // saved.
  std::shared_ptr<PlayerInfo> playerInfo;

  Sprite GetCurrentAvatar() const { return profileConfig.GetAva(playerInfo->avaId); }
  void Start() override;
};

}  // namespace Vorn
