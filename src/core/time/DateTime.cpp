/*
 * Converts between a single tick count from the year 1 and calendar fields, Unix seconds, local
 * time and text. Calendar work goes through std::chrono days, while the present time and the
 * zone's offset come from the host's clock. A DateTime does not record whether it is local or
 * universal, so callers must know which they hold before converting.
 */
#include "core/time/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "engine/Host.h"
#include "engine/base/Text.h"
#include "platform/Clock.h"

namespace Vorn {
namespace {
using namespace std::chrono;
constexpr sys_days FirstDay = year(1) / 1 / 1;
constexpr TimeSpan UnixEpoch = sys_days() - FirstDay;
// The last tick of 9999-12-31, one short of the year 10000.
constexpr TimeSpan Latest = sys_days(year(10000) / 1 / 1) - FirstDay - TimeSpan(1);

seconds OffsetAt(DateTime utc) { return Host().clock->UtcOffset(Clock::Instant(seconds(utc.UnixSeconds()))); }
}  // namespace

// The + and - operators with a span also build their result here, so a sum past either end stops
// at that end.
DateTime::DateTime(std::int64_t ticks) : m_Ticks(std::clamp<std::int64_t>(ticks, 0, Latest.count())) {}
// A day past the month's end rolls over, 30 February 2026 becoming 2 March, which is why Parse
// checks the date first.
DateTime::DateTime(int y, int m, int d) : DateTime(TimeSpan(sys_days(year(y) / m / d) - FirstDay).count()) {}

DateTime DateTime::UtcNow() { return DateTime() + UnixEpoch + Host().clock->UtcNow().time_since_epoch(); }
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::ToLocalTime() const { return *this + OffsetAt(*this); }
// The offset is looked up by universal time, which is not known yet, so a first guess finds it. If
// the zone goes from +1 to +2 at 01:00 universal time, local 01:30 first gets +2, which leads to
// 23:30; the offset there is +1, and the result is 00:30.
DateTime DateTime::ToUniversalTime() const { return *this - OffsetAt(*this - OffsetAt(*this)); }
// Floors instead of truncating, so half a second before 1970 is -1 and not 0.
std::int64_t DateTime::UnixSeconds() const { return floor<seconds>(TimeSpan(m_Ticks) - UnixEpoch).count(); }

std::optional<DateTime> DateTime::FromUnixSeconds(std::int64_t count) {
  // Tested before the conversion to ticks, which could overflow for large counts, and because the
  // constructor would clamp instead of refusing.
  if (count < -WholeSeconds(UnixEpoch) || count > WholeSeconds(Latest - UnixEpoch)) return std::nullopt;
  return DateTime() + UnixEpoch + seconds(count);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // Short forms are filled up to one shape first: "2026-03-02" becomes "2026-03-02T00:00:00.0".
  // The "Z" is dropped without shifting the time.
  std::string whole(Trim(text));
  if (whole.ends_with('Z')) whole.pop_back();
  if (whole.size() == 10) whole += "T00:00:00";
  if (whole.size() == 19) whole += ".0";
  constexpr std::string_view Shape = "0000-00-00T00:00:00.0";
  if (whole.size() < Shape.size()) return std::nullopt;
  if (whole[10] == ' ') whole[10] = 'T';
  for (std::size_t i = 0; i < whole.size(); ++i) {
    // A '0' in Shape stands for any digit, and so does each place beyond its end, which admits
    // longer fractions.
    const char expected = i < Shape.size() ? Shape[i] : '0';
    if (expected == '0' ? whole[i] < '0' || whole[i] > '9' : whole[i] != expected) return std::nullopt;
  }
  // Brings the fraction to seven digits, one per tick place: ".5" becomes 5000000 ticks, and
  // digits past the seventh are cut.
  whole.resize(27, '0');
  const auto number = [&](int at, int digits) { return *ParseNumber<int>(whole.substr(at, digits)); };
  const int y = number(0, 4), m = number(5, 2), d = number(8, 2), hour = number(11, 2), minute = number(14, 2),
            second = number(17, 2);
  // std::chrono accepts the year 0, which lies before the first tick, so it is refused separately.
  if (y < 1 || !(year(y) / m / d).ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return DateTime(y, m, d) + hours(hour) + minutes(minute) + seconds(second) + TimeSpan(number(20, 7));
}

year_month_day DateTime::Calendar() const { return FirstDay + floor<days>(TimeSpan(m_Ticks)); }
int DateTime::Year() const { return static_cast<int>(Calendar().year()); }
int DateTime::Month() const { return static_cast<unsigned>(Calendar().month()); }
int DateTime::Day() const { return static_cast<unsigned>(Calendar().day()); }
int DateTime::DayOfWeek() const { return weekday(Calendar()).c_encoding(); }
int DateTime::DayOfYear() const { return floor<days>(*this - DateTime(Year(), 1, 1)).count() + 1; }

std::string DateTime::Format(const char* pattern) const {
  // gmtime_r applies no zone, so the fields are this reading's own, be it local or universal.
  const std::time_t time = UnixSeconds();
  std::tm fields{};
  gmtime_r(&time, &fields);
  char text[128];
  // strftime returns 0 when the result does not fit the buffer, which gives an empty string.
  return {text, std::strftime(text, sizeof text, pattern, &fields)};
}

std::string DateTime::ToString() const {
  const auto fraction = (TimeOfDay() % 1s).count();
  // The year is padded here because %Y does not promise four digits, and Parse needs them.
  return fmt::format("{:04}{}{}", Year(), Format("-%m-%dT%H:%M:%S"), fraction ? fmt::format(".{:07}", fraction) : "");
}

}  // namespace Vorn
