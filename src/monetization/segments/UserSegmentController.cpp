/*
 * Sorts players into segments, a pay status with a value of Low or Normal, which decide the offer
 * and the time adjustment of a level. Three events drive it: a new game uses up a countdown,
 * choosing a tab activates or demotes the segment, and a purchase works out the status afresh.
 * They share the saved m_Data and m_NeedShowOffer, which asks for the offer to be presented until
 * OnShow clears it.
 */
#include "monetization/segments/UserSegmentController.h"

#include "core/events/EventController.h"
#include "core/events/ModuleController.h"
#include "core/player/DataController.h"
#include "core/player/Game.h"
#include "core/player/PlayerSecret.h"
#include "core/ui/UIGroup.h"
#include "monetization/segments/OfferViews.h"
#include "monetization/store/IInAppPurchaseService.h"
#include "services/hub/ServicesController.h"
#include "tools/console/CheatCode.h"

namespace Vorn {
namespace {
using SegmentOfferMapping::Offer;
constexpr int HighMilestone = 10, LevelInitSegment = 24, PendingActiveAfterPay = 5, LevelsCounted = 10;

struct StatusRules {
  int spendDownBudget, timeCutPercent, longestTimeCut;
};
// The status is used as an index, so the rows must stay in the enum's order: NonPay, LowPay,
// HighPay. A value outside them, as from a damaged save, makes at() throw.
const StatusRules& RulesOf(SegmentStatus status) {
  static constexpr std::array<StatusRules, 3> Rules{{{8, 0, 0}, {15, 12, 15}, {30, 25, 30}}};
  return Rules.at(static_cast<int>(status));
}

std::string ForTracking(const std::string& segment) { return ToLower(ReplaceAll(segment, "-", "_")); }

// Goes down one step at a time, first in value and then in status: HighPay Normal, HighPay Low,
// LowPay Normal, and so on down to NonPay Low, which stays as it is.
void Demote(UserSegmentData& data) {
  if (data.segmentValue == SegmentValue::Normal) {
    data.segmentValue = SegmentValue::Low;
  } else if (data.segmentStatus != SegmentStatus::NonPay) {
    data.segmentStatus = data.segmentStatus == SegmentStatus::HighPay ? SegmentStatus::LowPay : SegmentStatus::NonPay;
    data.segmentValue = SegmentValue::Normal;
  }
}
}  // namespace

void UserSegmentController::BehaviourAwake() {
  m_Data = Data().LoadData<UserSegmentData>(SaveKey);
  // The loaded object itself is registered for saving, so the methods below change it without a
  // save call.
  Data().SetAutoSaveObject(SaveKey, m_Data);
  EventController::AddObserver(EventList::GamePlay::ON_CHOOSE_TAB, *this, [this] { CheckUpdateUserSegment(); });
  EventController::AddObserver(EventList::GamePlay::NEW_GAME, *this, [this] { OnStartNewGame(); });
  EventController::AddObserver(EventList::Service::PURCHASE_RESULT, *this, [this](const EventData& result) {
    // A payment left pending by an earlier run is a sale too, though its notice calls it a restore.
    const bool isSuccess = std::any_cast<bool>(result.at(1)), isPayment = std::any_cast<bool>(result.at(3));
    // The sender must put a string at 0 and bools at 1 and 3, because any_cast throws on another
    // type.
    if (isSuccess && isPayment) PurchaseProductResult(std::any_cast<std::string>(result.at(0)));
  });
  AddCheat();
  ModuleController::cheatCode().onCheatCodeOpen.Connect(*this, [this] { AddCheat(); });
}

// The displayed values are taken when the rows are added, so methods that change the data call
// this again to pass on the new ones.
void UserSegmentController::AddCheat() {
  CheatCode& console = ModuleController::cheatCode();
  console.AddCheatCodeButtonWithDropdown(
      "Segment status",
      [data = m_Data](CheatCodeParam& row) {
        data->segmentStatus = static_cast<SegmentStatus>(row.dropdownParam.value);
      },
      {"NonPay", "LowPay", "HighPay"}, static_cast<int>(Status()));
  console.AddCheatCodeButtonWithDropdown(
      "Segment value",
      [data = m_Data](CheatCodeParam& row) { data->segmentValue = static_cast<SegmentValue>(row.dropdownParam.value); },
      {"Low", "Normal"}, static_cast<int>(Value()));
  AddSpendDownCheat();
  console.AddCheatCodeButtonWithInput("Last 10 level pay", {}, {{fmt::format("{}", GetPayInfo())}});
  console.AddCheatCodeButtonWithInput("Pending play",
                                      [data = m_Data](CheatCodeParam& row) { data->pendingActive = row.Number<int>(); },
                                      {{std::to_string(m_Data->pendingActive)}});
}

// Kept apart from AddCheat because most new games change this number alone.
void UserSegmentController::AddSpendDownCheat() {
  ModuleController::cheatCode().AddCheatCodeButtonWithInput(
      "Spend down segment", [data = m_Data](CheatCodeParam& row) { data->spendDownSegment = row.Number<int>(); },
      {{std::to_string(m_Data->spendDownSegment)}});
}

// The starter pack ends when it is bought or when the segment becomes active. A first payment of
// any kind activates the segment, so it also ends this offer.
bool UserSegmentController::IsStarterPackActive() const {
  const PlayerSecret& player = PlayerData();
  return player.level >= player.levelShowStarterPack && !player.isBoughtStarterPack && !m_Data->isActiveSegment &&
         !m_Data->HasBought(SegmentOfferMapping::StarterPack);
}

std::optional<std::string_view> UserSegmentController::GetSegmentOffer() const {
  // Checked first, so the starter pack is offered even while isUserSegment is off.
  if (IsStarterPackActive()) return SegmentOfferMapping::StarterPack;
  if (!Game().isUserSegment || m_Data->pendingActive > 0 || !m_Data->isActiveSegment) return std::nullopt;
  // A spent one-time offer gives way to the next in the list that is not.
  const Offer* offer = SegmentOfferMapping::Find(&Offer::name, SegmentOfferMapping::GetOfferName({Status(), Value()}));
  while (offer->isOneTime && m_Data->HasBought(offer->name)) ++offer;
  // The walk above has no end check: every one-time offer in the list needs a repeatable one
  // somewhere after it.
  return offer->name;
}

float UserSegmentController::GetPayInfo() const {
  const int now = PlayerData().level;
  float sum = 0;
  for (const auto& [level, paid] : m_Data->PayInfo)
    if (level > 0 && level <= now && level >= now - LevelsCounted) sum += paid;
  return sum;
}

int UserSegmentController::TimeGameIncreaseBySegment(float timeLevel) const {
  if (!Game().isUserSegment) return 0;
  const StatusRules& rules = RulesOf(Status());
  // The share is cut to a whole number, rounded up to a multiple of 5 and then capped. For LowPay,
  // 100 gives 12, then 15; for HighPay, 180 gives 45, capped to 30. NonPay always comes out as 0.
  const int share = rules.timeCutPercent * static_cast<int>(timeLevel) / 100;
  return std::min((share + 4) / 5 * 5, rules.longestTimeCut);
}

void UserSegmentController::OnPurchasedOffer(std::string_view offerName) {
  // Each name is stored once, however often the offer is bought.
  if (!m_Data->HasBought(offerName)) m_Data->boughtOffer.emplace_back(offerName);
}

std::string UserSegmentController::GetTrackingSegment() const { return ForTracking(m_Data->SegmentString()); }
std::string UserSegmentController::GetTrackingLastSegment() const { return ForTracking(m_LastSegment); }

// The budget depends on the status, so call this after the status has changed, not before.
void UserSegmentController::RefillBudget() { m_Data->spendDownSegment = RulesOf(Status()).spendDownBudget; }

void UserSegmentController::CheckUpdateUserSegment() {
  PlayerSecret& player = PlayerData();
  // The exchange marks the pack as shown, so only the first check that finds it active asks for
  // the popup.
  if (IsStarterPackActive() && !std::exchange(player.hasShowedStarterPack, true)) m_NeedShowOffer = true;
  // Below level 24 only players with a recent payment go on, since a purchase may have activated
  // their segment early.
  if (player.level < LevelInitSegment && GetPayInfo() == 0) return;

  // Activation is tested before the budget, so a player who has just become active gets a full
  // budget rather than a demotion.
  if (player.level >= LevelInitSegment && !m_Data->isActiveSegment) {
    m_Data->isActiveSegment = m_NeedShowOffer = true;
    RefillBudget();
  } else if (m_Data->spendDownSegment <= 0) {
    Log::Info("update user segment on exhause spend down segment");
    Demote(*m_Data);
    RefillBudget();
    // Set even when Demote had nowhere lower to go, so a NonPay Low player is shown the offer
    // again after each spent budget.
    m_NeedShowOffer = true;
  }
  Log::Info("User segment: {}", m_Data->SegmentString());
  AddCheat();
}

void UserSegmentController::PurchaseProductResult(const std::string& productId) {
  const double price = Services().IAP().GetProductPrice(productId);
  Log::Info("purchase success: {}, price: {}", productId, price);
  // Payments made at the same level add up in one entry. It is written before GetPayInfo runs, so
  // the new payment counts towards the status.
  m_Data->PayInfo[PlayerData().level] += static_cast<float>(price);

  // Taken before the segment changes, both for the comparison below and for
  // GetTrackingLastSegment.
  m_LastSegment = m_Data->SegmentString();
  const float paid = GetPayInfo();
  m_Data->segmentValue = SegmentValue::Normal;
  // The status follows the recent sum, not the old status: 4.99 gives LowPay, and another 5.99
  // makes 10.98 and HighPay.
  m_Data->segmentStatus = paid == 0               ? SegmentStatus::NonPay
                          : paid >= HighMilestone ? SegmentStatus::HighPay
                                                  : SegmentStatus::LowPay;
  if (m_Data->SegmentString() != m_LastSegment) m_NeedShowOffer = true;

  RefillBudget();
  // Buying a segment offer pauses offers for the next 5 new games; other products start no pause.
  if (SegmentOfferMapping::OfferNameMap.contains(productId)) m_Data->pendingActive = PendingActiveAfterPay;
  m_Data->isActiveSegment = true;
  AddCheat();
}

void UserSegmentController::OnStartNewGame() {
  // Games in the pause do not use up the budget. From 5, the fifth game reaches 0 and asks for the
  // offer again, and the sixth is the first to count against the budget.
  if (m_Data->pendingActive > 0) {
    if (--m_Data->pendingActive == 0) m_NeedShowOffer = true;
    AddCheat();
    return;
  }
  // This can go below zero, as demotion waits for the next tab choice; hence the test for <= 0
  // there.
  --m_Data->spendDownSegment;
  AddSpendDownCheat();
}

// The request stays set while segments are off, and counts again once they are on.
bool UserSegmentController::IsNeedShow() { return m_NeedShowOffer && (Game().isUserSegment || IsStarterPackActive()); }

void UserSegmentController::OnShow() {
  m_NeedShowOffer = false;
  auto& popup = UI().GetPopup<PopupBaseUserSegment>();
  // The old handler is removed first, so that repeated shows do not make OnHide run several times.
  popup.onHideDone.Disconnect(*this);
  popup.onHideDone.Connect(*this, [this] { OnHide(); });
  popup.Show();
}

}  // namespace Vorn
