#pragma once
#include "core/time/TimeServerModule.h"
#include "engine/json/Archive.h"
#include "services/analytics/AnalyticEvent.h"
#include "services/analytics/RevMilestone.h"

namespace Vorn {

class AdjustAnalyticEventConfig;

/// The saved service record. Revenue is in dollars.
class ServiceData {
 public:
  using PushAction = std::function<void(const std::string& eventName, float value)>;
  using ParamProvider = std::function<AnalyticParams()>;
  /// For each count milestone, the revenue at which it last fired.
  using Marks = std::map<int, float>;

  bool isNoAds = false, isNoAdsReward = false, isInterFallbackForReward = false;
  TimeCheckType timeCheckType = TimeCheckType::AllOffline;
  std::string firstVersion, currentVersion, installTime, updateTime;
  std::string curAbTestDate;  ///< the name of the variant being played
  std::string firebasePseudoId;
  std::map<std::string, int> dictIapBought;
  std::map<std::string, ParamProvider> dictCustomParams;  ///< by event name; not saved

  float revTotalAd = 0, revInterAd = 0, revRewardAd = 0, revBannerAd = 0, revInterNReward = 0;
  Marks dictMilestoneInter, dictMilestoneReward, dictMilestoneBanner, dictMilestoneRewardNInter;
  float lastRevFBPurchase = 0;
  std::map<std::string, float> dictMilestoneCentRev;  ///< by step: the total at which it last fired
  std::vector<RevMilestone> ListRevMilestones;

  /// Without a table, the built-in revenue milestones serve.
  void Init(const AdjustAnalyticEventConfig* table, PushAction push);
  void InitRevMilestone(const AdjustAnalyticEventConfig* table);
  /// Notes the first version seen, and every change of version.
  void StampVersion(const std::string& appVersion);
  void AddIapVerified(const std::string& productId) { ++dictIapBought[productId]; }
  void SetDictEventParam(const std::string& eventName, ParamProvider provider) {
    dictCustomParams[eventName] = std::move(provider);
  }

  /// Adds to the sums, and pushes the revenue milestones that the total has passed.
  void OnAdRevenue(RevAdType adType, float revenue);
  float GetRevAd(RevAdType type) const;
  Marks& GetDictMilestoneAd(RevAdType type);
  /// What that kind of ad has earned since the milestone last fired.
  float GetValueToSumRevAd(RevAdType type, int milestone) {
    return GetRevAd(type) - GetDictMilestoneAd(type)[milestone];
  }
  void SetValueToSumRevAd(RevAdType type, int milestone) { GetDictMilestoneAd(type)[milestone] = GetRevAd(type); }
  /// What all ads have earned since the last call.
  float GetRevFBPurchaseValueToSum();

  void Fields(Archive& a);

 private:
  float& MarkOf(const RevMilestone& milestone);

  PushAction m_PushEventAction;
};

}  // namespace Vorn
