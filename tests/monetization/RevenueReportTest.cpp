/*
 * Buys products through the sandbox store and reads back what the game posts to a LoopbackServer.
 * A payment goes from confirmation to a posted receipt, and the reply then decides whether
 * dictIapBought counts it; the gold is granted whatever the reply is. BuyReportingTo is called
 * after BootAt, since it sets the address in the StoreSettings of the running Pool, while the test
 * that restarts the game puts the address into store.json.
 */
#include <nlohmann/json.hpp>

#include "ShopTest.h"
#include "host/sandbox/SandboxStore.h"
#include "monetization/store/IInAppPurchaseService.h"
#include "monetization/store/InAppPurchaseController.h"
#include "monetization/store/ReceiptVerifyAdjust.h"
#include "monetization/store/StoreSettings.h"
#include "services/hub/ServicesConfig.h"
#include "support/fixtures/LoopbackServer.h"

namespace Vorn {
namespace {
struct RevenueReport : ShopTest {
  void BeginPurchase() {
    LogEverything();
    InAppPurchaseController::Purchase(Product("gold_1000"));
  }
  int Replies() const {
    return static_cast<int>(std::ranges::count_if(
        LogLines(), [](const LogMessage& line) { return line.text.starts_with("Response POST: "); }));
  }
  void BuyReportingTo(const LoopbackServer& server) {
    Pool::Get<StoreSettings>().IapAdjustVerifyUrl = server.Url("/verify");
    // Read before the purchase: in the second round of a loop one reply is already logged, and the
    // wait must be for the next one.
    const int replies = Replies();
    BeginPurchase();
    Sandbox::ConfirmPurchase(*this);
    WaitForNetwork([&] { return Replies() > replies; });
  }
  static int Verified() { return Services().Record().dictIapBought[Product("gold_1000")]; }
};

TEST_F(RevenueReport, TheServerGetsTheWholeReceiptAndTheLogNoSecret) {
  const LoopbackServer server(R"({"statusCode": 200})", 201);
  BootAt(3);
  BuyReportingTo(server);
  EXPECT_EQ(Verified(), 1);

  const auto request = server.Requests().at(0);
  EXPECT_EQ(request.method + request.target, "POST/verify");
  EXPECT_THAT(request.headers, HasSubstr("Content-Type: application/json"));
  // Equal positions mean a single occurrence. A missing header would give npos twice and pass too,
  // hence the check above.
  EXPECT_EQ(request.headers.find("Content-Type"), request.headers.rfind("Content-Type")) << "sent once";
  const auto body = nlohmann::json::parse(request.body);
  EXPECT_EQ(body["receipt"]["productId"], Product("gold_1000"));
  EXPECT_EQ(body["receipt"]["packageName"], "com.pelto.game");
  EXPECT_EQ(body["adjust"]["revenue"], 1.99);
  EXPECT_EQ(body["adjust"]["currency"], "USD");
  EXPECT_EQ(body["adjust"]["app_token"], Services().config->adjustConfig.androidID);
  // at() throws when the key is missing, so the field has to be sent, with null as its value.
  EXPECT_TRUE(body["adjust"].at("environment").is_null());
  EXPECT_EQ(body["userData"]["installTime"], Services().Record().installTime);

  // Proves that the report was logged at all; without it the searches for secrets below would pass
  // on an empty log.
  EXPECT_TRUE(HasLogged("Verify Adjust Data: "));
  for (const char* field : {"/receipt/purchaseToken", "/receipt/signature", "/adjust/app_token", "/adjust/idfa"}) {
    const std::string secret = body.at(nlohmann::json::json_pointer(field));
    // A mask in the body would mean the server got the shortened form, and the log search would
    // then look for the wrong text.
    EXPECT_THAT(secret, Not(HasSubstr("****")));
    EXPECT_FALSE(HasLogged(secret)) << field;
  }
}

TEST_F(RevenueReport, NoOtherReplyCountsAndNoneHoldsUpTheGoods) {
  BootAt(3);
  const std::pair<const char*, int> replies[]{
      {R"({"statusCode": 200})", 500}, {R"({"statusCode": 400})", 200}, {"<html>", 200}, {"", 401}};
  for (const auto& [body, status] : replies) {
    const int gold = Count();
    BuyReportingTo(LoopbackServer(body, status));
    EXPECT_EQ(Count(), gold + 1000);
    EXPECT_EQ(Verified(), 0) << body << status;
  }
  EXPECT_TRUE(HasLogged("Invalid json response") && HasLogged("Login FAIL"));
}

TEST_F(RevenueReport, APaymentLeftFromAnEarlierRunIsReportedOnce) {
  // Its confirmations are lost, so it sends every payment again at every start.
  struct ForgetfulStore : SandboxStore {
    using SandboxStore::SandboxStore;
    void ConfirmPurchase(const std::string&) override {}
  };
  const LoopbackServer server(R"({"statusCode": 200})");
  options.content["store.json"] = nlohmann::json{{"IapAdjustVerifyUrl", server.Url()}}.dump();
  options.configure = [](Platform& platform, DeviceInfo& device) {
    platform.store = std::make_shared<ForgetfulStore>(device.dataPath / "sandbox/store.json");
  };
  BootAt(3);
  BeginPurchase();
  Tap("sandboxBuy");
  // There is no wait between the tap and the kill, so the report may not have gone out; the next
  // start has to finish it without granting the goods twice.
  Kill();
  Boot();
  EXPECT_EQ(PlayerData().buyTimes, 1);
  WaitForNetwork([] { return Verified() == 1; });

  // At this third start gold_1000 arrives again. Buying gold_5000 gives a request that must come,
  // so the list below can show that gold_1000 was not sent a second time.
  Kill();
  Boot();
  InAppPurchaseController::Purchase(Product("gold_5000"));
  Sandbox::ConfirmPurchase(*this);
  WaitForNetwork([&] { return server.Requests().size() >= 2; });
  int polls = 0;
  WaitForNetwork([&] { return ++polls > 40; });  // time for a third to arrive, if there were one
  std::vector<std::string> reported;
  for (const auto& request : server.Requests())
    reported.push_back(nlohmann::json::parse(request.body)["receipt"]["productId"]);
  EXPECT_THAT(reported, testing::UnorderedElementsAre(Product("gold_1000"), Product("gold_5000")));
  EXPECT_EQ(PlayerData().buyTimes, 2);
}

TEST_F(RevenueReport, AnUnreadableReceiptStillEndsThePurchase) {
  struct GarblingStore : SandboxStore {
    using SandboxStore::SandboxStore;
    void Connect(const std::vector<ProductDefinition>& catalogue, Listener listener) override {
      // The init-capture copies the original callback before the assignment replaces it; capturing
      // the listener by reference instead would make the callback call itself.
      listener.onPurchase = [real = listener.onPurchase](StoreProduct product, bool isRestored) {
        product.receipt = R"({"Payload": 5)";
        real(product, isRestored);
      };
      SandboxStore::Connect(catalogue, listener);
    }
  };
  options.configure = [](Platform& platform, DeviceInfo& device) {
    platform.store = std::make_shared<GarblingStore>(device.dataPath / "ledger.json");
  };
  BootAt(3);
  const int gold = Count();
  BeginPurchase();
  Sandbox::ConfirmPurchase(*this);
  EXPECT_EQ(Count(), gold + 1000);
  EXPECT_TRUE(HasLogged("cannot be read"));
}

TEST_F(RevenueReport, TheAppleFormSendsTheReceiptWhole) {
  const LoopbackServer server(R"({"statusCode": 200})");
  BootAt(3);
  Pool::Get<StoreSettings>().IapAdjustVerifyUrl = server.Url("/verify");
  auto& report = dynamic_cast<ReceiptVerifyAdjust&>(Services().ReceiptVerify());
  bool isAnswered = false;
  const StoreProduct product = *Services().IAP().GetProductById(Product("gold_1000"));
  report.VerifyPaymentIOS("opaque receipt", report.GetAdjustData(product), product,
                          [&](bool isValid) { isAnswered = isValid; });
  // Checked with no wait: the callback has already been given true, while the server's reply comes
  // later and shows up in Verified().
  EXPECT_TRUE(isAnswered);
  WaitForNetwork([] { return Verified() == 1; });
  const auto body = nlohmann::json::parse(server.Requests().at(0).body);
  EXPECT_EQ(body["packageName"], "com.pelto.game");
  // Here the receipt is the string itself, while the form checked in the first test sends an
  // object with productId and packageName inside.
  EXPECT_EQ(body["receipt"], "opaque receipt");
  EXPECT_EQ(body["adjust"]["currency"], "USD");

  EXPECT_FALSE(ReceiptVerifyAdjust::VerifyPaymentHandle(std::nullopt));
  VerifyPaymentResponse response;
  response.statusCode = 200;
  EXPECT_TRUE(ReceiptVerifyAdjust::VerifyPaymentHandle(response));
  EXPECT_TRUE(HasLogged(R"(VerifyPaymentHandle {"statusCode":200,)"));
}

}  // namespace
}  // namespace Vorn
