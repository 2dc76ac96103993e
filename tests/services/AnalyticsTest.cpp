/*
 * Pushes events into the services and reads what reached three sandbox SDKs, whose journals are
 * named analytics, social and attribution. An event is matched against the table in services.json,
 * may wait for an SDK that has not started, and ends up as a journal line; the tests compare
 * names, order and values. Journals grow across launches, so counts after a restart include the
 * earlier lines. UseTable has to come before Boot, and tests without it rely on the shipped table.
 */
#include "core/base/Pool.h"
#include "core/events/EventController.h"
#include "core/player/PlayerSecret.h"
#include "host/sandbox/SandboxAnalytics.h"
#include "services/analytics/AnalyticSaveData.h"
#include "services/hub/ServiceData.h"
#include "services/hub/ServicesConfig.h"
#include "support/fixtures/ServicesTest.h"

namespace Vorn {
namespace {
using testing::FloatNear;
using testing::Pointwise;

class Analytics : public ServicesTest {
 protected:
  void UseTable(const std::string& rows) {
    options.content["services.json"] = R"({"adjustEventConfig": {"listData": [)" + rows + "]}}";
  }
  // Compares the number, order and values of the events, so an empty list means that the event
  // never came. Floats that went through JSON are allowed 1e-5.
  void ExpectValues(const std::string& event, const std::vector<float>& expected) const {
    std::vector<float> values;
    for (const Json& line : Events("social", event)) values.push_back(line["value"]);
    EXPECT_THAT(values, Pointwise(FloatNear(1e-5f), expected)) << event;
  }
};

TEST_F(Analytics, EachServiceGetsAnEventByItsOwnRules) {
  UseTable(R"({"gameEvent": "big sale-day", "param": {"adjustEventId": "tok1", "isAdjustRev": true}},
              {"gameEvent": "quiet", "param": {"adjustEventId": "tok2", "isPushEventFirebase": false}})");
  Boot();
  // The Dx of 9 given here takes the place of the usual value, which "plain" shows as 1.
  Services().Record().SetDictEventParam("big sale-day", [] { return AnalyticParams{{"Dx", 9}}; });
  Services().PushEvent("big sale-day", "win", 2.5f, {{"level", 4}, {"isBig", true}, {"currencyCode", "EUR"}});
  Services().PushEvent("quiet");
  Services().PushEvent("plain");
  Services().PushEvent("plain");

  EXPECT_THAT(Each("name", Journal("social", "event")), ElementsAre("big sale-day", "quiet", "plain", "plain"));
  // Spaces and hyphens become underscores for analytics, and "quiet" is held back by
  // isPushEventFirebase; social gets the names unchanged.
  EXPECT_THAT(Each("name", Journal("analytics", "event")), ElementsAre("big_sale_day", "plain", "plain"));
  // Compared as text, so the order of the parameters is checked too. A true value is sent as 1.
  EXPECT_EQ(Events("analytics", "big_sale_day").at(0)["params"].dump(),
            R"({"value":4.0,"currency":"USD","level":4,"isBig":1,"currencyCode":"EUR","count":1,"Dx":9,"Dy":1,)"
            R"("cumulative_revenue":0.0,"position":"win"})");
  EXPECT_EQ(Events("social", "plain").at(1)["params"].dump(), R"({"count":2,"Dx":1,"Dy":1,"cumulative_revenue":0.0})");

  const auto tracked = Journal("attribution", "event");
  ASSERT_THAT(Each("token", tracked), ElementsAre("tok1", "tok2"));
  EXPECT_EQ(tracked[0]["revenue"], 2.5);
  EXPECT_EQ(tracked[0]["currency"], "EUR");
  EXPECT_FALSE(tracked[1].contains("revenue"));
}

TEST_F(Analytics, AOnceOnlyEventStaysOnceEvenAfterAKill) {
  Boot();
  Services().PushEvent("qa_check_unique");
  // A kill instead of a normal exit: the mark that the event was sent has to be stored by then.
  Kill();
  Boot();
  Services().PushEvent("qa_check_unique");
  EXPECT_EQ(Events("analytics", "qa_check_unique").size(), 1u);
  EXPECT_EQ(Journal("attribution", "event").size(), 1u);
  EXPECT_EQ(Events("social", "qa_check_unique").size(), 2u);
}

TEST_F(Analytics, EventsWaitForTheirSdks) {
  Launch();
  WaitUntil([&] { return CanTap("btnAccept"); });
  Tap("btnAccept");
  // ServiceData is in the Pool before the SDKs have started; the pushes below must fall into that
  // gap.
  WaitUntil([] { return Pool::Find<ServiceData>(); });
  Services().PushEvent("first");
  Services().SetUserProperty("Level", "1");
  Services().SetUserProperty("Level", "2");
  Services().PushEvent("second");
  EXPECT_THAT(Journal("analytics"), IsEmpty());
  EXPECT_THAT(Journal("social"), IsEmpty());

  Wait(1);
  // The waiting events go first, then the user property, which was set twice but is written once
  // with its last value.
  EXPECT_THAT(Each("name", Journal("analytics")), ElementsAre("first", "second", "Level"));
  EXPECT_EQ(Journal("analytics").back()["value"], "2");
  EXPECT_THAT(Each("call", Journal("social")),
              ElementsAre("activate", "advertiserTracking", "advertiserIdCollection", "event", "event"));
}

TEST_F(Analytics, AttributionEventsWaitInOrderForItsSdkToStart) {
  UseTable(R"({"gameEvent": "qa_check_unique", "param": {"adjustEventId": "once", "isUnique": true}},
              {"gameEvent": "plain", "param": {"adjustEventId": "every"}})");
  Boot();
  Services().DataNormal().SetString("CMP_DEVICE_HASHED_ID", "test_id");  // the consent form holds the SDK back
  Relaunch();
  Wait(2);
  Services().PushEvent("plain");
  Services().PushEvent("qa_check_unique");
  Services().PushEvent("plain");
  EXPECT_EQ(Journal("attribution", "start").size(), 1u);
  // An event marked as pushed while still waiting would be lost if the game ended before the SDK
  // started.
  EXPECT_FALSE(Pool::Get<AnalyticSaveData>().IsPushedEvent("qa_check_unique", AnalyticDataParamType::Adjust));

  const auto calls = [&] {
    std::vector<std::string> names;
    for (const Json& line : Journal("attribution"))
      if (line["call"] != "thirdPartySharing") names.push_back(line["call"]);
    return names;
  };
  Tap("sandboxAccept");
  Wait(0.5);
  // The first start belongs to the first Boot, the second to the tap on the form just now.
  EXPECT_THAT(calls(), ElementsAre("start", "start", "event", "event", "event"));
  EXPECT_THAT(Each("token", Journal("attribution", "event")), ElementsAre("every", "once", "every"));

  Relaunch();  // with the answer stored
  Wait(2);
  Services().PushEvent("qa_check_unique");
  // The once-only event was sent in the launch before, so this one adds a start and no event.
  EXPECT_THAT(calls(), ElementsAre("start", "start", "event", "event", "event", "start"));
}

TEST_F(Analytics, AnSdkThatIsNotReadyKeepsOnlyTheLatestEvents) {
  Launch();
  WaitUntil([&] { return CanTap("btnAccept"); });
  Tap("btnAccept");
  WaitUntil([] { return Pool::Find<ServiceData>(); });
  // There are 1005 events for 1000 places: e0 to e4 are dropped, so e5 is the first one left.
  for (int event = 0; event < 1005; ++event) Services().PushEvent("e" + std::to_string(event));
  Wait(1);
  for (const char* sdk : {"analytics", "social"}) {
    const auto names = Each("name", Journal(sdk, "event"));
    ASSERT_EQ(names.size(), 1000u) << sdk;
    EXPECT_EQ(names.front(), "e5") << sdk;
    EXPECT_EQ(names.back(), "e1004") << sdk;
  }
  // Five drops per SDK give one warning, not five.
  const auto warnings = std::ranges::count_if(LogLines(), [](const LogMessage& line) {
    return line.type == LogType::Warning && line.text.find("oldest") != std::string::npos;
  });
  EXPECT_EQ(warnings, 2) << "one for each SDK";
}

TEST_F(Analytics, TheGameRunsWhenTheSdksCannotStart) {
  options.configure = [](Platform& platform, DeviceInfo&) {
    static_cast<SandboxAnalytics&>(*platform.analytics).failsToStart = true;
    static_cast<SandboxSocial&>(*platform.social).failsToStart = true;
  };
  Boot();
  for (int ad = 0; ad < 10; ++ad) Services().PushEvent("show_full_ad");
  EXPECT_THAT(Journal("analytics"), IsEmpty());
  EXPECT_THAT(Each("call", Journal("social")), ElementsAre("advertiserTracking", "advertiserIdCollection"));
  EXPECT_THAT(Journal("attribution", "event"), Not(IsEmpty()));
}

TEST_F(Analytics, TheWalletReportsByAmountAndOrigin) {
  options.player = R"({"hybridData": {"DictResource": {"Gold": 30, "Hammer": 1}}})";
  Boot();
  // Gold stops at 0 rather than going to -20, while the event still carries the requested -50.
  Wallet().AddResource(ResourceType::Gold, -50, "helper");
  // A zero amount is reported as gold_out, and its IAP origin is ignored.
  Wallet().AddResource(ResourceType::Gold, 0, "nothing", ItemFrom::IAP);
  for (const ItemFrom from : {ItemFrom::Original, ItemFrom::SRA, ItemFrom::IAP})
    Wallet().AddResource(ResourceType::Gold, 5, "gift", from);
  Wallet().AddResource(ResourceType::Hammer, 2, "chest");
  // Without a source a hammer is not reported, nor is the Live spent below.
  Wallet().AddResource(ResourceType::Hammer, 1);
  Wallet().AddResource(ResourceType::Live, -1, "play");

  const auto events = Journal("social", "event");
  ASSERT_THAT(Each("name", events),
              ElementsAre("gold_out", "gold_out", "gold_in_original", "gold_in_sra", "gold_in_iap", "add_item"));
  EXPECT_THAT(events[0].dump(), HasSubstr(R"({"level":1,"current_gold":0,"amount":-50,"action":"helper",)"));
  // Here current_amount is 1, the count before the two hammers were added, while current_gold
  // above is the count after the change.
  EXPECT_THAT(events[5].dump(), HasSubstr(R"({"level":1,"item_type":"hammer","source":"chest","current_amount":1,)"));
}

TEST_F(Analytics, TheTableSortsNumberedNamesIntoTheirLists) {
  Launch();
  AdjustAnalyticEventConfig table;
  for (const char* name : {"play_level_7", "play_level_first_time_3", "play_level_x", "inter_2", "rev_inter_5",
                           "rev_inter_n_reward_10", "rev_all_ad_0_cent", "rev_all_ad_5_cent", "rev_all_ad_9"})
    table.listData.push_back({name});
  EXPECT_THAT(table.GetListPlayLevel(), ElementsAre(7));
  EXPECT_THAT(table.GetListPlayLevelFirstTime(), ElementsAre(3));
  EXPECT_THAT(table.GetListInter(), ElementsAre(2));
  EXPECT_THAT(table.GetListMilestone()[RevAdType::INTER], ElementsAre(5));
  // Five cents become 0.05. The zero milestone and the name without _cent are left out.
  EXPECT_THAT(table.GetListRevAllAdCentMilestone(), ElementsAre(testing::FieldsAre("rev_all_ad_5_cent", 0.05f, 0.05f)));
}

TEST_F(Analytics, ARevenueMilestoneFiresOncePerCrossingAndGoesOnAfterARelaunch) {
  for (const bool hasTable : {true, false}) {
    if (!hasTable) {
      options.content["services.json"] = R"({"adjustEventConfig": null})";
      Kill();
      std::filesystem::remove_all(options.data);
    }
    Boot();
    for (const float revenue : {0.04f, 0.08f}) Services().Record().OnAdRevenue(RevAdType::BANNER, revenue);
    Relaunch();
    for (const float revenue : {0.02f, 0.02f}) Services().Record().OnAdRevenue(RevAdType::REWARD, revenue);
    // The total reaches 0.12 and passes 0.05 and 0.10 with one event. After the relaunch it goes
    // to 0.14, then 0.16, passing 0.15; the event carries the 0.04 earned since the last one.
    ExpectValues("rev_all_ad_5_cent", {0.12f, 0.04f});
    // Without a table the 10 cent milestone counts as well, and the total of 0.12 passes it once.
    EXPECT_EQ(Events("social", "rev_all_ad_10_cent").size(), hasTable ? 0u : 1u);
  }
}

TEST_F(Analytics, AdCountsFireMilestonesAndEveryTenthLogsAPurchase) {
  UseTable(R"({"gameEvent": "rev_inter_0"}, {"gameEvent": "rev_inter_4"}, {"gameEvent": "rev_reward_10"},
              {"gameEvent": "rev_inter_n_reward_15"}, {"gameEvent": "inter_2"})");
  Boot();
  Host().preferences->Set("ServicesController.LAST_TOTAL_REV", 5.f);
  for (std::int64_t round = 1; round <= 10; ++round) {
    Services().Record().OnAdRevenue(RevAdType::INTER, 1);
    Services().PushEvent("show_full_ad");
    EventController::RaiseEvent(EventList::Service::PUSH_SHOW_INTER, {.p0 = round});
    Services().Record().OnAdRevenue(RevAdType::REWARD, 2);
    Services().PushEvent("show_reward_ad");
  }
  ExpectValues("rev_inter_0", {});
  // The number in the name counts ads, and the value is their revenue: inter ads 4 and 8 each
  // close a group worth 4, and the last two do not fill another.
  ExpectValues("rev_inter_4", {4, 4});
  ExpectValues("rev_reward_10", {20});
  // The two kinds alternate, so the 15th ad is the eighth inter ad: 8 times 1 plus 7 times 2 is
  // 22.
  ExpectValues("rev_inter_n_reward_15", {22});
  ExpectValues("inter_2", {1});
  const auto purchases = Journal("social", "purchase");
  ASSERT_EQ(purchases.size(), 2u);
  // The tenth ad ends round 5 with a total of 15, less the 5 stored above: 10. The twentieth
  // brings the total to 30, less 15: 15.
  EXPECT_EQ(purchases[0]["amount"], 10);
  EXPECT_EQ(purchases[1]["amount"], 15);
}

}  // namespace
}  // namespace Vorn
