#pragma once
#include "core/events/Controller.h"

namespace Vorn {

/// The stretches of the calendar that wins count into: the week, the season, the Balloon cycle and the race. Nothing
/// notices an end by itself while a level lasts or the app is away, so before a win is counted, and when the app comes
/// back, every period whose end has passed is settled here. Settling moves the end on, so each end is settled once.
class PeriodController : public Controller<PeriodController>, public IEventPauseApp {
 public:
  struct Period {
    std::function<bool()> isOver;
    /// Pays what the period had at its end, and starts the next, or closes it until one is joined.
    Action settle;
  };

  /// Settled in the order added, while `owner` lives.
  void Add(const Object& owner, Period period);
  /// Returns whether any was settled.
  bool SettleEnded();

  void OnEventRaise(std::string_view gameEvent, const EventParam&) override;
  void BehaviourPauseApp(bool isPause) override;

 private:
  struct Entry {
    ObjectId owner;
    Period period;
  };
  std::vector<Entry> m_Periods;
};

}  // namespace Vorn
