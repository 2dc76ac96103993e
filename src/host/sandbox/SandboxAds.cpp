/*
 * Answers the game's ad calls with placeholder views and tells the listener what came of them.
 * Load makes a unit ready after a delay. Show uses that readiness up and opens a full-screen view.
 * A banner needs no Load: creating it reports it as loaded, and its wanted visibility is
 * remembered apart from the banner itself.
 */
#include "host/sandbox/SandboxAds.h"

#include "engine/Host.h"
#include "engine/Screen.h"
#include "engine/base/EnumName.h"
#include "host/sandbox/SandboxAdViews.h"
#include "host/sandbox/SandboxDialog.h"

namespace Vorn {
namespace {
using Kind = AdNotice::Kind;
constexpr double LoadSeconds = 0.5;

// What is neither a banner nor an interstitial earns the rewarded rate.
double RevenueOf(AdFormat format) {
  return format == AdFormat::Banner ? 0.0002 : format == AdFormat::Interstitial ? 0.008 : 0.015;
}
}  // namespace

void SandboxAds::Initialize(const std::string&, std::function<void(ConsentDialogState)> onReady) {
  // The state is read when the answer is given, so a change made before then still counts.
  AnswerLater([this, onReady] { onReady(consentState); });
}

void SandboxAds::SetExtraParameter(const std::string& unitId, const std::string& key, const std::string& value) {
  if (m_IsVerbose) Log::Info("Sandbox ads: {} of {} is {}", key, unitId, value);
}

// Notices of failure carry the format's revenue as well, so a listener must go by the kind before
// it counts money.
void SandboxAds::Tell(Kind kind, AdFormat format, const std::string& unitId, std::string errorCode) const {
  if (m_IsVerbose) Log::Info("Sandbox ads: {} {}", unitId, EnumName(kind));
  if (m_Listener)
    m_Listener({kind, format, unitId, std::move(errorCode), RevenueOf(format), "US", "Sandbox", {}, EnumName(format)});
}

void SandboxAds::CreateBanner(const std::string& unitId, BannerPosition position) {
  if (m_Banner) m_Banner->Destroy();
  m_Banner = &SandboxAdViews::AddBanner(position == BannerPosition::TopCenter);
  m_IsBannerPaid = false;
  Tell(Kind::Loaded, AdFormat::Banner, unitId);
  // Applies a wish made before this banner existed. It follows the Loaded notice, so that payment
  // is never told first.
  SetBannerVisible(unitId, m_IsBannerWanted);
}

void SandboxAds::SetBannerVisible(const std::string& unitId, bool isVisible) {
  m_IsBannerWanted = isVisible;
  if (!m_Banner) return;
  m_Banner->SetActive(isVisible);
  // Paid once per created banner: hiding it and showing it again earns nothing more.
  if (isVisible && !std::exchange(m_IsBannerPaid, true)) Tell(Kind::RevenuePaid, AdFormat::Banner, unitId);
}

float SandboxAds::ScreenDensity() const { return ThisDevice().dpi / 160; }

float SandboxAds::AdaptiveBannerHeight() const {
  // From canvas units to pixels, then to density-independent ones: 100 units at 2.4 pixels each on
  // a 480 dpi screen give 240 / 3 = 80.
  return SandboxAdViews::BannerHeight * Screen::PixelsPerUnit() / ScreenDensity();
}

void SandboxAds::Load(AdFormat format, const std::string& unitId) {
  AnswerLater(
      [this, format, unitId] {
        // Checked when the load ends, so going offline during the delay fails it.
        if (!isOnline) return Tell(Kind::LoadFailed, format, unitId, "NetworkError");
        m_ReadyUnits.insert(unitId);
        Tell(Kind::Loaded, format, unitId);
      },
      LoadSeconds);
}

void SandboxAds::Show(AdFormat format, const std::string& unitId) {
  // While another ad is open the erase is not reached, so the unit stays ready for a later Show.
  if (m_FullScreen || m_ReadyUnits.erase(unitId) == 0) return Tell(Kind::DisplayFailed, format, unitId, "AdNotReady");
  const bool isRewarded = format == AdFormat::Rewarded;
  m_FullScreen = &SandboxAdViews::AddFullScreen(isRewarded, Guard([=, this](bool wasWatched) {
                                                  if (isRewarded && wasWatched)
                                                    Tell(Kind::RewardReceived, format, unitId);
                                                  // Hidden comes last, after any reward, and comes for
                                                  // a skipped ad too.
                                                  Tell(Kind::Hidden, format, unitId);
                                                }));
  Tell(Kind::RevenuePaid, format, unitId);
}

void SandboxAds::ShowDebugger() {
  SandboxDialog::Show("Ads", fmt::format("Consent: {}\nAds ready: {}", m_HasConsent, m_ReadyUnits.size()),
                      {{"sandboxClose", "Close"}});
}

}  // namespace Vorn
