#pragma once
#include "engine/json/Archive.h"

namespace Vorn {

/// A time server's answer in JSON form. Ours answers in plain text.
struct TimeData {
  std::string unixtime;
  void Fields(Archive& a) { a("unixtime", unixtime); }
};

}  // namespace Vorn
