#pragma once
#include "engine/ui/ScrollSnap.h"
#include "monetization/segments/OfferViews.h"

namespace Vorn {

class UIScrollIndices;

/// A carousel of packs under a popup, which turns by itself. It loads its packs whenever it comes into sight.
class UIIapScroller : public GameBehaviour {
 public:
  static constexpr float TimeNextScroll = 5;
  /// With its page dots.
  static constexpr float Height = 470;

  /// Hangs under its parent, a popup's panel.
  void Build();
  void LoadPacks();
  int CurrentItem() const { return m_CurrentItem; }
  // The scroll view's answers to a drag: the card that it settles on, by name, then by place.
  /// Makes the card current, and starts its time afresh, unless it is current already.
  void SetIndex(const std::string& packName);
  /// Makes the card at that place current, and starts its time afresh.
  void SetNew(const Node& item, int index);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void MakeCurrent(int index);
  /// Makes that card current and glides to it.
  void TurnTo(int index);

  UserSegmentShopUI* m_Offer = nullptr;
  std::vector<PackUI*> m_IapBundles;
  ScrollSnap* m_ScrollView = nullptr;
  UIScrollIndices* m_Dots = nullptr;
  float m_TimeNextScroll = 0;
  int m_CurrentItem = 0, m_NumberPackActive = 0;
};

}  // namespace Vorn
