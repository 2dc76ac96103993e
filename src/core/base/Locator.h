#pragma once
#include "core/base/Pool.h"

namespace Vorn {

class GroupFxCoin;
class MoneyPanel;
class PopupSetting;
class ScreenInGame;
class ScreenLoading;
class ScreenLoadingIAP;
class ScreenMain;

/// The shared screens. Each is null while its scene is not loaded.
namespace Locator {
namespace Service {
inline auto* PopupSetting() { return Pool::Find<Vorn::PopupSetting>(); }
inline auto* ScreenLoading() { return Pool::Find<Vorn::ScreenLoading>(); }
inline auto* ScreenLoadingIAP() { return Pool::Find<Vorn::ScreenLoadingIAP>(); }
inline auto* MoneyPanel() { return Pool::Find<Vorn::MoneyPanel>(); }
inline auto* GroupFxCoin() { return Pool::Find<Vorn::GroupFxCoin>(); }
}  // namespace Service
namespace Game {
inline auto* ScreenInGame() { return Pool::Find<Vorn::ScreenInGame>(); }
}  // namespace Game
namespace Main {
inline auto* ScreenMain() { return Pool::Find<Vorn::ScreenMain>(); }
}  // namespace Main
}  // namespace Locator

}  // namespace Vorn
