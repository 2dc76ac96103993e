#pragma once
#include <memory>

namespace Vorn {

/// Everything that a phone provides. The host fills it in; the game reaches it through Host().
struct Platform {
  std::shared_ptr<class Clock> clock;
  std::shared_ptr<class Device> device;
  std::shared_ptr<class Preferences> preferences;
  std::shared_ptr<class Http> http;
  std::shared_ptr<class OtherApps> otherApps;
  std::shared_ptr<class ReviewFlow> review;
  std::shared_ptr<class LocalNotifications> notifications;
  std::shared_ptr<class ConsentForm> consentForm;
  std::shared_ptr<class AdvertisingIdClient> advertisingId;
  std::shared_ptr<class AnalyticsSdk> analytics;
  std::shared_ptr<class SocialSdk> social;
  std::shared_ptr<class AttributionSdk> attribution;
  std::shared_ptr<class AdMediation> ads;
  std::shared_ptr<class HeaderBidder> headerBidder;
  std::shared_ptr<class Store> store;
};

}  // namespace Vorn
