/*
 * Fills a cell that Build or BuildPodium has laid out from one board entry. LoadData keeps a copy
 * of the entry, writes the texts, medal and prize, and calls ShowPicture for the flag or avatar.
 * One path serves both looks, since optional images may be null and sprite lists empty.
 */
#include "liveops/leaderboard/views/FakeLeaderboardCellView.h"

#include "core/base/Controllers.h"
#include "core/player/ProfileController.h"
#include "kit/Icons.h"
#include "liveops/leaderboard/FakeLeaderboardController.h"

namespace Vorn::FakeLeaderboard {
namespace {
constexpr Color MyInk{5 / 255.f, 68 / 255.f, 0, 1}, OtherInk{129 / 255.f, 63 / 255.f, 0, 1};
// Picked by country index modulo six: index 7 gives element 1, Pink. The cast to unsigned keeps a
// negative index inside the array.
constexpr std::array<kit::Tone, 6> TileTones{kit::Mint, kit::Pink, kit::Silver, kit::Gold, kit::Teal, kit::Orange};

void Pick(Image* image, const std::vector<Sprite>& pair, bool isMe) {
  // A podium step leaves its lists empty, so the sprites set while building it stay.
  if (image && pair.size() == 2) image->sprite = pair[isMe ? 0 : 1];
}
}  // namespace

void FakeLeaderboardCellView::LoadData(const FakeLeaderboardUserData* data, TypeRank typeDataRank, bool checkNull,
                                       bool /*isMy*/) {
  // With `checkNull` off, a null entry leaves the cell visible with what it drew last, and only
  // clears m_Data.
  if (checkNull && !data) return GetNode().SetActive(false);
  GetNode().SetActive(true);
  m_Data = data ? std::optional(*data) : std::nullopt;
  if (!data) return;

  const bool isMe = data->isMe;
  m_txtName->text = data->name;
  // A generated entry carries its weekly score in `trophy`; only the player's is kept apart.
  m_txtScore->text = std::to_string(isMe && typeDataRank == TypeRank::Weekly ? data->trophyWeekly : data->trophy);
  const int position = data->index;
  m_txtPosition->text = std::to_string(position);
  const bool isPlaced = position >= 1 && position < 4;
  if (m_imgCupRank) {
    m_imgCupRank->SetEnabled(isPlaced);
    if (isPlaced && position <= std::ssize(listCupRank)) m_imgCupRank->sprite = listCupRank[position - 1];
  }
  // Second place on the World board gets a medal but no prize.
  const bool hasPrize = isPlaced && typeDataRank == TypeRank::Weekly;
  if (txtCoinReward && hasPrize)
    txtCoinReward->text =
        std::to_string(Controllers::Require<FakeLeaderboardController>().dataConfig.GetRewardByRank(position));
  if (groupCoinReward) groupCoinReward->SetActive(hasPrize);
  // Lifts the number onto the medal's disc, and puts it back when the cell is loaded again with a
  // lower place.
  m_txtPosition->GetNode().position.Edit()->y = isPlaced ? 25 : 0;

  ShowPicture(*data, typeDataRank);
  Pick(m_imgBg, listBgItem, isMe);
  Pick(m_imgRank, listRank, isMe);
  Pick(m_imgScore, listScore, isMe);
  if (!isCustomLine)
    for (Label* text : {&*m_txtName, &*m_txtScore}) text->style.Edit()->color = isMe ? MyInk : OtherInk;
}

void FakeLeaderboardCellView::ShowPicture(const FakeLeaderboardUserData& data, TypeRank typeDataRank) {
  const NationalData* country = Controllers::Require<FakeLeaderboardController>().NationalByID(data.nationalID);
  m_imgFlag->GetNode().SetActive(country != nullptr);
  if (!country) return;
  // The tile's colour follows the country.
  const kit::Tone& tone = TileTones[static_cast<unsigned>(country->index) % TileTones.size()];
  const ProfileController& profile = *ProfileController::Instance();
  // Replaces the name that LoadData took from the entry, so LoadData has to write its own before
  // calling this.
  if (data.isMe) m_txtName->text = profile.playerInfo->name;
  if (typeDataRank == TypeRank::Country)
    m_imgFlag->sprite = kit::Avatar(country->flagEmoji, data.isMe ? kit::Green : tone);
  else
    m_imgFlag->sprite = data.isMe ? profile.GetCurrentAvatar() : kit::Avatar(country->avatarEmoji, tone);
}

}  // namespace Vorn::FakeLeaderboard
