#include "../monetization/ShopTest.h"
#include "engine/Screen.h"
#include "host/sandbox/SandboxStore.h"
#include "liveops/piggy_bank/PiggyBankController.h"
#include "monetization/segments/UserSegmentData.h"
#include "monetization/shop/PackUI.h"
#include "support/driver/Sight.h"
#include "support/fixtures/LevelPlay.h"

namespace Vorn {
namespace {
/// A store that notes every sale that opens.
struct WatchedStore : SandboxStore {
  WatchedStore(const std::filesystem::path& ledger, std::vector<std::string>& opened)
      : SandboxStore(ledger), opened(opened) {}
  void BeginPurchase(const std::string& productId) override {
    opened.push_back(productId);
    SandboxStore::BeginPurchase(productId);
  }
  std::vector<std::string>& opened;
};

/// What the player owns for good once one of its products is bought; empty for what may be bought again.
std::string OnceOnlyKind(std::string_view productId) {
  if (productId.find("no_ads") != std::string_view::npos) return "no ads";
  if (productId.find("master_pass") != std::string_view::npos) return "pass";
  if (SegmentOfferMapping::OfferNameMap.contains(productId)) return "offer";
  return {};
}

/// The screen that sells each once-only kind.
const char* SaleScreenOf(const std::string& kind) {
  static const std::map<std::string, const char*> Screens{
      {"no ads", "PopupNoAds"}, {"pass", "PopupMasterPassPurchase"}, {"offer", "PopupBaseUserSegment"}};
  return Screens.contains(kind) ? Screens.at(kind) : nullptr;
}

class SaleWindows;
struct Sale {
  std::string name, productId;
  int level = 12, abVariant = 0;
  std::map<std::string, std::string> content;
  /// From home with the automatic popups closed to the store's dialog.
  std::function<void(SaleWindows&)> open;
};
void PrintTo(const Sale& sale, std::ostream* out) { *out << sale.name; }

/// Each sale, from the tap that pays until its popups settle: at every frame of that window a fresh run, from the
/// same seed, taps every control that a finger can reach at that frame, once each. Whatever it opens is then
/// refused, so the one payment must be delivered once, and a sale bought for good must not open again.
class SaleWindows : public ShopTest, public testing::WithParamInterface<Sale> {
 public:
  void TapWhenReady(const std::string& name) {
    WaitUntil([&] { return CanTap(name); });
    TapAndWait(name);
  }

 protected:
  using Targets = std::vector<Sight::Target>;
  static constexpr int SettledFrames = 10, LongestWindow = 600;

  SaleWindows() {
    options.configure = [this](Platform& platform, DeviceInfo&) {
      platform.store = std::make_shared<WatchedStore>(options.data / "sandbox/store.json", m_Opened);
    };
  }

  /// A fresh run, up to the tap that pays.
  void ComeToTheDialog() {
    if (IsRunning()) Kill();
    std::filesystem::remove_all(options.data);
    m_Opened.clear();
    m_Payments = 0;
    options.abVariant = GetParam().abVariant;
    options.content = GetParam().content;
    BootAt(GetParam().level);
    EventController::AddObserver(EventList::Service::PURCHASE_RESULT, m_Listener, [this](const EventData& result) {
      m_Payments += std::any_cast<bool>(result.at(1)) && std::any_cast<bool>(result.at(3));
    });
    GetParam().open(*this);
    WaitUntil([this] { return CanTap("sandboxBuy"); });
  }

  /// What a finger can reach at each frame after the payment, until the popups have come to rest.
  std::vector<Targets> Window() {
    ComeToTheDialog();
    Tap("sandboxBuy");
    std::vector<Targets> frames;
    for (int still = 0; still < SettledFrames; Frames(1)) {
      Targets targets = Sight::Targets();
      // Nothing in reach means that an animation still holds the screen.
      still = !frames.empty() && !targets.empty() && Same(targets, frames.back()) ? still + 1 : 0;
      frames.push_back(std::move(targets));
      if (frames.size() > LongestWindow) throw std::runtime_error("the popups never settle");
    }
    return frames;
  }

  void TapOnce(const Sight::Target& target) {
    const char* saleScreen = SaleScreenOf(OnceOnlyKind(GetParam().productId));
    const bool wasOnSale = saleScreen && IsShowing(saleScreen);
    PointerDown(target.pixel);
    PointerUp(target.pixel);
    EXPECT_FALSE(!wasOnSale && saleScreen && IsShowing(saleScreen)) << "it opened the sale of what is owned";
    RefuseWhatOpened();
  }

  /// Closes the store's dialog, if a tap opened it.
  void RefuseWhatOpened() {
    if (!CanTap("sandboxCancel")) return;
    Tap("sandboxCancel");
    WaitUntil([this] { return !IsShowing("ScreenLoadingIAP"); });
  }

  /// Until the success popup has closed itself and nothing moves.
  void Settle() {
    Targets before;
    for (int second = 0; second < 6; ++second) {
      Wait(1);
      RefuseWhatOpened();
      Targets now = Sight::Targets();
      if (Same(now, std::exchange(before, now)) && !now.empty() && !IsShowing("PopupPurchaseSuccess")) return;
    }
  }

  void ExpectSoldOnce() {
    const std::string kind = OnceOnlyKind(GetParam().productId);
    EXPECT_EQ(m_Payments, 1) << "the payment is delivered once";
    ASSERT_FALSE(m_Opened.empty());
    EXPECT_EQ(m_Opened.front(), GetParam().productId);
    if (kind.empty()) return;
    for (const std::string& again : m_Opened | std::views::drop(1))
      EXPECT_NE(OnceOnlyKind(again), kind) << "a sale of what is owned opened: " << again;
    EXPECT_THAT(OnSaleInReach(), Not(Contains(kind))) << "what is owned stays for sale";
  }

  /// The once-only kinds whose buy buttons a finger can reach.
  static std::vector<std::string> OnSaleInReach() {
    const Targets targets = Sight::Targets();
    const auto isInReach = [&](const Node& button) {
      const Vec2 pixel = Screen::ToPixel(button.WorldRect().Centre());
      return std::ranges::any_of(targets, [&](const Sight::Target& target) {
        return target.name == button.name && std::abs(target.pixel.x - pixel.x) < 2 &&
               std::abs(target.pixel.y - pixel.y) < 2;
      });
    };
    std::vector<std::string> kinds;
    for (const PackUI* view : Scenes::FindAll<PackUI>())
      if (const Node* button = view->GetNode().Find("m_BtnBuy"); button && isInReach(*button))
        kinds.push_back(OnceOnlyKind(view->Pack().bundleId));
    for (const char* button : {"btnActivate", "btnPurchase", "btnPurchaseUltimate"})
      if (std::ranges::any_of(targets, [&](const Sight::Target& target) { return target.name == button; }))
        kinds.emplace_back("pass");
    return kinds;
  }

  static bool Same(const Targets& a, const Targets& b) {
    return std::ranges::equal(a, b, [](const Sight::Target& x, const Sight::Target& y) {
      return x.name == y.name && x.text == y.text && x.pixel == y.pixel;
    });
  }

 private:
  std::vector<std::string> m_Opened;
  int m_Payments = 0;
  Object m_Listener;
};

TEST_P(SaleWindows, NothingIsSoldOrGrantedTwice) {
  const std::vector<Targets> window = Window();
  Settle();
  ExpectSoldOnce();
  int runs = 0;
  for (std::size_t frame = 0; frame < window.size(); ++frame) {
    for (const Sight::Target& target : window[frame]) {
      if (HasFailure()) return;
      SCOPED_TRACE(fmt::format("{} tapped {} frames after paying", target.name, frame));
      ComeToTheDialog();
      Tap("sandboxBuy");
      Frames(static_cast<int>(frame));
      ASSERT_TRUE(Same(Sight::Targets(), window[frame])) << "each run from the seed must be the same";
      TapOnce(target);
      Settle();
      ExpectSoldOnce();
      ++runs;
    }
  }
  EXPECT_GT(runs, 0) << "a finger could reach nothing in " << window.size() << " frames";
  RecordProperty("frames", static_cast<int>(window.size()));
  RecordProperty("runs", runs);
}

constexpr const char* ShortSeason = R"({"levelUnlock": 6, "playedLevelBeforeNewPass": 1})";
constexpr const char* SmallBank = R"({"levelUnlock": 6, "goldRequired1": 400, "goldRequired2": 500})";

/// Taps the button that shows the product, and then the product's buy button.
std::function<void(SaleWindows&)> Through(std::string button) {
  return [button](SaleWindows& game) {
    game.TapWhenReady(button);
    Sandbox::TapPack(game, SaleWindows::GetParam().productId);
  };
}

void OpenPass(SaleWindows& game, const char* button) {
  game.TapWhenReady("btnMasterPass");
  game.Wait(1);
  game.TapWhenReady("btnActivate");
  game.TapWhenReady(button);
}

void OpenFullPiggyBank(SaleWindows& game) {
  PiggyBankController& bank = *PiggyBankController::Instance();
  bank.Record().IsUnlock = true;
  bank.SetGoldAccumulate(500);
  EventController::RaiseEvent(EventList::RESET_UI_BUTTON_PIGGY_BANK);
  game.TapWhenReady("homeButton");
  game.TapWhenReady("m_BtnBuy");
}

void RunOutOfTime(SaleWindows& game) {
  GameAccess::Wallet().SetResource(ResourceType::Gold, 0);
  LevelPlay::UseEverywhere(LevelPlay::SimpleLevel(3));
  game.TapWhenReady("m_BtnPlay");
  LevelPlay::WaitForBoard(game);
  LevelPlay::Drag(game, {{2, 1}, {2, 0}});
  game.WaitForScreen("PopupTimeUp");
  Through("btnContinue")(game);
}

const Sale Sales[]{
    {.name = "ShopPack", .productId = Product("gold_1000"), .open = Through("btnGold")},
    {.name = "OfferPopup",
     .productId = Product("starterpack"),
     .level = 24,
     .abVariant = 1,
     .open = Through("btnOffer")},
    {.name = "Pass",
     .productId = Product("master_pass"),
     .level = 7,
     .content = {{"master_pass.json", ShortSeason}},
     .open = [](SaleWindows& game) { OpenPass(game, "btnPurchase"); }},
    {.name = "UltimatePass",
     .productId = Product("master_pass_ultimate"),
     .level = 7,
     .content = {{"master_pass.json", ShortSeason}},
     .open = [](SaleWindows& game) { OpenPass(game, "btnPurchaseUltimate"); }},
    {.name = "PiggyBank",
     .productId = Product("piggy_bank"),
     .content = {{"piggy_bank.json", SmallBank}},
     .open = OpenFullPiggyBank},
    {.name = "NoAds", .productId = Product("no_ads"), .level = 16, .open = Through("m_BtnNoAds")},
    {.name = "Lives",
     .productId = Product("bundle_small"),
     .level = 8,
     .open =
         [](SaleWindows& game) {
           GameAccess::Wallet().SetResource(ResourceType::Live, 1);
           Through("btnLive")(game);
         }},
    {.name = "TimeUpContinue", .productId = Product("gold_1000"), .level = 9, .open = RunOutOfTime},
};
INSTANTIATE_TEST_SUITE_P(Every, SaleWindows, testing::ValuesIn(Sales),
                         [](const auto& sale) { return sale.param.name; });

}  // namespace
}  // namespace Vorn
