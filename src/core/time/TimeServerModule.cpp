/*
 * Fetches the time over HTTP, keeps the parsed answer in m_Now and reports through a callback
 * whether the time may be used. Automatic requests go through the same RequestTimeNow as manual
 * ones, so they share its one running request and its start time.
 */
#include "core/time/TimeServerModule.h"

#include "engine/base/Text.h"
#include "engine/log/Log.h"
#include "engine/net/Fetch.h"

namespace Vorn {

void TimeServerModule::SetServerURL(std::string url) {
  m_ServerUrl = std::move(url);
  Log::Info("Set server url: {}", m_ServerUrl);
}

void TimeServerModule::RequestTimeNow(Callback callback) {
  if (m_Request.IsRunning()) return;
  m_LastRequestTime = Time::Real();
  // From here until a valid reply arrives, the getters fall back to the device clock.
  m_Now.reset();
  if (m_TimeCheckType != TimeCheckType::AllOffline)
    m_Request = m_Host.StartRoutine(Request(std::move(callback)));
  else if (callback)
    callback(true);
}

Routine TimeServerModule::Request(Callback callback) {
  const HttpResponse response = co_await Fetch({.url = m_ServerUrl});
  Log::Info("time run:{}", Time::Real() - *m_LastRequestTime);
  if (response.Ok()) {
    Log::Info("TimeServer: {}", response.text.substr(0, 200));
    m_Now = ReadReply(response.text);
    if (m_Now) {
      Log::Info("Time Server now:{}", m_Now->ToString());
      Log::Info("Time Server to Local now:{}", GetTimeNowToLocal().ToString());
    } else {
      Log::Error("error to long");
    }
  } else {
    Log::Error("Error get time server: {}", response.error);
  }
  // False only for AllOnline without a valid reply. A valid one is in m_Now by this point, so the
  // callback can read it.
  if (callback) callback(m_Now || m_TimeCheckType != TimeCheckType::AllOnline);
}

void TimeServerModule::RequestTimeAuto(float delayTime, Callback callback) {
  m_TimeDelayRequest = delayTime;
  m_Host.StartRoutine(RequestRepeatedly(std::move(callback)));
}

Routine TimeServerModule::RequestRepeatedly(Callback callback) {
  while (true) {
    // Goes ahead at once if no request was made yet. Otherwise the delay runs from the start of
    // the last request, whoever made it.
    co_await Until([this] { return !m_LastRequestTime || Time::Real() - *m_LastRequestTime >= m_TimeDelayRequest; });
    RequestTimeNow(callback);
  }
}

std::optional<DateTime> TimeServerModule::ReadReply(std::string_view text) {
  const auto seconds = ParseNumber<std::int64_t>(text);
  return seconds ? DateTime::FromUnixSeconds(*seconds) : std::nullopt;
}

}  // namespace Vorn
