/*
 * Breaks a number of seconds into days, hours, minutes and seconds, and joins them into a string
 * without the leading zero parts. The getters and strings read the parts that SetTotalSeconds
 * stored, and give zeros before its first call.
 */
#pragma once
#include <fmt/format.h>

#include <string>
#include <vector>

namespace Vorn {

/// Splits a duration into its parts.
class ITimeService {
 public:
  virtual ~ITimeService() = default;
  virtual void SetTotalSeconds(int seconds) = 0;
  virtual int GetSeconds() const = 0;
  virtual int GetMinutes() const = 0;
  virtual int GetHours() const = 0;
  /// "01:02:03", from the first part that is not zero.
  virtual std::string GetTimeString(bool withSpace) const = 0;
};

class TimeModule : public ITimeService {
 public:
  void SetTotalSeconds(int total) override {
    days = total / 86400;
    // Hours past the whole days: 90061 seconds give 25 - 24 = 1, beside 1 day, 1 minute and 1
    // second.
    hours = total / 3600 - 24 * days;
    minutes = total % 3600 / 60;
    seconds = total % 60;
  }
  int GetSeconds() const override { return seconds; }
  int GetMinutes() const override { return minutes; }
  int GetHours() const override { return hours; }
  std::string GetTimeString(bool withSpace) const override { return Join(withSpace, 1); }
  std::string GetTimeStringMin3(bool withSpace) const { return Join(withSpace, 3); }

 private:
  /// Each part has two digits at least.
  static constexpr const char* format = "{:02}";
  static constexpr const char *split = ":", *split2 = " : ";

  // Zeros after the first kept part stay. 5 seconds give "05" with fewestParts 1 and "00:00:05"
  // with 3; 3605 seconds give "01:00:05" with either.
  std::string Join(bool withSpace, std::size_t fewestParts) const {
    std::vector parts{days, hours, minutes, seconds};
    while (parts.size() > fewestParts && parts.front() < 1) parts.erase(parts.begin());
    return fmt::format(fmt::runtime(format), fmt::join(parts, withSpace ? split2 : split));
  }

  int days = 0, hours = 0, minutes = 0, seconds = 0;
};

}  // namespace Vorn
