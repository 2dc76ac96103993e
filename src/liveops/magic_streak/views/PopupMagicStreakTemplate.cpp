/*
 * Lays out the Magic Streak popup and keeps pointers to the parts that change later: the timer,
 * the multiplier bar, the finish banner, the list, the player's own row and the two summary
 * figures. Positions below the panel's top are negative y values. Everything from the list down is
 * derived from cellSize, so a different row height moves the own row and the summary along with
 * it, while the podium and bar stay at fixed distances.
 */
#include "kit/Gauges.h"
#include "kit/Icons.h"
#include "kit/Surfaces.h"
#include "kit/Text.h"
#include "liveops/magic_streak/views/PopupMagicStreak.h"

namespace Vorn {
using namespace kit;
namespace {
// Distances from the panel's top, to the centres of its parts.
constexpr float Height = 1600, PodiumFoot = 600, BarY = 665, ListTop = 745, ListRows = 4.6f;

// Builds one summary card, with a fixed caption on the left, and returns the empty label on the
// right for the caller to fill. The card and the label share `name`. An empty icon adds no image
// node.
Label& AddSummary(Node& parent, const char* name, float x, const char* caption, Sprite icon) {
  Node& box = AddImage(parent, name, At({x, 0}, {380, 96}), Card(Cream, 26));
  kit::AddText(box, "Caption", At({115, 0}, {170, 60}, Anchor::Left), caption, Ink(40).Aligned(Align::Left));
  if (icon) AddImage(box, "Icon", At({-180, 0}, {56, 56}, Anchor::Right), std::move(icon));
  return kit::AddText(box, name, At({-86, 0}, {120, 70}, Anchor::Right), "", Ink(56).Aligned(Align::Right));
}
}  // namespace

void PopupMagicStreak::Build() {
  const PopupFrame frame = BuildFrame({"Magic Streak", Purple, Height, -20});
  Node& panel = *mainPanel;
  frame.frame->sprite = Panel(Purple, 72, 28, {Hex(0x9C4FE8), Hex(0x6A2BC0)});
  AddImage(panel, "Rays", At({0, -340}, {1000, 620}, Anchor::Top), Sunburst(White.Alpha(0.18f)));
  AddImage(panel, "Sparkles", At({0, -330}, {760, 360}, Anchor::Top), Sparkles());
  AddImage(panel, "Ball", At({-110, -200}, {110, 110}, Anchor::TopRight), Emoji("🔮"));
  btnInfo = &AddHelpButton(panel, "btnInfo", {30, -16});
  timeCooldown = &TimeMagicStreak::AddTo(AddTimer(panel, "timeCooldown", {170, -170}, Anchor::TopLeft));
  BuildPodium(panel);

  // The bar and the finish banner fill the same 800 by 120 place, so showing both at once would
  // lay one over the other.
  groupRanking = &panel.AddChild("groupRanking", At({0, -BarY}, {800, 120}, Anchor::Top));
  coefficientsBar = &groupRanking->Instantiate<CoefficientsBar>(At({}, {800, 120}));
  groupFinish = &panel.AddChild("groupFinish", At({0, -BarY}, {800, 120}, Anchor::Top));
  Node& over = AddImage(*groupFinish, "Banner", Stretch(), Pill({Gold.top, Gold.bottom}, Gold.edge, 6));
  kit::AddText(over, "Caption", Stretch(30, 10, 30, 10), "The race is over!", Outlined(56, Gold));

  const float listHeight = cellSize * ListRows;
  // The extra 24 makes up for the 12 that listScroller is inset on each side, so exactly 4.6 rows
  // fit. The cut row hints that the list scrolls.
  const float wellHeight = listHeight + 24;
  Node& well = AddImage(panel, "List", At({0, -ListTop - wellHeight / 2}, {830, wellHeight}, Anchor::Top), Well(36));
  listScroller = &well.AddChild("listScroller", Stretch(12)).Add<ListScroller>(Axis::Vertical);
  listScroller->spacing = 0;

  // Adds up the well, a gap of 20 and half a row to reach the row's centre. With a cellSize of 100
  // the well is 484 high, its lower edge is at -1229 and this row is centred at -1299.
  const float myY = -ListTop - wellHeight - 20 - cellSize / 2;
  Node& mine = panel.AddChild("MyRow", At({0, myY}, {820, cellSize}, Anchor::Top));
  m_cellMy = &mine.Instantiate<LineMagicStreak>();
  m_cellMy->GetNode().Place(Stretch());
  // The 68 is a gap of 20 plus half of the summary's height of 96.
  Node& summary = panel.AddChild("Summary", At({0, myY - cellSize / 2 - 68}, {800, 96}, Anchor::Top));
  txt_myRank = &AddSummary(summary, "txt_myRank", -205, "Your rank", {});
  txt_CoinReward = &AddSummary(summary, "txt_CoinReward", 205, "Prize", Coin());

  Node& continueSlot = panel.AddChild("Continue", At({0, -40}, {560, 150}, Anchor::Bottom));
  btnContinue = &AddButton(continueSlot, "btnContinue", At({}, {560, 150}), Green, "Continue");

  const std::vector<Tutorial::Step> rules{{Emoji("🔮"), "Win levels to score points in a race of 24 hours"},
                                          {Emoji("✨"), "Each win in a row raises the multiplier, up to x100"},
                                          {Emoji("💔"), "Lose or quit a level and the multiplier starts again"},
                                          {Coin(), "The best places win gold when the race ends"}};
  tutorialMagicStreak = &GetNode().Instantiate<Tutorial>("Magic Streak", Purple, rules);
}

void PopupMagicStreak::BuildPodium(Node& panel) {
  Node& podium = panel.AddChild("Podium", At({0, -PodiumFoot}, {800, 0}, Anchor::Top));
  // The rows go from the third place up: right, left, then the middle.
  constexpr std::array<float, 3> Columns{265, -265, 0};
  // Slot and place run in opposite directions: slot 0 holds place 3 at x 265, slot 1 place 2 at
  // -265, and slot 2 place 1 in the middle. Code that fills m_cellTop3 has to keep to this order.
  for (int row = 0; row < 3; ++row) {
    m_cellTop3[row] = &podium.Instantiate<LineMagicStreak>(3 - row);
    m_cellTop3[row]->GetNode().position.Edit()->x = Columns[row];
  }
}

}  // namespace Vorn
