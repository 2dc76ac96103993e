#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace Vorn {

/// Counted in ticks of 100 nanoseconds; any coarser std::chrono duration converts to it.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

inline double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }
/// Truncated towards zero.
inline std::int64_t WholeSeconds(TimeSpan span) {
  return std::chrono::duration_cast<std::chrono::seconds>(span).count();
}

/// A reading of a calendar and clock, from the year 1 to 9999. Records store its ticks, or its text.
class DateTime {
 public:
  DateTime() = default;
  /// Ticks since 0001-01-01. Values outside the calendar are brought to its nearest end.
  explicit DateTime(std::int64_t ticks);
  DateTime(int year, int month, int day);

  /// The device's local time.
  static DateTime Now();
  static DateTime UtcNow();
  /// Universal time; nothing when it lies outside the calendar.
  static std::optional<DateTime> FromUnixSeconds(std::int64_t seconds);
  /// "2026-03-02", or that with "T10:00:00" or " 10:00:00", a fraction and "Z".
  static std::optional<DateTime> Parse(std::string_view text);

  std::int64_t Ticks() const { return m_Ticks; }
  std::int64_t UnixSeconds() const;
  /// Takes this as universal time.
  DateTime ToLocalTime() const;
  /// Takes this as local time.
  DateTime ToUniversalTime() const;

  /// Midnight of the same day.
  DateTime Date() const { return DateTime(m_Ticks - TimeOfDay().count()); }
  TimeSpan TimeOfDay() const { return TimeSpan(m_Ticks) % std::chrono::days(1); }
  int Year() const;
  int Month() const;
  int Day() const;
  /// Sunday is 0.
  int DayOfWeek() const;
  /// From 1.
  int DayOfYear() const;

  /// With the codes of strftime, such as "%Y-%m-%d".
  std::string Format(const char* pattern) const;
  /// "2026-03-02T10:00:00", with a fraction if there is one.
  std::string ToString() const;

  DateTime operator+(TimeSpan span) const { return DateTime(m_Ticks + span.count()); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime earlier) const { return TimeSpan(m_Ticks - earlier.m_Ticks); }
  auto operator<=>(const DateTime&) const = default;

 private:
  std::chrono::year_month_day Calendar() const;
  std::int64_t m_Ticks = 0;
};

}  // namespace Vorn
