#pragma once
#include "core/events/Controller.h"

namespace Vorn {

/// Hears the end of every purchase, registers the grants of the shop's packs, and runs the player's restore.
class InAppPurchaseController : public Controller<InAppPurchaseController> {
 public:
  /// For a buy button: blocks the game until the store has answered.
  static void Purchase(const std::string& productId);
  /// The name of a product's analytics event.
  static std::string CustomIapAdjustName(const std::string& productId);

  void BehaviourAwake() override;
  void OnEventRaise(std::string_view gameEvent, const EventParam&) override;

 private:
  static void PurchaseProductResult(const std::string& productId, bool isSuccess, bool isRestore, bool isPayment);
  static void OnRestoreDone(bool isRestored);
};

/// Holds its place among the controllers; InAppPurchaseController does the restoring.
class RestorePurchaseController : public Controller<RestorePurchaseController> {};

}  // namespace Vorn
