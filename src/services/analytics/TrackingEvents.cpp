/*
 * Builds the parameters of game events in layers: a derived event calls its base's GetParams by
 * qualified name and adds its own entries through With. Some values are read only when the
 * parameters are gathered, while others are stored in the event beforehand and keep describing the
 * moment it was made. Moving a value from one group to the other changes what is reported.
 */
#include "services/analytics/TrackingEvents.h"

#include "board/GamePlayGroup.h"
#include "board/InGamePlayGroup.h"
#include "board/ui/ScreenInGame.h"
#include "core/base/Locator.h"
#include "core/config/GameConst.h"
#include "core/player/Game.h"
#include "core/player/PlayerSecret.h"
#include "liveops/piggy_bank/PiggyBankController.h"
#include "monetization/segments/UserSegmentController.h"

namespace Vorn::TrackingEvent {
namespace {
// Both helpers use the segment controller without a null check, so it must exist when such an
// event is built or pushed.
std::string CurrentSegment() { return UserSegmentController::Instance()->GetTrackingSegment(); }
std::string LastSegment() { return UserSegmentController::Instance()->GetTrackingLastSegment(); }
}  // namespace

// FirebaseAnalyticModule looks for an int under the key "level" and sends it as the event's value,
// so a new key or type here also changes that value.
AnalyticParams Level::GetParams() const { return {{"level", DataPlayer().levelTracking}}; }

AnalyticParams ResultLevel::GetParams() const {
  return Level::GetParams().With(
      {{"time", static_cast<int>(DataGame().TimeFinishLevel())}, {"session_count", DataPlayer().LevelSessionCount()}});
}

AnalyticParams GameOver::GetParams() const {
  return ResultLevel::GetParams().With({{"result", GameAccess::GamePlay().IsWin()}});
}

// Takes its figures at construction, so a level that ends or changes before the push does not
// alter them; only "level" is read later.
LevelDetail::LevelDetail(std::string result)
    : m_Result(std::move(result)),
      m_CurrentSegment(CurrentSegment()),
      m_Time(static_cast<float>(DataGame().TimeFinishLevel())) {
  const InGamePlayGroup* level = GameAccess::InGame();
  // With no level in play, the move count and the time in game keep their initial values.
  if (!level) return;
  m_MoveCount = level->moveCount;
  // Time allowed, with the bonus for each continue, less the time left. If a level of 120 seconds
  // had one continue worth 30 and 40 were left, this would give 110.
  m_TimeInGame = level->CurrentLevel().time + GameConst::BonusContinueSeconds * level->timeContinue -
                 Locator::Game::ScreenInGame()->TimeRemain();
}

AnalyticParams LevelDetail::GetParams() const {
  return Level::GetParams().With({{"result", m_Result},
                                  {"time", m_Time},
                                  {"time_ingame", m_TimeInGame},
                                  {"move_count", m_MoveCount},
                                  {"current_segment", m_CurrentSegment}});
}

AnalyticParams ClickButton::GetParams() const { return Level::GetParams().With({{"btn_name", m_ButtonName}}); }

AnalyticParams UseItem::GetParams() const {
  return Level::GetParams().With({{"item_type", m_Type}, {"current_amount", m_Amount}});
}

AnalyticParams AddItem::GetParams() const {
  return Level::GetParams().With({{"item_type", m_Type}, {"source", m_Source}, {"current_amount", m_Amount}});
}

AnalyticParams GoldInOrigin::GetParams() const {
  // The balance is read at the push, so it includes changes made up to then, while the amount is
  // the one stored in the event.
  const int gold = DataPlayer().hybridData.GetResourceCount(ResourceType::Gold);
  return Level::GetParams().With({{"current_gold", gold}, {"amount", m_Amount}, {"action", m_Action}});
}

AnalyticParams Sfa::GetParams() const {
  return Level::GetParams().With({{"position", m_Position}, {"current_segment", CurrentSegment()}});
}

AnalyticParams BuyIAP::GetParams() const {
  return Level::GetParams().With({{"id", m_PackId},
                                  {"buy_times", DataPlayer().buyTimes},
                                  {"is_restore", m_IsRestore},
                                  {"current_segment", CurrentSegment()},
                                  {"last_segment", LastSegment()}});
}

// The counts and the segment are copied here, so a purchase made before the push does not change
// buy_count.
OfferInteraction::OfferInteraction(std::string id, std::string source, std::string interaction)
    : m_Offer{{"id", std::move(id)},
              {"source", std::move(source)},
              {"show_count", DataPlayer().showOfferTimes},
              {"buy_count", DataPlayer().buyTimes},
              {"current_segment", CurrentSegment()},
              {"interaction", std::move(interaction)}} {}

AnalyticParams OfferInteraction::GetParams() const { return Level::GetParams().With(m_Offer); }

// Asks the bank for its gold at the push, whereas PiggyBankPurchase reports the amount stored in
// the event.
AnalyticParams PiggyBankOpen::GetParams() const {
  return LevelDetail::GetParams().With({{"current_piggy_gold", PiggyBankController::Instance()->GoldAccumulate()}});
}

AnalyticParams PiggyBankPurchase::GetParams() const {
  return LevelDetail::GetParams().With(
      {{"current_piggy_gold", m_Gold}, {"is_success", m_IsSuccess}, {"purchase_times", m_Times}});
}

}  // namespace Vorn::TrackingEvent
