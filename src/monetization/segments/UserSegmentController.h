#pragma once
#include "core/base/Singleton.h"
#include "core/events/Controller.h"
#include "core/ui/EventShowHome.h"
#include "monetization/segments/UserSegmentData.h"

namespace Vorn {

/// Sorts the player by what they have paid lately, and picks the offer to make them.
class UserSegmentController : public Controller<UserSegmentController, Singleton<UserSegmentController>>,
                              public IEventShowHome {
 public:
  static constexpr const char* SaveKey = "UserSegmentData";

  UserSegmentData& Record() const { return *m_Data; }
  SegmentStatus Status() const { return m_Data->segmentStatus; }
  SegmentValue Value() const { return m_Data->segmentValue; }
  bool IsStarterPackActive() const;
  /// The name of the current offer.
  std::optional<std::string_view> GetSegmentOffer() const;
  /// What was paid at this level and the ten before it.
  float GetPayInfo() const;
  /// The seconds that a level of that length is cut by.
  int TimeGameIncreaseBySegment(float timeLevel) const;
  void OnPurchasedOffer(std::string_view offerName);

  /// "lowpay_normal".
  std::string GetTrackingSegment() const;
  /// The segment before this run's latest purchase; empty without one.
  const std::string& GetLastSegment() const { return m_LastSegment; }
  std::string GetTrackingLastSegment() const;

  int Priority() const override { return 3; }
  bool IsNeedShow() override;
  void OnShow() override;

  void BehaviourAwake() override;

 private:
  /// The console's rows show the segment as it is now.
  void AddCheat();
  void AddSpendDownCheat();
  void CheckUpdateUserSegment();
  void PurchaseProductResult(const std::string& productId);
  void OnStartNewGame();
  void RefillBudget();

  std::shared_ptr<UserSegmentData> m_Data = std::make_shared<UserSegmentData>();
  std::string m_LastSegment;
  bool m_NeedShowOffer = false;
};

}  // namespace Vorn
