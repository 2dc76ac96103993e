#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Vorn {

enum class AdFormat { Banner, Interstitial, Rewarded };
enum class ConsentDialogState { Unknown, Applies, DoesNotApply };
enum class BannerPosition { TopCenter, BottomCenter };

struct AdNotice {
  enum class Kind {
    Loaded,
    LoadFailed,
    DisplayFailed,
    Hidden,
    RewardReceived,
    RevenuePaid,
    Clicked,
    Collapsed,
    Expanded
  };

  Kind kind;
  AdFormat format;
  std::string unitId, errorCode;
  // With RevenuePaid.
  double revenue = 0;  ///< US dollars
  std::string countryCode, networkName, placement, formatName;
};

/// The ad-mediation SDK. Its callbacks may come on any thread.
class AdMediation {
 public:
  virtual ~AdMediation() = default;
  /// May be asked again; each caller is answered.
  virtual void Initialize(const std::string& sdkKey, std::function<void(ConsentDialogState)> onReady) = 0;
  virtual void SetVerboseLogging(bool isOn) = 0;
  virtual void SetHasUserConsent(bool hasConsent) = 0;
  virtual void Listen(std::function<void(const AdNotice&)> listener) = 0;
  /// Goes with the unit's next load.
  virtual void SetExtraParameter(const std::string& unitId, const std::string& key, const std::string& value) = 0;
  virtual bool IsNetworkReachable() const = 0;

  /// Hidden at first, on a white background.
  virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
  virtual void SetBannerVisible(const std::string& unitId, bool isVisible) = 0;
  /// Of a banner as wide as the screen, in density-independent units.
  virtual float AdaptiveBannerHeight() const = 0;
  virtual float ScreenDensity() const = 0;

  // The full-screen formats.
  virtual void Load(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsReady(const std::string& unitId) const = 0;
  virtual void Show(AdFormat format, const std::string& unitId) = 0;

  virtual void ShowDebugger() = 0;
};

/// The header-bidding SDK, which is asked for a bid before a load. It may answer on any thread.
class HeaderBidder {
 public:
  struct Settings {
    std::string appId, adNetwork;
    std::vector<std::string> richMediaVersions;
    bool isTesting = false, isLogging = false, usesGeolocation = false;
  };
  struct Request {
    std::string slotId;
    int width, height;
    bool isVideo;
  };
  struct Answer {
    bool isBid;
    std::string text;  ///< the bid, or the error
  };

  virtual ~HeaderBidder() = default;
  virtual void Initialize(const Settings& settings) = 0;
  virtual void RequestBid(const Request& request, std::function<void(const Answer&)> onAnswer) = 0;
};

}  // namespace Vorn
