/*
 * Builds the board panel in three bands: the podium on top, the player's row at the bottom and the
 * list stretched between them. It stores the cells, scroller and labels that Init fills, so Build
 * must run before Init.
 */
#include "engine/ui/Graphic.h"
#include "kit/Icons.h"
#include "kit/Surfaces.h"
#include "kit/Text.h"
#include "liveops/leaderboard/views/PopupFakeLeaderboardAllUser.h"

namespace Vorn::FakeLeaderboard {
using namespace kit;
namespace {
// Both are also the list's insets. The winner's step and picture take 380 + 6 + 176 = 562 of the
// podium's 600.
constexpr float PodiumHeight = 600, MyRowHeight = 176;
}  // namespace

void PopupFakeLeaderboardAllUser::Build(const Placement& placement) {
  Node& root = GetNode();
  root.Place(placement);

  Node& podium = root.AddChild("Podium", TopBand(PodiumHeight));
  AddImage(podium, "Rays", At({0, 60}, {1000, 1000}, Anchor::Bottom),
           Layers({Sunburst(White.Alpha(0.28f)), Sparkles()}));
  // Init loads the ascending podium by element, so the third place has to be added first.
  for (const int place : {3, 2, 1})
    m_cellTop3.push_back(
        podium.Instantiate("m_cellTop3", [&](Node& node) { node.Add<FakeLeaderboardCellView>().BuildPodium(place); })
            .Get<FakeLeaderboardCellView>());

  Node& list = AddImage(root, "List", Stretch(0, MyRowHeight, 0, PodiumHeight), Solid({Blue.lip, Navy})).GetNode();
  AddImage(list, "Edge", TopBand(14), Solid({Gold.top, Gold.lip}));
  m_cellPrefab = Template::Of<FakeLeaderboardCellView>();
  m_enhanScroller = &list.AddChild("m_enhanScroller", Stretch(0, 6, 0, 24)).Add<ListScroller>();
  m_enhanScroller->padding = 6;

  Node& mine = AddImage(root, "MyRow", BottomBand(MyRowHeight), Solid({Blue.bottom, Blue.lip})).GetNode();
  // The badge and the rank's name, which a player without a rank sees alone, open the player's info together.
  myRank = &mine.AddChild("myRank", At({120, 0}, {180, MyRowHeight}, Anchor::Left));
  myRank->Add<HitArea>();
  img_myRank = &AddImage(*myRank, "img_myRank", At({0, 18}, {100, 100}), {});
  txt_myRank = &kit::AddText(*myRank, "txt_myRank", At({0, -52}, {180, 44}), "", Outlined(36));
  // Begins at 180, where the badge's area ends. Insets of 25 leave 176 - 50 = 126, the RowHeight
  // of a list row.
  m_cellMy = &FakeLeaderboardCellView::AddRow(mine, "m_cellMy", Stretch(180, 25, 0, 25));
}

}  // namespace Vorn::FakeLeaderboard
