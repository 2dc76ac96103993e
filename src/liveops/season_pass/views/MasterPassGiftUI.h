/*
 * Declares the common gift cell and its free and premium variants. The base holds the current gift
 * and the claim logic, while the variants build their lane's look and extend SetUI.
 */
#pragma once
#include "engine/anim/Rig.h"
#include "kit/Palette.h"
#include "liveops/season_pass/views/MasterPassRewardUI.h"

namespace Vorn {

/// One gift of a milestone. A tap claims it, or says why not.
class MasterPassGiftUI : public MasterPassBehaviour {
 public:
  /// Null while it shows no gift.
  const MasterPassRewardGroup* CurrentData() const { return m_CurrentData; }
  int CurrentIndex() const { return m_CurrentIndex; }

  virtual void SetUI(const MasterPassRewardGroup& data, int index);
  virtual void OnClickClaim();
  virtual void OnClickFrame();
  void Start() override;

 protected:
  void BuildGift(bool isPremium, float x, const kit::Tone& tone);

  Button* m_BtnFrame = nullptr;
  Image* m_ImgIconGift = nullptr;
  Label* m_TxtTooltip = nullptr;

 private:
  // Points into the data passed to SetUI, which must outlive its use by this cell.
  const MasterPassRewardGroup* m_CurrentData = nullptr;
  // The milestone's pass level, not the index of the scroller cell.
  int m_CurrentIndex = 0;
  // Set in BuildGift; tells the data controller which lane to check and mark.
  bool m_IsPremium = false;
  Button* m_BtnClaim = nullptr;
  Label* m_TxtQuantity = nullptr;
  Node *m_PanelClaimed = nullptr, *m_PanelCanClaim = nullptr, *m_PanelTooltip = nullptr;
  MasterPassTooltipRewards* m_TooltipRewards = nullptr;
};

class MasterPassFreeGiftUI : public MasterPassGiftUI {
 public:
  void Build();
  void SetUI(const MasterPassRewardGroup& data, int index) override;
};

class MasterPassPremiumGiftUI : public MasterPassGiftUI {
 public:
  void Build();
  void SetUI(const MasterPassRewardGroup& data, int index) override;
  void OnClickFrame() override;

 private:
  // Shares its corner with the claimed tick, and is shown until the pass is bought.
  Node* m_ObjLock = nullptr;
  Rig* m_AnimLivesUp = nullptr;
};

}  // namespace Vorn
