#pragma once
#include "core/events/Controller.h"
#include "core/storage/EventCountModule.h"
#include "core/storage/PlayerPrefsModule.h"
#include "core/storage/SecurePlayerPrefsModule.h"
#include "core/time/RetentionModule.h"
#include "core/time/TimeModule.h"
#include "services/analytics/AnalyticEvent.h"

namespace Vorn {

class AdjustAnalyticModule;
class FirebaseAnalyticModule;
class IAdsService;
class IAnalyticABTestService;
class IAnalyticEvent;
class IInAppPurchaseService;
class ILeaderBoardService;
class ILoginService;
class IReceiptVerifyService;
class IScoreService;
class ISetUpSdkService;
class IUserLocation;
class ReviewFlow;
class ServiceData;
struct ABTestConfig;
struct AnalyticSaveData;
struct HttpRequest;
struct ServicesConfig;
enum class AdsEnum;
enum class RevAdType;

/// The services hub: it owns the stores, the clock and every outside service, for the whole run.
/// Its parts are in ServicesController.cpp and, by topic, in the other Services*.cpp files beside it and in
/// monetization/hub/.
class ServicesController : public Controller<ServicesController, Component>,
                           public IEventUpdate,
                           public IEventPauseApp,
                           public IEventQuitApp {
 public:
  ServicesController();
  ~ServicesController() override;

  /// content/services.json.
  const std::unique_ptr<ServicesConfig> config;

  /// Loads the hub's two records, once.
  void Init() { InitBindingInjection(); }
  ServiceData& Record();
  IDataService& DataNormal() { return m_DataNormal; }
  IDataService& DataSecure() { return m_DataSecure; }
  IDataService& DataRemote() { return m_DataNormal; }
  IJsonService& Json() { return m_Json; }
  ITimeService& Time() { return m_Time; }
  ITimeServer& TimeServer() { return m_TimeServer; }
  IAnalyticABTestService& ABTest() { return *m_ABTest; }
  IUserLocation& Location() { return *m_Location; }
  ILoginService& Login() { return *m_Login; }
  ILeaderBoardService& LeaderBoard() { return *m_LeaderBoard; }
  IScoreService& Score() { return *m_Score; }

  bool IsNewInstall() const { return m_IsNewInstall; }
  int GetEventCount(const std::string& name) const { return m_EventCount.GetCount(name); }
  void RequestTimeServer();
  /// Raises a service's readiness event; before the start pass, it waits for it.
  void RaiseInitEvent(std::string_view name);
  /// False when nothing could be written. While DataController::SaveAfter makes its changes, it waits for that save.
  bool SaveData();
  /// What puts the service and analytics records back as they are now.
  Action KeepRecords();

  /// "1.20" is 1020. Nothing for a text of another form.
  static std::optional<int> GetIntDeviceVerion(std::string_view text);
  static std::string MyEscapeURL(std::string_view text) { return EscapeUrl(text); }
  static void SafeInvoke(const Action& action) {
    if (action) action();
  }
  static void DoActionIfNotNull(const void* object, const Action& action) {
    if (object) SafeInvoke(action);
  }
  // Hooks that do nothing.
  void AddListMilestoneAd() {}
  void OpenAppSetingIos() {}

  // Consent.
  /// The plain preference that makes this device a test device of the consent form.
  static constexpr const char* CMP_DEVICE_HASHED_ID = "CMP_DEVICE_HASHED_ID";
  /// Starts the SDKs that wait for consent, once.
  void RequestATT() { InitSDKAfterATT(true); }
  void RequestUserIdfa();
  /// The advertising identifier; empty until it is known.
  const std::string& UserIDFA() const { return m_UserIDFA; }
  bool IsHaveIDFA() const { return !m_UserIDFA.empty(); }

  // Analytics.
  void PushEvent(const AnalyticEvent& event) { PushEvent(event.Name(), event.GetValue(), event.GetParams()); }
  void PushEvent(const std::string& eventName, float value = 1, AnalyticParams params = {}) {
    PushEvent(eventName, std::string(), value, std::move(params));
  }
  void PushEvent(const std::string& eventName, const std::string& position, float value, AnalyticParams params = {});
  void SetUserProperty(const std::string& name, const std::string& value);
  void PushCachedEvents();
  void SetUpAbTest(const ABTestConfig& test) { SetUpAbTest(test, m_IsNewInstall); }
  void SetUpAbTest(const ABTestConfig& test, bool isNewInstall);
  /// All ad revenue so far, in dollars.
  float GetRevAllAd();
  void SetRevAllAd(float value);

  // The store and the ads.
  /// The banner loaded and hidden once the ads have started; the bottom one.
  AdsEnum bannerPos;
  /// What the level editor answers for a ready rewarded ad.
  bool m_IsRewardLoaded = false;
  IInAppPurchaseService& IAP() { return *m_IAP; }
  IReceiptVerifyService& ReceiptVerify() { return *m_ReceiptVerify; }
  IAdsService& Ads();
  /// A player who owns no-ads is never shown one.
  void SetActiveBanner(AdsEnum bannerType, bool isActive);
  void ActiveNoAds(bool isActive);
  /// The canvas height to keep clear for the banner.
  float GetBannerHeight();
  void ShowWhiteBanner();

  // Full-screen ads. Guard the callbacks; any may be empty. `position` tells analytics where the ad was shown.
  /// `closeCallback` always runs: after the interstitial, or at once. True when one was asked for.
  bool ShowFullAdsWithCondition(bool condition, Action closeCallback, Action canShowCallback,
                                const std::string& position);
  bool ShowFullAdsWithTime(double timeCondition, Action closeCallback, Action canShowCallback,
                           const std::string& position) {
    return ShowFullAdsWithCondition(HasGapPassed(timeCondition), std::move(closeCallback), std::move(canShowCallback),
                                    position);
  }
  /// Answers nothing: `closeCallback` runs after the interstitial, or at once when none is shown.
  void ShowFullAdsWithTime(double timeCondition, const std::string& position, Action closeCallback) {
    ShowFullAdsWithTime(timeCondition, std::move(closeCallback), {}, position);
  }
  void ShowFullAds(Action closeCallback, Action canShowCallback, Action cantShowCallback, const std::string& position);
  void ShowFullAds(const std::string& position, Action closeCallback) {
    ShowFullAds(std::move(closeCallback), {}, {}, position);
  }
  /// `closeCallback` is the reward. When no ad is ready, or the player closes it early, neither callback runs.
  void ShowRewardAds(Action closeCallback, Action skipCallback, bool isResetInterCD, const std::string& position);
  bool IsRewardLoaded();
  bool IsCanShowFullAds();
  bool IsCanShowFullAdsWithTime(double timeCondition) { return HasGapPassed(timeCondition) && IsCanShowFullAds(); }
  /// The last rewarded ad, or the start of the run, is long enough ago for an interstitial.
  bool ConditionWithRa() const;
  bool IsConfigNoAds() const;
  void ResetTimeShowFullAds();
  void ResetTimeShowRewardAds();
  /// 10 below 100, 100 below 1000, and so on.
  static int GetMilestone(int number);

  // Support.
  std::filesystem::path m_LogFilePath() const { return ThisDevice().dataPath / "log.txt"; }
  std::filesystem::path m_PlayerDataFilePath() const { return ThisDevice().dataPath / "playerData.txt"; }
  std::filesystem::path m_ServiceDataFilePath() const { return ThisDevice().dataPath / "serviceData.txt"; }
  void SaveLogToFile();
  void SendMail(const std::string& contentFeedback);
  /// A mail to support, with a fresh log.
  void SendEmail();
  bool RateUs();
  void OpenPrivacyPolicyURL();
  /// Posts a report to the team's chat, or else opens a mail.
  void FeedbackWebhook(const std::string& email, const std::string& contentFeedback);
  void SendATTAnalytic(const std::string& eventName);

  void BehaviourAwake() override;
  void BehaviourStart() override;
  void BehaviourUpdate(float deltaTime) override;
  void BehaviourPauseApp(bool isPause) override;
  void BehaviourQuitApp() override { SaveData(); }
  void OnEventRaise(std::string_view gameEvent, const EventParam&) override;

 private:
  void InitBindingInjection();
  void InitMilestoneAd();
  void InitServices();
  void OnServerTime(bool isUsable);
  Routine IE_CountOneSec();

  void RequestCMP();
  void LoadConsentForm();
  void SkipConsentForm(const std::string& error = {});
  Routine CheckConsentStatus();
  void InitSDKAfterATT(bool isTrackingAllowed);

  void AddAnalyticModules();
  void InitAnalyticAndSetupAbTest();
  void OnFirebaseLoaded();
  void SetPushCustomEventFirebase();
  void OnAbTestAssigned(const std::string& keyName, const std::string& variantName);
  void OnFullScreenAdPushed(RevAdType type);
  void PushEventMilestoneAd(RevAdType type, int count);
  void PushFBLogPurchase();
  float GetValueToSum();

  void InitStore();
  void ConnectStore();
  void InitAdsAfterGDPR();
  void OnAdsReady();
  Routine IE_LoadAd();
  bool AreInterstitialsOff();
  bool HasGapPassed(double seconds) const;
  void OnInterstitialShown(const std::string& position);
  void OnRewardedAdShown(const std::string& position);

  void PrepareReview();
  Routine PostFeedback(HttpRequest request, std::string contentFeedback);

  JsonDotNetModule m_Json;
  TimeModule m_Time;
  PlayerPrefsModule m_DataNormal;
  SecurePlayerPrefsModule m_DataSecure;
  TimeServerModule m_TimeServer{*this};
  EventCountModule m_EventCount{m_DataNormal};
  RetentionModule m_Retention{m_DataNormal, m_TimeServer};
  std::shared_ptr<ServiceData> m_ServiceData;
  std::shared_ptr<AnalyticSaveData> m_AnalyticSaveData;

  std::unique_ptr<IAnalyticABTestService> m_ABTest;
  std::unique_ptr<IUserLocation> m_Location;
  std::unique_ptr<ILoginService> m_Login;
  std::unique_ptr<ILeaderBoardService> m_LeaderBoard;
  std::unique_ptr<IScoreService> m_Score;
  std::unique_ptr<ISetUpSdkService> m_SetUpFacebook, m_SetUpFirebase;

  std::vector<std::unique_ptr<IAnalyticEvent>> m_ListAnalytics;
  FirebaseAnalyticModule* m_FirebaseAnalytic = nullptr;
  AdjustAnalyticModule* m_AdjustAnalytic = nullptr;
  std::map<RevAdType, std::vector<int>> m_DictListMilestoneAd;

  std::shared_ptr<IReceiptVerifyService> m_ReceiptVerify;
  std::shared_ptr<IInAppPurchaseService> m_IAP;
  std::shared_ptr<IAdsService> m_Ads;
  double m_LastFullAdsTime = -1, m_LastRewardAdsTime = -1;  ///< real seconds of this run

  std::vector<std::string> m_InitEvents;
  std::string m_UserIDFA;
  bool m_IsInitAwake = false, m_IsInitializing = true, m_IsNewInstall = true;
  bool m_IsCMPDontShow = false, m_IsConsentSettled = false;
  /// The store's review dialog, and whether it has prepared a review to show.
  std::shared_ptr<ReviewFlow> m_Review;
  bool m_PlayReviewInfo = false;
};

}  // namespace Vorn
