#pragma once
#include <string>
#include <string_view>

#include "engine/base/Object.h"

namespace Vorn {

enum class AdsEnum { BANNER_TOP, BANNER_BOTTOM, INTERSTITIAL, REWARD };

constexpr bool IsBanner(AdsEnum format) { return format < AdsEnum::INTERSTITIAL; }

struct AdsEventArgs {
  bool isSuccess;
  std::string_view message;
  bool isSkip = true;

  static const AdsEventArgs FAIL, FAIL_NO_ID, FAIL_NOT_LOADED, DONE, DONE_SKIP, DONE_NO_SKIP;
  bool operator==(const AdsEventArgs&) const = default;
};
inline constexpr AdsEventArgs AdsEventArgs::FAIL{false}, AdsEventArgs::FAIL_NO_ID{false, "Empty ads ID"},
    AdsEventArgs::FAIL_NOT_LOADED{false, "Ad not loaded"}, AdsEventArgs::DONE{true}, AdsEventArgs::DONE_SKIP{true},
    AdsEventArgs::DONE_NO_SKIP{true, {}, false};

using AdsCallback = std::function<void(const AdsEventArgs&)>;

/// The state of one full-screen format.
struct AdsStateData {
  AdsCallback onLoad, onShow;
  Action onClick;
  bool isLoading = false, isLoaded = false;

  void Reset() { isLoading = isLoaded = false; }
  /// Through the main-thread dispatcher, so never before the request has returned. The callback may be empty.
  static void SafeInvoke(AdsCallback callback, const AdsEventArgs& args);
  static void SafeInvoke(Action callback);
  static void DebugLog(const std::string& text);
};

/// Ads by format. Screens use the services hub's show rules instead.
class IAdsService {
 public:
  virtual ~IAdsService() = default;
  /// The format's unit id.
  virtual std::string GetInfo(AdsEnum format) const = 0;
  virtual bool IsAcceptGDPR() const = 0;
  virtual void Load(AdsEnum format, AdsCallback loadCallback = {}) = 0;
  virtual void Show(AdsEnum format, AdsCallback showCallback = {}) = 0;
  virtual void SetOnClick(AdsEnum /*format*/, const Action& /*clickCallback*/) {}
  virtual bool IsLoaded(AdsEnum format) const = 0;
  virtual void Hide(AdsEnum format) = 0;
  virtual double GetEcpm(AdsEnum /*format*/) const { return 0; }
  /// In pixels.
  virtual float GetBannerHeight() const = 0;
};

}  // namespace Vorn
