/*
 * Walks through the shop as a player does: cancelling, buying, restoring after a reinstall, and
 * running into a store or content that does not work. Purchases go through the sandbox store,
 * whose dialog the helpers confirm or cancel, and the results are read from the wallet, the popups
 * on screen and the reported events. WipeGameData stands for a reinstall: the game forgets its
 * progress while the store still knows what was bought.
 */
#include "ShopTest.h"
#include "engine/base/Files.h"
#include "host/DesktopDevice.h"
#include "host/sandbox/SandboxStore.h"
#include "monetization/segments/UserSegmentController.h"
#include "monetization/shop/PurchasePopups.h"
#include "monetization/store/IInAppPurchaseService.h"
#include "monetization/store/IapStoreModule.h"
#include "monetization/store/InAppPurchaseController.h"
#include "monetization/store/StoreSettings.h"

namespace Vorn {
namespace {
using Purchase = ShopTest;

TEST_F(Purchase, APackIsCancelledAndThenBought) {
  BootAt(3);
  OpenShop();
  // Starting amounts, so that the checks hold whatever a new player is given.
  const int gold = Count(), hammers = Count(ResourceType::Hammer);
  Sandbox::TapPack(*this, Product("bundle_small"));
  EXPECT_TRUE(IsShowing("ScreenLoadingIAP"));
  Sandbox::CancelPurchase(*this);
  EXPECT_EQ(Count(), gold);
  EXPECT_FALSE(IsShowing("PopupPurchaseSuccess"));
  EXPECT_EQ(Services().GetEventCount("iap_debug_fail"), 1);

  Sandbox::Buy(*this, Product("bundle_small"));
  EXPECT_EQ(Count(), gold + 2500);
  EXPECT_EQ(Count(ResourceType::Hammer), hammers + 2);
  EXPECT_EQ(Count(ResourceType::UnlimitedLive), 3600);
  EXPECT_EQ(PlayerData().buyTimes, 1);
  for (const char* event : {"iap_debug_success_1", "iap_debug_success_2", "iap_com_pelto_game_bundle_small",
                            "buy_success", "in_app_purchase_success_ww"})
    EXPECT_EQ(Services().GetEventCount(event), 1) << event;

  // The success popup closes by itself after about three seconds: still there at 2.8, gone at 3.4.
  Wait(2.8);
  EXPECT_TRUE(IsShowing("PopupPurchaseSuccess"));
  Wait(0.6);
  EXPECT_FALSE(IsShowing("PopupPurchaseSuccess"));
  Sandbox::Buy(*this, Product("bundle_small"));
  // Twice the pack's 2500 gold.
  EXPECT_EQ(Count(), gold + 5000) << "a consumable can be bought again";
}

TEST_F(Purchase, NoAdsIsCancelledBoughtAndRestoredAfterAReinstall) {
  BootAt(16);
  TapAndWait("m_BtnNoAds");
  Sandbox::TapPack(*this, Product("no_ads"));
  Sandbox::CancelPurchase(*this);
  // A cancelled purchase leaves the popup open for another try; a completed one closes it.
  EXPECT_TRUE(IsShowing("PopupNoAds") && !PlayerData().IsNoAds());
  Sandbox::Buy(*this, Product("no_ads"));
  EXPECT_TRUE(PlayerData().IsNoAds());
  EXPECT_FALSE(IsShowing("PopupNoAds"));
  ClosePopups();
  EXPECT_FALSE(CanTap("m_BtnNoAds"));

  WipeGameData();
  Boot();
  // The purchase is not handed back by the start alone; the player has to ask for it.
  EXPECT_FALSE(PlayerData().IsNoAds());
  TapRestore();
  EXPECT_TRUE(IsShowing("PopupRestorePurchaseSuccess"));
  // Killed without an orderly quit, so the restored purchase must already have been saved.
  Kill();
  Boot();
  EXPECT_TRUE(PlayerData().IsNoAds());
}

TEST_F(Purchase, ARestoreGivesTheStarterPackAgainOncePerInstallButNoOtherGoods) {
  for (const RuntimePlatform platform : {RuntimePlatform::Android, RuntimePlatform::Ios}) {
    SCOPED_TRACE(EnumName(platform));
    // Captures the platform by value, because the stored function is called later, when the game
    // boots.
    options.configure = [platform](Platform&, DeviceInfo& device) { device.platform = platform; };
    BootAt(12);
    TapAndWait("btnOffer");
    Sandbox::TapPack(*this, Product("starterpack"));
    Sandbox::CancelPurchase(*this);
    EXPECT_FALSE(PlayerData().isBoughtStarterPack);
    Sandbox::Buy(*this, Product("starterpack"));
    EXPECT_FALSE(IsShowing("PopupBaseUserSegment"));
    ClosePopups();
    EXPECT_FALSE(CanTap("btnOffer"));
    OpenShop();
    // Bought along with the starter pack to show what a restore leaves out: the bundle brings back
    // no ads but not its gold, and the consumable brings back nothing.
    for (const char* name : {"no_ads_bundle", "gold_1000"}) {
      Sandbox::Buy(*this, Product(name));
      ClosePopups();
    }

    WipeGameData();
    Boot();
    const int gold = Count();
    const auto hasRestored = [] { return dynamic_cast<const IapStoreModule&>(Services().IAP()).isHaveProductRestore; };
    TapRestore();
    // Only the starter pack's 2000 gold return.
    EXPECT_EQ(Count(), gold + 2000);
    EXPECT_TRUE(PlayerData().isBoughtStarterPack && PlayerData().IsNoAds());
    EXPECT_TRUE(hasRestored());
    for (int again = 0; again < 2; ++again) {
      // Outlasts the two seconds for which the message of a failed restore stays up.
      Wait(2.5);
      TapAndWait("m_BtnRestore");
      EXPECT_FALSE(hasRestored()) << "a restore that gave nothing";
    }
    EXPECT_EQ(Count(), gold + 2000);
    // The purchases before the wipe are forgotten, and the restored starter pack counts as one.
    EXPECT_EQ(PlayerData().buyTimes, 1);
    EXPECT_EQ(Services().GetEventCount("buy_success"), 1);
    Kill();
    // The next platform starts with neither progress nor purchases.
    std::filesystem::remove_all(options.data);
  }
}

TEST_F(Purchase, ARestoreThatFindsNothingSaysSoForTwoSeconds) {
  BootAt(1);
  TapRestore();
  EXPECT_TRUE(IsShowing("PopupRestorePurchaseFail"));
  Wait(2);
  EXPECT_FALSE(IsShowing("PopupRestorePurchaseFail"));
}

TEST_F(Purchase, WithoutAStoreOrAProductItFailsAtOnce) {
  BootAt(1);
  EXPECT_FALSE(PopupPurchaseSuccess::GetProductById("unknown"));
  EXPECT_EQ(PopupPurchaseSuccess::GetProductById(Product("gold_1000"))->Price, 1.99);
  InAppPurchaseController::Purchase("unknown");
  EXPECT_FALSE(IsShowing("ScreenLoadingIAP"));
  EXPECT_TRUE(HasLogged("is not found or is not available for purchase"));

  // A ledger that cannot be read keeps the store from initializing, yet the game still starts and
  // the shop still opens. The tap must then fail at once instead of leaving the loading screen up.
  ASSERT_TRUE(WriteFile(options.data / "sandbox/store.json", "damaged"));
  Relaunch();
  OpenShop();
  Sandbox::TapPack(*this, Product("gold_1000"));
  EXPECT_FALSE(IsShowing("ScreenLoadingIAP"));
  EXPECT_TRUE(HasLogged("BuyProductID FAIL. Not initialized."));
}

TEST_F(Purchase, TheShopSellsNoAdsFromLevelEightAndItsReplacementAfterwards) {
  BootAt(7);
  OpenShop();
  // Below level 8 neither pack is on sale: the replacement does not fill in for a bundle that is
  // not offered yet.
  EXPECT_THAT(Texts(), testing::AllOf(Not(Contains("No Ads Bundle")), Not(Contains("Regular's Bundle"))));
  Quit();
  BootAt(8);
  OpenShop();
  EXPECT_TRUE(CanTap("11.99 USD"));
  Sandbox::Buy(*this, Product("no_ads_bundle"));
  // The open shop swaps the two packs itself, without being closed and opened again.
  EXPECT_THAT(Texts(), testing::AllOf(Not(Contains("No Ads Bundle")), Contains("Regular's Bundle")));
}

TEST_F(Purchase, ShortOfGoldTheLivesPopupOpensTheQuickShop) {
  BootAt(3);
  Wallet().SetResource(ResourceType::Gold, 0);
  Wallet().SetResource(ResourceType::Live, 0);
  // With no life left, Play leads to the lives popup instead of a level, and with no gold the
  // refill leads on to the quick shop.
  TapAndWait("m_BtnPlay");
  TapAndWait("m_BtnRefill");
  ASSERT_EQ(Screens().back(), "PopupQuickShop");
  Sandbox::Buy(*this, Product("gold_1000"));
  Wait(0.4);
  TapAndWait("btnContinue");
  TapAndWait("btnClose");
  TapAndWait("m_BtnRefill");
  // The refill takes 900 of the 1000 gold just bought and fills the lives up to 5.
  EXPECT_EQ(Count(), 100);
  EXPECT_EQ(Count(ResourceType::Live), 5);
}

TEST_F(Purchase, ASubscriptionIsActiveOnceItIsBoughtAndCarriesTheStoresIntroductoryOffer) {
  // A sandbox store that also names an introductory offer, the source of the text checked at the
  // end.
  struct OfferingStore : SandboxStore {
    using SandboxStore::SandboxStore;
    std::map<std::string, std::string> IntroductoryPrices() const override { return {{"club", "first week free"}}; }
  };
  options.configure = [](Platform& platform, DeviceInfo& device) {
    platform.store = std::make_shared<OfferingStore>(device.dataPath / "ledger.json");
  };
  BootAt(1);
  IInAppPurchaseService& store = Services().IAP();
  bool isAdded = false;
  store.AddProducts({{"club", "club", "Club", IapType::Subscription, 3}}, [&] { isAdded = true; }, {});
  WaitUntil([&] { return isAdded; });
  EXPECT_TRUE(store.IsProductCanFreeTrialSubscription("club"));
  EXPECT_FALSE(store.IsProductSubscriptionActive("club"));
  // The grant does nothing but has to be set: a paid product without one is reported as failed and
  // stays pending.
  store.SetProductGrant("club", [](bool) {});
  InAppPurchaseController::Purchase("club");
  Sandbox::ConfirmPurchase(*this);
  EXPECT_TRUE(store.IsProductSubscriptionActive("club"));
  EXPECT_EQ(store.GetSubscriptionInfo("club")->introductoryPrice, "first week free");
  // Having subscribed uses up the free trial. The gold pack below never had one, as it is no
  // subscription.
  EXPECT_FALSE(store.IsProductCanFreeTrialSubscription("club"));
  EXPECT_FALSE(store.IsProductCanFreeTrialSubscription(Product("gold_1000")));
}

TEST(Price, AnyFractionShowsTwoDecimals) {
  // Whole prices stay without decimals (2), fractions are filled up to two (1.1 becomes 1.10), and
  // thousands are set apart by commas.
  const std::pair<double, const char*> cases[]{{0.99, "0.99"}, {1.05, "1.05"},    {1.1, "1.10"},
                                               {2, "2"},       {19000, "19,000"}, {1234567.5, "1,234,567.50"}};
  for (const auto& [price, text] : cases) EXPECT_EQ(LocalizePriceInfo({.price = price}, true).LocalPrice, text);
}

TEST_F(Purchase, BadContentIsRefusedByName) {
  // A patch to shop.json and the words its refusal must contain: a step of zero levels, and a
  // carousel entry that matches no pack.
  const std::pair<const char*, const char*> cases[]{
      {R"({"noAdsShow": {"offsetLevelShow": 0}})", "offsetLevelShow"},
      {R"({"carousel": ["typo"]})", "needs exactly one pack for typo"},
  };
  for (const auto& [patch, complaint] : cases) {
    options.content["shop.json"] = patch;
    EXPECT_THAT([this] { Boot(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    Kill();
  }

  // Replaces the whole map, which also drops the broken shop.json of the loop; otherwise the boot
  // could fail for that reason instead.
  options.content = {{"store.json", [] {
                        // Takes the real catalogue and puts one product in front that no pack in
                        // the shop refers to.
                        auto catalogue = *ReadFile(DesktopDevice("", false).Info().resourcesPath / "store.json");
                        return ReplaceAll(catalogue, R"("products": [)",
                                          R"("products": [{"Id": "com.pelto.game.extra", "Price": 1},)");
                      }()}};
  EXPECT_THAT([this] { Boot(); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("store.json: com.pelto.game.extra is no pack")));
}

}  // namespace
}  // namespace Vorn
