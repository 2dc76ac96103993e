/*
 * Reads elapsed time from the steady clock, and the date and time zone from the system.
 */
#include "host/SystemClock.h"

#include <ctime>

namespace Vorn {
using namespace std::chrono;

double SystemClock::RealSeconds() const { return duration<double>(steady_clock::now() - m_Start).count(); }

Clock::Instant SystemClock::UtcNow() const { return time_point_cast<microseconds>(system_clock::now()); }

seconds SystemClock::UtcOffset(Instant at) const {
  // Rounds down, also before 1970: -0.5 seconds becomes -1.
  const std::time_t time = floor<seconds>(at).time_since_epoch().count();
  std::tm local{};
  return seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

}  // namespace Vorn
