#pragma once
#include <string>

#include "engine/base/Object.h"

namespace Vorn {

/// Lets the buttons of a popup that pay or charge act once for each showing, however long an ad takes to answer.
class OneChoice : public Object {
 public:
  void Reset() { m_IsTaken = false; }
  bool IsTaken() const { return m_IsTaken; }
  /// True for the first caller since Reset.
  [[nodiscard]] bool Take() { return !std::exchange(m_IsTaken, true); }
  /// Shows a rewarded ad. Only its reward takes the choice, since an ad that is closed early never answers.
  void TakeForRewardAd(const std::string& position, Action onReward);

 private:
  bool m_IsTaken = false;
};

}  // namespace Vorn
