#pragma once
#include "core/time/DateTime.h"
#include "engine/scene/Component.h"

namespace Vorn {

enum class TimeCheckType { AllOffline, AllOnline, Mix };

/// A trusted "now" from a server, or the device's when there is none.
class ITimeServer {
 public:
  /// Told whether the time may be used.
  using Callback = std::function<void(bool)>;
  virtual ~ITimeServer() = default;
  virtual void SetCheckType(TimeCheckType type) = 0;
  virtual void RequestTimeAuto(float delayTime, Callback callback) = 0;
  /// Dropped, callback and all, while another request is under way.
  virtual void RequestTimeNow(Callback callback) = 0;
  virtual bool IsHaveTimeNow() const = 0;
  virtual DateTime GetTimeNowToLocal() const = 0;
  virtual DateTime GetTimeNow() const = 0;
  virtual void SetServerURL(std::string url) = 0;
};

class TimeServerModule : public ITimeServer {
 public:
  static constexpr const char* REQUEST_URL = "https://time.pelto.invalid/helper/get_time_utc";

  /// `host` runs its routines, and must own it.
  explicit TimeServerModule(Component& host) : m_Host(host) {}

  void SetCheckType(TimeCheckType type) override { m_TimeCheckType = type; }
  void RequestTimeAuto(float delayTime, Callback callback) override;
  void RequestTimeNow(Callback callback) override;
  bool IsHaveTimeNow() const override { return m_Now.has_value(); }
  DateTime GetTimeNowToLocal() const override { return m_Now ? m_Now->ToLocalTime() : DateTime::Now(); }
  DateTime GetTimeNow() const override { return m_Now.value_or(DateTime::Now()); }
  void SetServerURL(std::string url) override;

  /// The server's answer: whole seconds since 1970, in UTC. Nothing when it is anything else.
  static std::optional<DateTime> ReadReply(std::string_view text);

 private:
  Routine Request(Callback callback);
  Routine RequestRepeatedly(Callback callback);

  Component& m_Host;
  std::string m_ServerUrl = REQUEST_URL;
  std::optional<DateTime> m_Now;
  RoutineHandle m_Request;
  std::optional<double> m_LastRequestTime;
  float m_TimeDelayRequest = 0;
  TimeCheckType m_TimeCheckType = TimeCheckType::AllOffline;
};

}  // namespace Vorn
