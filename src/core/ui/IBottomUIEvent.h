#pragma once
#include <algorithm>
#include <vector>

#include "engine/base/Ref.h"

namespace Vorn {

/// A live event's strip under the won and lost popups.
class IBottomUIEvent {
 public:
  virtual ~IBottomUIEvent() = default;
  /// The lowest is the one shown.
  virtual int Priority() const = 0;
  virtual bool IsShowEvent() const = 0;
  virtual void SetShowEvent(bool isShow) = 0;
};

/// The strips that compete for the one place under a popup.
class BottomUIEvents {
 public:
  void Add(IBottomUIEvent& strip) {
    std::erase(m_Strips, nullptr);
    m_Strips.emplace_back(&strip);
    for (IBottomUIEvent* listed : m_Strips) listed->SetShowEvent(false);
    std::ranges::min(m_Strips, {}, [](const IBottomUIEvent* listed) { return listed->Priority(); })->SetShowEvent(true);
  }

 private:
  std::vector<Ref<IBottomUIEvent>> m_Strips;
};

}  // namespace Vorn
