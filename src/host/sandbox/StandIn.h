#pragma once
#include <filesystem>

#include "engine/base/Object.h"

namespace Vorn {

/// The base of what stands in for an outside service on a desktop.
class StandIn : public Object {
 protected:
  /// As the real service would: in a later frame, whatever the time scale.
  void AnswerLater(Action answer, double seconds = 0.1) const;
  /// An identifier that is made up once and kept in that file.
  static std::string LastingId(const std::filesystem::path& file);
};

}  // namespace Vorn
