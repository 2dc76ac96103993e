#pragma once
#include "engine/scene/Node.h"

/// What the sandbox shows in place of ads. Each gives its layer.
namespace Vorn::SandboxAdViews {

inline constexpr float BannerHeight = 100;

Node& AddBanner(bool isAtTop);
/// The game stands still under it, as under another app. A rewarded one can be closed early; the other cannot.
Node& AddFullScreen(bool isRewarded, std::function<void(bool wasWatched)> onClosed);

}  // namespace Vorn::SandboxAdViews
