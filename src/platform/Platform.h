#pragma once
#include <memory>

namespace Vorn {

/// Everything that a phone provides. The host fills it in; the game reaches it through Host().
struct Platform {
  std::shared_ptr<class Clock> clock;
  std::shared_ptr<class Device> device;
  std::shared_ptr<class Preferences> preferences;
  std::shared_ptr<class Http> http;
};

}  // namespace Vorn
