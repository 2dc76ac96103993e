#pragma once
#include <set>

#include "engine/scene/Node.h"
#include "host/sandbox/StandIn.h"
#include "platform/Ads.h"

namespace Vorn {

/// Placeholder ads, which report a made-up revenue.
class SandboxAds : public AdMediation, public StandIn {
 public:
  ConsentDialogState consentState = ConsentDialogState::Applies;
  bool isOnline = true;  ///< off, every load fails

  void Initialize(const std::string& sdkKey, std::function<void(ConsentDialogState)> onReady) override;
  void SetVerboseLogging(bool isOn) override { m_IsVerbose = isOn; }
  void SetHasUserConsent(bool hasConsent) override { m_HasConsent = hasConsent; }
  void Listen(std::function<void(const AdNotice&)> listener) override { m_Listener = std::move(listener); }
  void SetExtraParameter(const std::string& unitId, const std::string& key, const std::string& value) override;
  bool IsNetworkReachable() const override { return isOnline; }

  void CreateBanner(const std::string& unitId, BannerPosition position) override;
  void SetBannerVisible(const std::string& unitId, bool isVisible) override;
  float AdaptiveBannerHeight() const override;
  float ScreenDensity() const override;

  void Load(AdFormat format, const std::string& unitId) override;
  // True from a successful load until the Show that uses it up. Loading a ready unit again does
  // not add a second showing.
  bool IsReady(const std::string& unitId) const override { return m_ReadyUnits.contains(unitId); }
  void Show(AdFormat format, const std::string& unitId) override;
  void ShowDebugger() override;

 private:
  void Tell(AdNotice::Kind kind, AdFormat format, const std::string& unitId, std::string errorCode = {}) const;

  // Until one is set, notices are dropped and not kept for later.
  std::function<void(const AdNotice&)> m_Listener;
  std::set<std::string> m_ReadyUnits;
  // These are whole layers, so hiding or destroying one takes its canvas along.
  Ref<Node> m_Banner, m_FullScreen;
  // The wanted visibility outlives a banner, while the paid flag starts anew with each.
  bool m_IsBannerWanted = false, m_IsBannerPaid = false, m_IsVerbose = false, m_HasConsent = false;
};

class SandboxHeaderBidder : public HeaderBidder, public StandIn {
 public:
  void Initialize(const Settings&) override { m_IsStarted = true; }
  void RequestBid(const Request& request, std::function<void(const Answer&)> onAnswer) override {
    // The answer is made at the time of the request, so one sent before Initialize gets
    // "NotInitialized" even if Initialize runs before the answer arrives. Once started, slot "a"
    // gets "bid-for-a".
    AnswerLater([onAnswer, answer = Answer{m_IsStarted, m_IsStarted ? "bid-for-" + request.slotId : "NotInitialized"}] {
      onAnswer(answer);
    });
  }

 private:
  bool m_IsStarted = false;
};

}  // namespace Vorn
