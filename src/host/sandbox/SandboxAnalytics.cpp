/*
 * Writes what the game sends to its analytics, social and attribution services into one journal
 * for each. Questions about starting are answered later, as the failsToStart switches say. Only
 * attribution depends on having been started: before that it journals tracked events and ad
 * revenue as dropped, and gives no ids and no attribution. The other two journal whatever they get
 * at any time.
 */
#include "host/sandbox/SandboxAnalytics.h"

#include "engine/log/Masked.h"
#include "host/sandbox/SandboxPrivacy.h"

namespace Vorn {

void SandboxAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) {
  // The switch is read when the answer is given, not when the check is asked for.
  AnswerLater([this, onDone] { onDone(failsToStart ? DependencyStatus::Unavailable : DependencyStatus::Available); });
}

void SandboxAnalytics::LogEvent(const std::string& name, const NamedValues& parameters) {
  // The event's name stands beside "call" while its parameters are nested, so a parameter that is
  // itself called "name" does not clash with it.
  m_Journal.Write("event", {{"name", name}}, parameters);
}

void SandboxAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  m_Journal.Write("userProperty", {{"name", name}, {"value", value}});
}

void SandboxAnalytics::RequestInstanceId(std::function<void(const std::string&)> onDone) {
  AnswerLater([this, onDone] { onDone(LastingId(m_Folder / "analytics.id")); });
}

void SandboxSocial::Initialize(std::function<void()> onDone) {
  AnswerLater([this, onDone] {
    // Set before onDone runs, so that the callback can ask IsInitialized. As onDone carries no
    // result, that is how a failure shows.
    m_IsInitialized = !failsToStart;
    onDone();
  });
}

void SandboxSocial::SetAdvertiserTracking(bool isEnabled) {
  m_Journal.Write("advertiserTracking", {{"enabled", isEnabled}});
}

void SandboxSocial::SetAdvertiserIdCollection(bool isEnabled) {
  m_Journal.Write("advertiserIdCollection", {{"enabled", isEnabled}});
}

void SandboxSocial::LogAppEvent(const std::string& name, float valueToSum, const NamedValues& parameters) {
  m_Journal.Write("event", {{"name", name}, {"value", valueToSum}}, parameters);
}

void SandboxSocial::LogPurchase(float amount, const std::string& currency) {
  m_Journal.Write("purchase", {{"amount", amount}, {"currency", currency}});
}

void SandboxAttribution::Start(const Settings& settings) {
  m_IsStarted = true;
  // The token goes through Masked first, because the journal is a plain file.
  m_Journal.Write("start", {{"appToken", Masked(settings.appToken)},
                            {"environment", settings.isSandbox ? "sandbox" : "production"}});
}

void SandboxAttribution::TrackThirdPartySharing(bool isEnabled) {
  m_Journal.Write("thirdPartySharing", {{"enabled", isEnabled}});
}

void SandboxAttribution::Track(const Event& event) {
  // As a real one does, it drops what it is given before it starts.
  if (!m_IsStarted) return m_Journal.Write("dropped", {{"token", event.token}});
  NamedValues fields{{"token", event.token}};
  // A currency is written only along with a revenue. An event without one is journalled with its
  // token alone.
  if (event.revenue) fields = fields.With({{"revenue", *event.revenue}, {"currency", event.currency}});
  m_Journal.Write("event", fields);
}

void SandboxAttribution::TrackAdRevenue(const AdRevenue& ad) {
  // A dropped line names just the source, so the amount is not in the journal.
  if (!m_IsStarted) return m_Journal.Write("dropped", {{"source", ad.source}});
  m_Journal.Write("adRevenue", {{"source", ad.source},
                                {"revenue", ad.revenue},
                                {"currency", ad.currency},
                                {"network", ad.network},
                                {"unit", ad.unit},
                                {"placement", ad.placement}});
}

std::string SandboxAttribution::DeviceId() const { return m_IsStarted ? LastingId(m_Folder / "attribution.id") : ""; }

std::string SandboxAttribution::AdvertisingId() const {
  // Made for this one call. It uses the same file as any other SandboxAdvertisingId given this
  // folder.
  return m_IsStarted ? SandboxAdvertisingId(m_Folder).GetId() : "";
}

std::optional<AttributionSdk::Attribution> SandboxAttribution::GetAttribution() const {
  // Before Start there is no attribution at all, which differs from an organic one.
  return m_IsStarted ? std::optional(Attribution{.network = "Organic"}) : std::nullopt;
}

}  // namespace Vorn
