#pragma once
#include "platform/NamedValues.h"

namespace Vorn {

using AnalyticParams = NamedValues;

namespace TrackingEvent {
/// Something to report, for the services hub's PushEvent. It gathers its parameters when it is pushed.
class AnalyticEvent {
 public:
  virtual ~AnalyticEvent() = default;
  virtual std::string Name() const { return "EVENT"; }
  virtual float GetValue() const { return 1; }
  virtual AnalyticParams GetParams() const { return {}; }
};
}  // namespace TrackingEvent
using TrackingEvent::AnalyticEvent;

}  // namespace Vorn
