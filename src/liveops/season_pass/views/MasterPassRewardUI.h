#pragma once
#include "engine/ui/Label.h"
#include "liveops/season_pass/views/MasterPassBehaviour.h"

namespace Vorn {

/// One reward: its picture over its amount.
class MasterPassRewardUI : public Component {
 public:
  void Build(float iconSize, const TextStyle& style);
  void Init(MasterPassItemType type, Sprite icon, int quantity);
  void SetQuantity(int quantity, MasterPassItemType type);

 private:
  Image* m_ImgIcon = nullptr;
  Label* m_TxtQuantity = nullptr;
};

/// What a chest holds, in a row.
class MasterPassTooltipRewards : public MasterPassBehaviour {
 public:
  void Build();
  void Init(const MasterPassRewards& rewards);

 private:
  std::vector<MasterPassRewardUI*> m_Rewards;
};

}  // namespace Vorn
