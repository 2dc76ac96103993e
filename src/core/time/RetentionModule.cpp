/*
 * Loads the first and last start from the store, updates the two day counts from the local time
 * and writes them back.
 */
#include "core/time/RetentionModule.h"

namespace Vorn {
namespace {
constexpr const char* FIRST_TIME_KEY = "Retention.FirstTime";
constexpr const char* LAST_TIME_KEY = "Retention.LastTime";
constexpr const char* COUNT_DATE_KEY = "Retention.CountDate";
constexpr const char* COUNT_DAY_KEY = "Retention.CountDay";
}  // namespace

void RetentionModule::UpdateTimeNow() {
  const DateTime now = m_Time.GetTimeNowToLocal();
  const auto stamp = [&](const char* key) { m_Data.SetString(key, std::to_string(now.Ticks())); };
  const auto stored = [&](const char* key) {
    // A missing or unreadable stamp reads as now, adding no days.
    return DateTime(ParseNumber<std::int64_t>(m_Data.GetString(key)).value_or(now.Ticks()));
  };
  if (!m_Data.HasKey(FIRST_TIME_KEY)) {
    stamp(FIRST_TIME_KEY);
    stamp(LAST_TIME_KEY);
  }

  m_FirstTime = stored(FIRST_TIME_KEY);
  m_LastTime = stored(LAST_TIME_KEY);
  // Compares calendar dates, so 23:50 to 00:10 adds one. It needs the old stamp, so LAST_TIME_KEY
  // is rewritten only afterwards.
  m_CountDate = m_Data.GetInt(COUNT_DATE_KEY, 1) + (m_LastTime.Date() != now.Date());
  stamp(LAST_TIME_KEY);
  const auto days = std::chrono::duration_cast<std::chrono::days>(now - m_FirstTime).count();
  // Counts full 24-hour spans: 23 hours after the first start is still day 1, 24 hours is day 2.
  // With the clock before the first start, the stored count is kept.
  m_CountDay = days >= 0 ? static_cast<int>(days) + 1 : m_Data.GetInt(COUNT_DAY_KEY, 1);
  m_Data.SetInt(COUNT_DATE_KEY, m_CountDate);
  m_Data.SetInt(COUNT_DAY_KEY, m_CountDay);
}

}  // namespace Vorn
