#pragma once
#include "engine/json/Archive.h"

namespace Vorn {

/// Who is logged in to the social network.
struct UserInfo {
  std::string fb_id, name;

  void Fields(Archive& a) {
    a("fb_id", fb_id);
    a("name", name);
  }
};

}  // namespace Vorn
