#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListScroller.h"
#include "liveops/leaderboard/FakeLeaderboardUserData.h"

namespace Vorn {

/// One entry of the race: place, picture, name, prize and score. The player's row is green.
class LineMagicStreak : public CellView {
 public:
  using Entry = FakeLeaderboard::FakeLeaderboardUserData;
  static constexpr float Height = 112;

  Entry Data;
  Image *bgRank = nullptr, *m_imgFlag = nullptr, *m_imgCupRank = nullptr, *m_cupRank = nullptr, *m_imgBg = nullptr;
  Image *m_imgNormalUser = nullptr, *m_imgMyUser = nullptr;
  Label *m_txtPositionWithCup = nullptr, *m_txtPosition = nullptr, *m_txtName = nullptr, *m_txtScore = nullptr;
  Label* txtCoinReward = nullptr;
  std::vector<Sprite> listCupRank, listBgItem, listBgRank;  ///< the last two: the player's, then the others'

  void Build();
  /// A column of the podium, for place 1, 2 or 3.
  void Build(int podiumPlace);
  /// With `checkNull`, no entry hides the row. The entry's own flag says whether it is the player's.
  void LoadData(const std::optional<Entry>& data, bool checkNull, bool isMy);
};

}  // namespace Vorn
