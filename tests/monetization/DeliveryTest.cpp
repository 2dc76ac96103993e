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
  bool LetsThrough() { return !(hasBlown = writesLeft-- <= 0); }
};

struct FusedPreferences : Preferences {
  FusedPreferences(std::shared_ptr<Preferences> wrapped, Fuse& shared) : real(std::move(wrapped)), fuse(shared) {}
  std::optional<Value> Find(const std::string& key) const override { return real->Find(key); }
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
    if (fuse.LetsThrough()) SandboxStore::ConfirmPurchase(transactionId);
  }
  Fuse& fuse;
};

struct Delivery : ShopTest {
  Delivery() {
    options.configure = [this](Platform& platform, DeviceInfo&) {
      diskFuse = storeFuse = {};
      platform.preferences = std::make_shared<FusedPreferences>(platform.preferences, diskFuse);
      platform.store = std::make_shared<FusedStore>(Ledger(), sharesFuse ? diskFuse : storeFuse);
    };
  }
  std::filesystem::path Ledger() const { return options.data / "sandbox/store.json"; }
  bool IsAnythingPending() const { return ReadFile(Ledger())->find(R"("isConfirmed":false)") != std::string::npos; }
  void Crash() {
    Kill();
    Boot();
  }
  void BeginPurchase(const std::string& name) { InAppPurchaseController::Purchase(Product(name)); }

  Fuse diskFuse, storeFuse;
  bool sharesFuse = true;
};

TEST_F(Delivery, GoodsArriveOnceWhicheverWriteIsTheLastBeforeTheProcessDies) {
  const std::pair<const char*, int> packs[]{{"gold_1000", 1000}, {"no_ads_bundle", 5000}, {"starterpack", 2000}};
  for (const auto& [name, gold] : packs) {
    int writes = 0;
    for (bool wasCutShort = true; wasCutShort; ++writes) {
      SCOPED_TRACE(fmt::format("{}, {} writes", name, writes));
      BootAt(12);
      ASSERT_TRUE(Data().SaveData());
      const int before = Count();
      OpenShop();
      Sandbox::TapPack(*this, Product(name));
      diskFuse.writesLeft = writes;
      Sandbox::ConfirmPurchase(*this);
      wasCutShort = diskFuse.hasBlown;

      for (int launch = 0; launch < 2; ++launch) {
        Crash();
        EXPECT_EQ(Count(), before + gold);
        EXPECT_EQ(PlayerData().buyTimes, 1);
        EXPECT_EQ(PlayerData().IsNoAds(), gold == 5000);
        EXPECT_EQ(UserSegmentController::Instance()->Record().HasBought("starter_pack"), gold == 2000);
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
  ASSERT_EQ(Count(), before);
  Crash();
  EXPECT_EQ(Count(), before + 1000);
  EXPECT_TRUE(HasLogged("PurchaseProductResult com.pelto.game.gold_1000 , true , true")) << "notices call it a restore";
  EXPECT_TRUE(dynamic_cast<const IapStoreModule&>(Services().IAP()).isHaveProductRestore);
  EXPECT_EQ(Services().GetEventCount("iap_debug_success_2"), 0);
}

TEST_F(Delivery, AFullDiskLeavesThePaymentPending) {
  sharesFuse = false;
  BootAt(3);
  const int before = Count();
  diskFuse.writesLeft = 0;
  BeginPurchase("gold_1000");
  Sandbox::ConfirmPurchase(*this);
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
  EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
  WaitUntil([] { return Scenes::Find("Game") && !Scenes::Find("Main"); });
  Sandbox::ConfirmPurchase(*this);
  EXPECT_EQ(Count(), before + 5000);
}

TEST_F(Delivery, APaymentWaitsForItsGrantAndAGrantThatSavesIsNotRepeated) {
  options.content["store.json"] = [] {
    auto catalogue = *ReadFile(DesktopDevice("", false).Info().resourcesPath / "store.json");
    return ReplaceAll(catalogue, R"("products": [)", R"("products": [{"Id": "com.pelto.game.extra", "Price": 1},)");
  }();
  BootAt(3);
  const int before = Count();
  BeginPurchase("extra");
  Sandbox::ConfirmPurchase(*this);
  EXPECT_TRUE(IsAnythingPending());
  Quit();

  for (const bool diesInTheGrant : {true, false, false}) {
    Launch();
    WaitUntil([] { return Pool::Find<GameConfig>() != nullptr; });
    Services().IAP().SetProductGrant(Product("extra"), [&](bool) {
      Wallet().AddResource(ResourceType::Gold, 7);
      Data().SaveData();
      if (diesInTheGrant) diskFuse.writesLeft = 0;
    });
    WaitUntil([] { return Services().IAP().IsInitialized(); });
    EXPECT_EQ(Count(), before + 7);
    EXPECT_EQ(IsAnythingPending(), diesInTheGrant);
    Kill();
  }
}

}  // namespace
}  // namespace Vorn
