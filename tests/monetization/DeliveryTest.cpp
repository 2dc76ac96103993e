/*
 * Kills the game at chosen points of a purchase and checks that the goods arrive exactly once and
 * that a payment stays pending until they are saved. A Fuse counts the writes that may still
 * succeed; FusedPreferences and FusedStore wrap the real disk and store and ask it before each
 * save or confirmation. The Delivery fixture installs both wrappers at launch, with fresh fuses. A
 * test then sets writesLeft, completes a purchase and boots again to see what survived.
 */
#include "ShopTest.h"
#include "engine/base/Files.h"
#include "host/sandbox/SandboxStore.h"
#include "monetization/segments/UserSegmentController.h"
#include "monetization/store/IInAppPurchaseService.h"
#include "monetization/store/IapStoreModule.h"
#include "monetization/store/InAppPurchaseController.h"
#include "platform/Preferences.h"

namespace Vorn {
namespace {
/// Lets that many writes reach the disk or the store. The process is then as good as dead: none gets out.
struct Fuse {
  int writesLeft = INT_MAX;
  bool hasBlown = false;
  // With writesLeft at 2 two calls pass and the third blows the fuse. The count goes on falling
  // below zero, so later calls are refused too until the fuse is replaced.
  bool LetsThrough() { return !(hasBlown = writesLeft-- <= 0); }
};

struct FusedPreferences : Preferences {
  FusedPreferences(std::shared_ptr<Preferences> wrapped, Fuse& shared) : real(std::move(wrapped)), fuse(shared) {}
  std::optional<Value> Find(const std::string& key) const override { return real->Find(key); }
  // Changes reach the wrapped preferences even with a blown fuse; only Save is cut off, as memory
  // outlives a failed write but the disk never sees it.
  void Set(const std::string& key, Value value) override { real->Set(key, value); }
  void DeleteKey(const std::string& key) override { real->DeleteKey(key); }
  void DeleteAll() override { real->DeleteAll(); }
  bool Save() override { return fuse.LetsThrough() && real->Save(); }

  std::shared_ptr<Preferences> real;
  Fuse& fuse;
};

struct FusedStore : SandboxStore {
  FusedStore(const std::filesystem::path& ledger, Fuse& shared) : SandboxStore(ledger), fuse(shared) {}
  void ConfirmPurchase(const std::string& transactionId) override {
    // A refused confirmation is dropped without a word, which leaves the payment pending in the
    // ledger.
    if (fuse.LetsThrough()) SandboxStore::ConfirmPurchase(transactionId);
  }
  Fuse& fuse;
};

struct Delivery : ShopTest {
  Delivery() {
    options.configure = [this](Platform& platform, DeviceInfo&) {
      // Resets the fuses in place: the wrappers hold references to these members, so a test can
      // change writesLeft while the game runs.
      diskFuse = storeFuse = {};
      platform.preferences = std::make_shared<FusedPreferences>(platform.preferences, diskFuse);
      // With a shared fuse, saves and confirmations draw on one budget, so a single number picks
      // the write at which the process dies, whichever kind it is.
      platform.store = std::make_shared<FusedStore>(Ledger(), sharesFuse ? diskFuse : storeFuse);
    };
  }
  std::filesystem::path Ledger() const { return options.data / "sandbox/store.json"; }
  // Looks for the ledger's literal text, and needs the ledger file to exist.
  bool IsAnythingPending() const { return ReadFile(Ledger())->find(R"("isConfirmed":false)") != std::string::npos; }
  // Kill gives the game no chance to save, unlike an orderly quit.
  void Crash() {
    Kill();
    Boot();
  }
  void BeginPurchase(const std::string& name) { InAppPurchaseController::Purchase(Product(name)); }

  Fuse diskFuse, storeFuse;
  bool sharesFuse = true;
};

TEST_F(Delivery, GoodsArriveAndCountOnceWhicheverWriteIsTheLastBeforeTheProcessDies) {
  const std::tuple<const char*, int, float> packs[]{
      {"gold_1000", 1000, 1.99f}, {"no_ads_bundle", 5000, 11.99f}, {"starterpack", 2000, 1.99f}};
  for (const auto& [name, gold, price] : packs) {
    int writes = 0;
    // Allows one more write in each round until the purchase gets through uncut. With one save and
    // one confirmation, 0 dies at the save, 1 at the confirmation and 2 completes, which leaves
    // the counter at 3.
    for (bool wasCutShort = true; wasCutShort; ++writes) {
      SCOPED_TRACE(fmt::format("{}, {} writes", name, writes));
      BootAt(12);
      // Puts the starting balance on disk, so that it is still the base after the crash.
      ASSERT_TRUE(Data().SaveData());
      const int before = Count();
      OpenShop();
      Sandbox::TapPack(*this, Product(name));
      // Set after the pack has been tapped, so that earlier writes do not use up the budget.
      diskFuse.writesLeft = writes;
      Sandbox::ConfirmPurchase(*this);
      // Has to be read before Crash, because booting installs fresh fuses.
      wasCutShort = diskFuse.hasBlown;

      // The first launch delivers whatever was still outstanding; the second shows that it does
      // not come again.
      for (int launch = 0; launch < 2; ++launch) {
        Crash();
        EXPECT_EQ(Count(), before + gold);
        EXPECT_EQ(PlayerData().buyTimes, 1);
        EXPECT_EQ(PlayerData().IsNoAds(), gold == 5000);
        EXPECT_EQ(UserSegmentController::Instance()->Record().HasBought("starter_pack"), gold == 2000);
        EXPECT_FLOAT_EQ(UserSegmentController::Instance()->GetPayInfo(), price) << "the segment counts it once";
        for (const std::string& event : {InAppPurchaseController::CustomIapAdjustName(Product(name)),
                                         std::string("iap_debug_success_1"), std::string("buy_success")})
          EXPECT_EQ(Services().GetEventCount(event), 1) << event;
        EXPECT_FALSE(IsAnythingPending());
      }
      Kill();
      std::filesystem::remove_all(options.data);
    }
    EXPECT_GE(writes, 3) << "it must have died before the save, and between the save and the confirmation";
  }
}

TEST_F(Delivery, DyingAtTheDialogCostsNothingAndDyingAfterPayingLosesNothing) {
  BootAt(3);
  const int before = Count();
  BeginPurchase("gold_1000");
  Crash();
  EXPECT_EQ(Count(), before);

  BeginPurchase("gold_1000");
  Tap("sandboxBuy");
  // Paid in the store's dialog, but the game has not yet handed out the goods: the crash falls
  // between the two.
  ASSERT_EQ(Count(), before);
  Crash();
  EXPECT_EQ(Count(), before + 1000);
  EXPECT_TRUE(HasLogged("PurchaseProductResult com.pelto.game.gold_1000 , true , true")) << "notices call it a restore";
  EXPECT_TRUE(dynamic_cast<const IapStoreModule&>(Services().IAP()).isHaveProductRestore);
  EXPECT_EQ(Services().GetEventCount("iap_debug_success_2"), 0);
}

TEST_F(Delivery, AFullDiskLeavesThePaymentPending) {
  // With separate fuses the disk can fail while the store would still accept a confirmation, so a
  // pending payment means that the game chose not to confirm.
  sharesFuse = false;
  BootAt(3);
  const int before = Count();
  diskFuse.writesLeft = 0;
  BeginPurchase("gold_1000");
  Sandbox::ConfirmPurchase(*this);
  // The goods are in memory although the save failed. After the relaunch the total is again 1000
  // more, not 2000, because the unsaved goods are gone and the pending payment brings them once.
  EXPECT_EQ(Count(), before + 1000);
  EXPECT_TRUE(IsAnythingPending());

  diskFuse = {};
  Relaunch();
  EXPECT_EQ(Count(), before + 1000);
  EXPECT_FALSE(IsAnythingPending());
}

TEST_F(Delivery, ThePackArrivesAfterItsSceneHasGone) {
  BootAt(3);
  const int before = Count();
  OpenShop();
  Sandbox::TapPack(*this, Product("gold_5000"));
  // Starts a level while the store's dialog is still open, so the shop that began the purchase no
  // longer exists when the payment comes through.
  EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
  WaitUntil([] { return Scenes::Find("Game") && !Scenes::Find("Main"); });
  Sandbox::ConfirmPurchase(*this);
  EXPECT_EQ(Count(), before + 5000);
}

TEST_F(Delivery, AProductWithoutAGrantIsNeverReportedBought) {
  BootAt(3);
  bool isAdded = false;
  // Added to the store without a SetProductGrant call, so there is nothing to hand out when it is
  // paid for.
  Services().IAP().AddProducts({{"extra", "extra", "Extra", IapType::Consume, 1}}, [&] { isAdded = true; }, {});
  WaitUntil([&] { return isAdded; });
  std::vector<bool> successes;
  Object listener;
  EventController::AddObserver(EventList::Service::PURCHASE_RESULT, listener, [&](const EventData& result) {
    successes.push_back(std::any_cast<bool>(result.at(1)));
  });
  InAppPurchaseController::Purchase("extra");
  Sandbox::ConfirmPurchase(*this);
  EXPECT_THAT(successes, ElementsAre(false));
  EXPECT_FALSE(IsShowing("ScreenLoadingIAP"));
  EXPECT_FALSE(Services().IAP().IsProductPurchased("extra"));
  EXPECT_EQ(UserSegmentController::Instance()->GetPayInfo(), 0);
  EXPECT_TRUE(IsAnythingPending());
  for (const char* event : {"in_app_purchase_success_ww", "iap_debug_success_1"})
    EXPECT_EQ(Services().GetEventCount(event), 0) << event;
  EXPECT_FALSE(HasLogged("Verify Adjust Data")) << "no revenue report";
}

TEST_F(Delivery, AGrantThatFailsLeavesNothingAndTheNextStartDeliversItWhole) {
  BootAt(3);
  const int before = Count();
  BeginPurchase("gold_1000");
  Tap("sandboxBuy");
  Kill();

  enum class Grant { Throws, DiesInItsSave, Works };
  // One paid purchase goes through four starts. The last Works finds nothing pending, so its grant
  // must not add a second 1000.
  for (const Grant grant : {Grant::Throws, Grant::DiesInItsSave, Grant::Works, Grant::Works}) {
    SCOPED_TRACE(static_cast<int>(grant));
    Launch();
    // The grant must be replaced after the game has set up its own but before the store is
    // initialized, since that is when the pending payment is delivered.
    WaitUntil([] { return Pool::Find<GameConfig>() != nullptr; });
    Services().IAP().SetProductGrant(Product("gold_1000"), [&](bool) {
      Wallet().AddResource(ResourceType::Gold, 1000);
      ++PlayerData().buyTimes;
      UserSegmentController::Instance()->OnPurchasedOffer("starter_pack");
      // A save from inside the grant must not reach the disk by itself. Otherwise the gold of the
      // broken attempts would still be there at the next start and Works would end above 1000.
      Data().SaveData();
      if (grant == Grant::Throws) throw std::runtime_error("the grant broke");
      // Cuts off the save that follows the grant: the goods show in memory, but the payment stays
      // pending.
      if (grant == Grant::DiesInItsSave) diskFuse.writesLeft = 0;
    });
    WaitUntil([] { return Services().IAP().IsInitialized(); });
    const bool isDelivered = grant != Grant::Throws;
    EXPECT_EQ(Count(), before + (isDelivered ? 1000 : 0));
    EXPECT_EQ(PlayerData().buyTimes, isDelivered ? 1 : 0);
    EXPECT_EQ(UserSegmentController::Instance()->Record().HasBought("starter_pack"), isDelivered);
    EXPECT_EQ(Services().IAP().IsProductPurchased(Product("gold_1000")), isDelivered);
    EXPECT_EQ(IsAnythingPending(), grant != Grant::Works);
    Wait(1);
    Kill();
  }
}

}  // namespace
}  // namespace Vorn
