#pragma once
#include <array>

#include "core/base/GameBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListScroller.h"
#include "liveops/leaderboard/FakeLeaderboardDataConfig.h"
#include "liveops/leaderboard/FakeLeaderboardUserData.h"

namespace Vorn::FakeLeaderboard {

/// One entry of a board: a row of the list, the player's own row, or a step of the podium.
class FakeLeaderboardCellView : public CellView {
 public:
  static constexpr float RowHeight = 126;

  /// A row of the list, 116 high.
  void Build();
  /// A row that stands on its own, outside a list.
  static FakeLeaderboardCellView& AddRow(Node& parent, std::string name, const Placement& placement);
  /// A step of the podium, for the place that it is made for (1 in the middle).
  void BuildPodium(int place);

  /// Null hides the row when `checkNull` is on.
  void LoadData(const FakeLeaderboardUserData* data, TypeRank typeDataRank, bool checkNull, bool isMy);
  const std::optional<FakeLeaderboardUserData>& Data() const { return m_Data; }

  Label *m_txtPosition = nullptr, *m_txtName = nullptr, *m_txtScore = nullptr;
  Image* m_imgFlag = nullptr;
  std::vector<Sprite> listCupRank;  ///< places 1 to 3
  // Element 0 for the player's row, 1 for the others; empty when the look has none.
  std::vector<Sprite> listBgItem, listRank, listScore;
  Image *m_imgCupRank = nullptr, *m_imgBg = nullptr, *m_imgRank = nullptr, *m_imgScore = nullptr;
  Node* groupCoinReward = nullptr;
  Label* txtCoinReward = nullptr;
  /// Keeps the look's own text colours.
  bool isCustomLine = false;

 private:
  void ShowPicture(const FakeLeaderboardUserData& data, TypeRank typeDataRank);

  std::optional<FakeLeaderboardUserData> m_Data;
};

}  // namespace Vorn::FakeLeaderboard
