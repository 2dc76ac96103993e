/*
 * Builds an entry of the race in one of two shapes, a list row or a podium column, and fills it
 * from leaderboard data. Both Build methods create the same set of parts, so LoadData serves
 * either shape without asking which it has. One of them must run first, because LoadData writes
 * through the part pointers and picks from the sprite lists they fill. Prizes, ranks and countries
 * come through the controller, the player's own name and picture from the profile.
 */
#include "liveops/magic_streak/views/LineMagicStreak.h"

#include "core/player/ProfileController.h"
#include "kit/Icons.h"
#include "kit/Surfaces.h"
#include "kit/Text.h"
#include "liveops/magic_streak/MagicStreakController.h"

namespace Vorn {
using namespace kit;
namespace {
constexpr Color MyInk = Color(5 / 255.f, 68 / 255.f, 0, 1), OtherInk = Color(129 / 255.f, 63 / 255.f, 0, 1);

Sprite Medal(const Tone& tone) { return Pill({tone.top, tone.bottom}, tone.edge, 5); }
// Switches the node that holds the part, so whatever hangs under it goes with it.
void SetActive(const Component* part, bool isActive) { part->GetNode().SetActive(isActive); }
}  // namespace

void LineMagicStreak::Build() {
  Node& root = GetNode();
  // In order of place, since LoadData picks with the place less one.
  listCupRank = {Medal(Gold), Medal(Silver), Medal(Bronze)};
  listBgItem = {Card(Mint, 30), Card(Cream, 30)};
  listBgRank = {Medal(Green), Medal(Bronze)};

  m_imgBg = &AddImage(root, "m_imgBg", Stretch(0, 6, 0, 6), listBgItem[1]);
  m_imgNormalUser = &AddImage(root, "m_imgNormalUser", Stretch(), {});
  m_imgMyUser = &AddImage(root, "m_imgMyUser", Stretch(), {});
  // The plain badge and the medal share this spot; LoadData shows the one that fits the place.
  const Placement place = At({60, 0}, {76, 76}, Anchor::Left);
  bgRank = &AddImage(root, "bgRank", place, listBgRank[1]);
  m_txtPosition = &kit::AddText(*bgRank, "m_txtPosition", Stretch(8), "", Outlined(40, Bronze));
  m_imgCupRank = &AddImage(root, "m_imgCupRank", place, {});
  m_cupRank = &AddImage(*m_imgCupRank, "m_cupRank", Stretch(), listCupRank[0]);
  m_txtPositionWithCup = &kit::AddText(*m_imgCupRank, "m_txtPositionWithCup", Stretch(8), "", Outlined(42, Gold));
  m_imgFlag = &AddImage(root, "m_imgFlag", At({152, 0}, {84, 84}, Anchor::Left), {});
  m_txtName =
      &kit::AddText(root, "m_txtName", At({340, 0}, {250, 60}, Anchor::Left), "", TextStyle{42, OtherInk}.Shortened());
  m_txtName->style.Edit()->align = Align::Left;

  Node& prize = root.AddChild("Prize", At({-290, 0}, {130, 60}, Anchor::Right));
  AddImage(prize, "Coin", At({24, 0}, {46, 46}, Anchor::Left), Coin());
  txtCoinReward = &kit::AddText(prize, "txtCoinReward", Stretch(50, 0, 0, 0), "", Ink(38));
  Node& score = AddImage(root, "Score", At({-125, 0}, {190, 64}, Anchor::Right), Pill(Cream.bottom, Cream.lip, 3));
  AddImage(score, "Ball", At({28, 2}, {64, 64}, Anchor::Left), Emoji("🔮"));
  m_txtScore = &kit::AddText(score, "m_txtScore", Stretch(62, 4, 12, 4), "", {42, OtherInk});
}

// The place indexes listCupRank, so 0 or 4 would read outside it.
void LineMagicStreak::Build(int podiumPlace) {
  Node& root = GetNode();
  // All three medals are kept even in a single column, because LoadData chooses by the entry's
  // place and not by the column's.
  listCupRank = {Medal(Gold), Medal(Silver), Medal(Bronze)};
  const bool isFirst = podiumPlace == 1;
  const Tone& tone = isFirst ? Gold : podiumPlace == 2 ? Silver : Bronze;
  // Both cards are the same, so the player's column keeps its metal colour although LoadData still
  // picks by whose entry it is.
  listBgItem = {Card(tone, 30), Card(tone, 30)};
  listBgRank = {Medal(Green), Medal(Bronze)};
  const float height = isFirst ? 420 : 370;
  // Raised by half its own height, 210 for the first place and 185 for the others, so that all
  // columns stand on the same line.
  root.Place(At({0, height / 2}, {240, height}, Anchor::Bottom));

  m_imgBg = &AddImage(root, "m_imgBg", Stretch(0, 0, 0, 150), listBgItem[1]);
  m_imgNormalUser = &AddImage(root, "m_imgNormalUser", Stretch(), {});
  m_imgMyUser = &AddImage(root, "m_imgMyUser", Stretch(), {});
  if (isFirst) AddImage(root, "Crown", At({0, 30}, {96, 96}, Anchor::Top), Emoji("👑"));
  m_imgFlag = &AddImage(root, "m_imgFlag", At({0, -90}, {130, 130}, Anchor::Top), {});
  m_imgCupRank = &AddImage(root, "m_imgCupRank", At({-96, -50}, {64, 64}, Anchor::Top), {});
  m_cupRank = &AddImage(*m_imgCupRank, "m_cupRank", Stretch(), listCupRank[podiumPlace - 1]);
  m_txtPositionWithCup = &kit::AddText(*m_imgCupRank, "m_txtPositionWithCup", Stretch(8), "", Outlined(38, tone));
  bgRank = &AddImage(root, "bgRank", At({-96, -50}, {64, 64}, Anchor::Top), listBgRank[1]);
  m_txtPosition = &kit::AddText(*bgRank, "m_txtPosition", Stretch(8), "", Outlined(34, Bronze));

  m_txtName =
      &kit::AddText(root, "m_txtName", At({0, -190}, {220, 56}, Anchor::Top), "", TextStyle{42, OtherInk}.Shortened());
  Node& score = AddImage(root, "Score", At({0, -252}, {200, 56}, Anchor::Top), Pill(White.Alpha(0.85f), tone.edge, 3));
  AddImage(score, "Ball", At({28, 0}, {48, 48}, Anchor::Left), Emoji("🔮"));
  m_txtScore = &kit::AddText(score, "m_txtScore", Stretch(52, 4, 12, 4), "", {38, OtherInk});
  Node& prize = AddImage(root, "Prize", At({0, -314}, {200, 56}, Anchor::Top), Pill(Cream.top, tone.edge, 3));
  AddImage(prize, "Coin", At({28, 0}, {46, 46}, Anchor::Left), Coin());
  txtCoinReward = &kit::AddText(prize, "txtCoinReward", Stretch(52, 4, 12, 4), "", Ink(38));
}

// Without `checkNull`, a missing entry leaves the cell as it was, neither hidden nor emptied.
void LineMagicStreak::LoadData(const std::optional<Entry>& data, bool checkNull, bool /*isMy*/) {
  if (checkNull) GetNode().SetActive(data.has_value());
  if (!data) return;
  const MagicStreakController& streak = MagicStreak();
  Data = *data;
  const int position = Data.index;
  const bool isMe = Data.isMe;
  m_txtName->text = Data.name;
  m_txtScore->text = std::to_string(Data.trophy);
  m_txtPosition->text = m_txtPositionWithCup->text = std::to_string(position);

  SetActive(m_imgCupRank, position < 4);
  // The check keeps a place below 1 from indexing outside the list; the medal then keeps its last
  // sprite.
  if (position >= 1 && position <= 3) m_cupRank->sprite = listCupRank[position - 1];
  const int prize = streak.dataConfig.GetRewardByRank(position);
  txtCoinReward->text = std::to_string(prize);
  // The coin and the amount share this parent, so a place without a prize shows neither.
  txtCoinReward->GetNode().Parent()->SetActive(prize > 0);
  SetActive(bgRank, position > 3);
  SetActive(m_txtPosition, position > 3);
  // Judged by the trophies, not by the place, and written after the number it replaces. Only the
  // plain badge gets the dashes, so a medal keeps its number even for an unranked score.
  if (streak.TrophyToRank(Data.trophy).rankName == FakeLeaderboard::FakeLeaderboardRankType::Unrank)
    m_txtPosition->text = "---";

  for (Label* text : {&*m_txtName, &*m_txtScore}) text->style.Edit()->color = isMe ? MyInk : OtherInk;
  bgRank->sprite = listBgRank[isMe ? 0 : 1];
  m_imgBg->sprite = listBgItem[isMe ? 0 : 1];

  const FakeLeaderboard::NationalData* country = streak.NationalByID(Data.nationalID);
  SetActive(m_imgFlag, country != nullptr);
  // An unknown country ends the filling here with the picture hidden, and the name stays the one
  // in the entry, for the player too.
  if (!country) return;
  if (isMe) {
    m_imgFlag->sprite = Layers({Card(Orange, 22), Scaled(ProfileController::Instance()->GetCurrentAvatar(), 0.8f)});
    // Replaces the name set above, so a change in the profile shows without touching the entry.
    m_txtName->text = ProfileController::Instance()->playerInfo->name;
  } else {
    m_imgFlag->sprite = Avatar(country->avatarEmoji, Teal);
  }
}

}  // namespace Vorn
