#pragma once
#include "engine/ui/ScrollView.h"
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
  /// Makes that item the current one, and starts its time afresh.
  void SetNew(int index);
  void SetIndex(const std::string& packName);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void SnapAfterDrag();

  UserSegmentShopUI* m_Offer = nullptr;
  std::vector<PackUI*> m_IapBundles;
  ScrollView* m_ScrollView = nullptr;
  UIScrollIndices* m_Dots = nullptr;
  float m_TimeNextScroll = 0;
  int m_CurrentItem = 0, m_NumberPackActive = 0;
};

}  // namespace Vorn
