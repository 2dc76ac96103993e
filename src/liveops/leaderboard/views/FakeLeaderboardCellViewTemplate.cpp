/*
 * Builds the two looks of a cell, the list row and the podium step, and stores the pointers that
 * LoadData later writes through. The row supplies pairs of sprites for the player and the others;
 * the step leaves those lists empty and sets isCustomLine, so its own card and colours stay. Both
 * share the prize and score pills, which scale their contents from the pill's height. Either
 * builder runs once on a cell, because listCupRank is appended to.
 */
#include "kit/Icons.h"
#include "kit/Surfaces.h"
#include "kit/Text.h"
#include "liveops/leaderboard/views/FakeLeaderboardCellView.h"

namespace Vorn::FakeLeaderboard {
using namespace kit;
namespace {
// Indexed by place - 1, here and in listCupRank.
constexpr std::array<const Tone*, 3> PlaceTones{&Gold, &Silver, &Bronze};

/// A disc on two ribbon tails; the number on it sits 25 above the middle.
Sprite Medal(const Tone& tone) {
  // The tone is captured by value, so the sprite does not hold on to the reference passed in.
  return [tone](Painter& painter, const Rect& rect) {
    const Vec2 centre = rect.Centre() + Vec2(0, 25);
    const float radius = std::min(rect.Width() / 2, 38.f);
    for (const float side : {-1.f, 1.f}) {
      const Vec2 top = centre + Vec2(side * 14, -10);
      // The fourth point notches the tail's lower edge: at radius 38 the corners lie 68 below
      // `top` and the notch 56.
      painter.Polygon({top + Vec2(-14, 0), top + Vec2(14, 0), top + Vec2(side * 12 + 14, -radius - 30),
                       top + Vec2(side * 12, -radius - 18), top + Vec2(side * 12 - 14, -radius - 30)},
                      side < 0 ? Red.bottom : Blue.bottom);
    }
    // Painted after the tails to cover their upper ends; the smaller disc that follows leaves a
    // rim of 5.
    painter.Disc(centre, radius, tone.edge);
    painter.Disc(centre, radius - 5, {tone.top, tone.lip});
  };
}

/// A small pill with a coin, for the week's prize.
void AddPrize(FakeLeaderboardCellView& cell, Node& parent, const Placement& placement) {
  Node& group = AddImage(parent, "groupCoinReward", placement, Pill({Cream.top, Cream.bottom}, Brown, 4));
  const float height = placement.sizeDelta.y;
  // At height 60 the coin is 54 wide and centred at 33, so it ends at 60, just where the amount
  // begins.
  AddImage(group, "Coin", At({height * 0.55f, 0}, Vec2(height * 0.9f), Anchor::Left), Coin());
  cell.txtCoinReward =
      &kit::AddText(group, "txtCoinReward", Stretch(height, 0, height * 0.3f, 0), "", Ink(height * 0.62f));
  cell.groupCoinReward = &group;
}

/// A navy pill with a trophy, for the score.
Image& AddScore(FakeLeaderboardCellView& cell, Node& parent, const Placement& placement, const TextStyle& style) {
  // Starts without a sprite: a row gets one from listScore in LoadData, a podium step from
  // BuildPodium.
  Image& pill = AddImage(parent, "m_imgScore", placement, {});
  const float height = placement.sizeDelta.y;
  AddImage(pill, "Trophy", At({height * 0.6f, 0}, Vec2(height * 0.95f), Anchor::Left), Emoji("🏆"));
  cell.m_txtScore = &kit::AddText(pill, "m_txtScore", Stretch(height * 1.15f, 0, height * 0.35f, 0), "", style);
  return pill;
}
}  // namespace

void FakeLeaderboardCellView::Build() {
  Node& root = GetNode();
  root.sizeDelta.Edit()->y = RowHeight;
  listBgItem = {Card(Mint, 32), Card(Cream, 32)};
  listRank = {Solid(Green.lip, Painter::Round), Solid(Hex(0x8C7A2E), Painter::Round)};
  listScore = {Pill(Green.top.Alpha(0.6f), Green.lip, 3), Pill(Sand, Cream.lip, 3)};
  for (const Tone* tone : PlaceTones) listCupRank.push_back(Medal(*tone));

  // Insets of 5 above and below leave 116 of the 126 that a row takes in the list.
  m_imgBg = &AddImage(root, "m_imgBg", Stretch(40, 5, 40, 5), {});
  m_imgRank = &AddImage(*m_imgBg, "m_imgRank", At({70, 0}, {76, 76}, Anchor::Left), {});
  m_imgCupRank = &AddImage(*m_imgBg, "m_imgCupRank", At({70, -8}, {90, 124}, Anchor::Left), {});
  m_txtPosition = &kit::AddText(*m_imgBg, "m_txtPosition", At({70, 0}, {70, 52}, Anchor::Left), "", Amount(42));
  m_imgFlag = &AddImage(*m_imgBg, "m_imgFlag", At({178, 0}, {88, 88}, Anchor::Left), {});
  // The name stops 470 from the right edge. The prize pill, 180 wide and centred at 350, reaches
  // to 440, which leaves a gap of 30.
  m_txtName =
      &kit::AddText(*m_imgBg, "m_txtName", Stretch(240, 0, 470, 0), "", Ink(46).Aligned(Align::Left).Shortened());
  AddPrize(*this, *m_imgBg, At({-350, 0}, {180, 60}, Anchor::Right));
  m_imgScore = &AddScore(*this, *m_imgBg, At({-125, 0}, {220, 72}, Anchor::Right), Ink(44));
}

FakeLeaderboardCellView& FakeLeaderboardCellView::AddRow(Node& parent, std::string name, const Placement& placement) {
  auto& row = *parent.Instantiate(std::move(name), [](Node& node) { node.Add<FakeLeaderboardCellView>().Build(); })
                   .Get<FakeLeaderboardCellView>();
  // Placed after Build, which sets the height for a list, so that the caller's placement decides.
  row.GetNode().Place(placement);
  return row;
}

void FakeLeaderboardCellView::BuildPodium(int place) {
  // The winner's step stands in the middle and highest.
  static constexpr std::array<float, 3> Xs{0, -330, 330}, Heights{380, 320, 290};
  // at() throws for a place outside 1 to 3, before the unchecked lookups below use the same index.
  const Tone& tone = *PlaceTones.at(place - 1);
  const float height = Heights[place - 1];
  Node& root = GetNode();
  // An offset of half the height stands each step on the bottom edge, whatever its height.
  root.Place(At({Xs[place - 1], height / 2}, {320, height}, Anchor::Bottom));
  isCustomLine = true;

  Node& step = AddImage(root, "Step", Stretch(), Card(tone, 36)).GetNode();
  m_txtName =
      &kit::AddText(step, "m_txtName", At({0, -50}, {290, 64}, Anchor::Top), "", Outlined(46, tone).Shortened());
  m_imgScore = &AddScore(*this, step, At({0, -120}, {230, 64}, Anchor::Top), Amount(40));
  // Set here because LoadData has no listScore to pick from.
  m_imgScore->sprite = Pill(Brown.Alpha(0.75f), tone.edge, 3);
  AddPrize(*this, step, At({0, -196}, {200, 58}, Anchor::Top));

  const float tile = place == 1 ? 176 : 150;
  // The picture's lower edge is 6 above the step: for the winner the centre lies 176 / 2 + 6 = 94
  // up.
  m_imgFlag = &AddImage(root, "m_imgFlag", At({0, tile / 2 + 6}, {tile, tile}, Anchor::Top), {});
  if (place == 1) AddImage(*m_imgFlag, "Crown", At({0, 30}, {120, 100}, Anchor::Top), Emoji("👑"));
  Node& badge = root.AddChild("Badge", At({-tile / 2 + 10, tile - 4}, {}, Anchor::Top));
  for (const Tone* placeTone : PlaceTones) listCupRank.push_back(Solid(placeTone->edge, Painter::Round));
  // Sits 25 up, where LoadData moves the number for places 1 to 3. The white face, inset by 5,
  // leaves a ring in the place's colour.
  m_imgCupRank = &AddImage(badge, "m_imgCupRank", At({0, 25}, {66, 66}), {});
  AddImage(*m_imgCupRank, "Face", Stretch(5), Solid(White, Painter::Round));
  m_txtPosition = &kit::AddText(badge, "m_txtPosition", At({}, {50, 50}), "", Ink(40));
}

}  // namespace Vorn::FakeLeaderboard
