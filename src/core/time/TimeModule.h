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
  void SetTotalSeconds(int seconds) override { m_TotalSeconds = seconds; }
  int GetSeconds() const override { return m_TotalSeconds % 60; }
  int GetMinutes() const override { return m_TotalSeconds / 60 % 60; }
  int GetHours() const override { return m_TotalSeconds / 3600 % 24; }
  std::string GetTimeString(bool withSpace) const override { return Join(withSpace, 1); }
  std::string GetTimeStringMin3(bool withSpace) const { return Join(withSpace, 3); }

 private:
  std::string Join(bool withSpace, std::size_t fewestParts) const {
    std::vector parts{m_TotalSeconds / 86400, GetHours(), GetMinutes(), GetSeconds()};
    while (parts.size() > fewestParts && parts.front() < 1) parts.erase(parts.begin());
    return fmt::format("{:02}", fmt::join(parts, withSpace ? " : " : ":"));
  }

  int m_TotalSeconds = 0;
};

}  // namespace Vorn
