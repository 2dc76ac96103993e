// Sending events to the modules, and the milestones that follow from them.
#include "engine/log/Masked.h"
#include "platform/Analytics.h"
#include "services/ab_test/AnalyticABTestModule.h"
#include "services/analytics/AnalyticModules.h"
#include "services/hub/ServiceData.h"
#include "services/hub/ServicesConfig.h"
#include "services/hub/ServicesController.h"

namespace Vorn {
namespace {
// PushEvent compares names with these two, and their counts drive the ad milestones, so an ad
// pushed under another name counts towards none.
constexpr const char *ShowFullAd = "show_full_ad", *ShowRewardAd = "show_reward_ad";
constexpr const char* LAST_TOTAL_REV = "ServicesController.LAST_TOTAL_REV";
// Interstitials and rewarded ads count together towards this.
constexpr int AdsPerPurchaseLog = 10;
}  // namespace

// Has to run before consent is requested and before the modules are initialised, since both use
// what it creates.
void ServicesController::AddAnalyticModules() {
  using Flags = AdjustAnalyticEventConfig::PlatformParam;
  // Without a configured table a default-made one stands in, so the calls below never go through a
  // null pointer.
  const AdjustAnalyticEventConfig none, &table = config->EventTable() ? *config->EventTable() : none;

  auto analytics = std::make_unique<FirebaseAnalyticModule>(*m_SetUpFirebase,
                                                            table.GetNamesWhere(&Flags::isPushEventFirebase, false));
  // The plain pointer stays good after the move below, because the list takes over the same object
  // and owns it from then on.
  m_FirebaseAnalytic = analytics.get();
  Log::Warning("Analytics SDK version: {}", config->firebaseSDKVersion);

  auto attribution = std::make_unique<AdjustAnalyticModule>();
  m_AdjustAnalytic = attribution.get();
  attribution->DictEvent = table.GetDictEvent();
  attribution->SetListEventRev(table.GetNamesWhere(&Flags::isAdjustRev, true));

  m_ListAnalytics.push_back(std::make_unique<AnalyticEventMock>());
  m_ListAnalytics.push_back(std::make_unique<FBAnalyticEvent>());
  m_ListAnalytics.push_back(std::move(analytics));
  m_ListAnalytics.push_back(std::move(attribution));
}

void ServicesController::InitAnalyticAndSetupAbTest() {
  for (const auto& module : m_ListAnalytics) {
    // Modules come first because setting up a test can push an event and a user property through
    // them. The second call may receive null when no event table is configured.
    module->Init();
    module->Init(config->EventTable());
  }
  // Changes which tests are active, so it must come before the loop that sets them up.
  config->SetActiveAbByVersion();
  for (const ABTestConfig& test : config->abTestConfigs) {
    if (test.KeyName.empty() && test.ListEventsAB.empty())
      Log::Error("AB Test config is null");
    else
      SetUpAbTest(test);
  }
}

void ServicesController::SetUpAbTest(const ABTestConfig& test, bool isNewInstall) {
  // The callback refers to `test` and doesn't copy it, so the caller's config must still exist
  // when the callback runs.
  m_ABTest->SetUpTest(test, isNewInstall, [&](const std::string& variant) { OnAbTestAssigned(test.KeyName, variant); });
}

void ServicesController::OnAbTestAssigned(const std::string& keyName, const std::string& variantName) {
  Log::Info("AB Test event:{}", variantName);
  const auto words = Split(variantName, '_');
  // The number is the third word without its first letter: "AB_shop_v2" gives 2. "AB_20220414" has
  // only two words, so it logs an error and is reported as 1. The check for an empty word matters
  // because substr(1) would throw on it.
  const auto version = words.size() > 2 && !words[2].empty() ? ParseNumber<int>(words[2].substr(1)) : std::nullopt;
  if (!version) Log::Error("Version Ab is not a number");
  Log::Warning("AbTest event value:{}", version.value_or(1));
  PushEvent(keyName, static_cast<float>(version.value_or(1)), {{"version", variantName}});
  SetUserProperty("AB_Version", variantName);
}

void ServicesController::OnFirebaseLoaded() {
  PushCachedEvents();
  // The flag that SetPushCustomEventFirebase reads is a remote value, so it is read only once
  // loading has called back.
  DataRemote().Load(Guard([this] {
    RaiseInitEvent(EventList::Service::REMOTE_CONFIG_LOADED);
    SetPushCustomEventFirebase();
  }));
  m_FirebaseAnalytic->RequestPseudoId(Guard([this](const std::string& id) {
    Record().firebasePseudoId = id;
    Log::Info("Pseudo id: {}", Masked(id));
  }));
}

void ServicesController::SetPushCustomEventFirebase() {
  // A missing key reads as true, which leaves the module enabled. With no such entry configured,
  // IsDisable isn't touched.
  if (const auto& remote = config->remoteCustomEventFirebase)
    m_FirebaseAnalytic->IsDisable = !DataRemote().GetBool(remote->keyName, true);
}

// The other PushEvent overloads end here. Events still cached are offered to the modules first, so
// that older ones go ahead of this one. The count goes up before sending, so "count" includes the
// present event, and so do the counts that the ad milestones read afterwards. A custom provider is
// called anew for each push of its event.
void ServicesController::PushEvent(const std::string& eventName, const std::string& position, float value,
                                   AnalyticParams params) {
  PushCachedEvents();
  const ServiceData& record = Record();
  params.Set("count", m_EventCount.IncreaseCount(eventName));
  params.Set("Dx", m_Retention.GetCountDate());
  params.Set("Dy", m_Retention.GetCountDay());
  params.Set("cumulative_revenue", record.revTotalAd);
  if (!position.empty()) params.Set("position", position);
  if (const auto custom = record.dictCustomParams.find(eventName); custom != record.dictCustomParams.end())
    params = params.With(custom->second());

  for (const auto& module : m_ListAnalytics) module->PushEvent(eventName, value, params);
  // Milestones are pushed through this same method. Their names end in a number, so they can't
  // match either of these two and the recursion stops there.
  if (eventName == ShowFullAd) OnFullScreenAdPushed(RevAdType::INTER);
  if (eventName == ShowRewardAd) OnFullScreenAdPushed(RevAdType::REWARD);
}

void ServicesController::SetUserProperty(const std::string& name, const std::string& value) {
  for (const auto& module : m_ListAnalytics) module->SetUserProperty(name, value);
}

void ServicesController::PushCachedEvents() {
  for (const auto& module : m_ListAnalytics) module->PushCachedEvents();
}

void ServicesController::InitMilestoneAd() {
  // Without a table the lists stay empty and no count milestone fires.
  if (const auto* table = config->EventTable()) m_DictListMilestoneAd = table->GetListMilestone();
}

void ServicesController::OnFullScreenAdPushed(RevAdType type) {
  const int interstitials = GetEventCount(ShowFullAd), rewarded = GetEventCount(ShowRewardAd);
  // With 7 interstitials and 3 rewarded ads, an interstitial is checked as count 7, then the pair
  // as count 10, and since 10 is a multiple of ten the purchase log follows.
  PushEventMilestoneAd(type, type == RevAdType::INTER ? interstitials : rewarded);
  PushEventMilestoneAd(RevAdType::INTER_N_REWARD, interstitials + rewarded);
  if ((interstitials + rewarded) % AdsPerPurchaseLog == 0) PushFBLogPurchase();
}

void ServicesController::PushEventMilestoneAd(RevAdType type, int count) {
  if (count <= 0) return;
  for (const int every : m_DictListMilestoneAd[type]) {
    // Fires at every multiple: a step of 5 fires at 5, 10 and 15 under the same name. The test for
    // zero comes first because a remainder by zero is undefined.
    if (every == 0 || count % every != 0) continue;
    const std::string name = GetPrefixEvent(type) + std::to_string(every);
    const float value = Record().GetValueToSumRevAd(type, every);
    Log::Info("{} valueToSum:{}", name, value);
    Log::Info("{} lastRev:{}", name, Record().GetDictMilestoneAd(type)[every]);
    PushEvent(name, value);
    // Moved after the push; moving it before line-up of the value above would make that value 0.
    Record().SetValueToSumRevAd(type, every);
  }
}

void ServicesController::PushFBLogPurchase() {
  // The value is taken only when the SDK is ready, because taking it moves the mark. Until then
  // the revenue keeps adding up for a later call.
  if (Host().social->IsInitialized()) Host().social->LogPurchase(GetValueToSum(), "USD");
}

float ServicesController::GetValueToSum() {
  // Older saves kept this mark outside the record.
  if (Preferences& preferences = *Host().preferences; preferences.HasKey(LAST_TOTAL_REV)) {
    // The old mark replaces the record's, and deleting the key makes this happen only once.
    Record().lastRevFBPurchase = preferences.GetFloat(LAST_TOTAL_REV);
    preferences.DeleteKey(LAST_TOTAL_REV);
  }
  return Record().GetRevFBPurchaseValueToSum();
}

float ServicesController::GetRevAllAd() { return Record().revTotalAd; }
// Replaces the total alone; the sums by kind and the milestone marks keep their values.
void ServicesController::SetRevAllAd(float value) { Record().revTotalAd = value; }

}  // namespace Vorn
