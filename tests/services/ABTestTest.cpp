/*
 * Starts the game with different AB test lists and checks which variant it settles on, what it
 * reports and which switches it sets in Game(). A variant is drawn, forced or taken over from an
 * older test, then kept across launches. Configure merely fills the options, so it takes effect at
 * the next Boot or Relaunch; a test that does not call it runs on the shipped list.
 */
#include "core/player/Game.h"
#include "core/player/PlayerSecret.h"
#include "services/ab_test/ABTestController.h"
#include "services/ab_test/AnalyticABTestModule.h"
#include "services/hub/ServiceData.h"
#include "support/fixtures/ServicesTest.h"

namespace Vorn {
namespace {

class AbTests : public ServicesTest {
 protected:
  // Clears the preset variant, which would otherwise take the place of the draw.
  AbTests() { options.abVariant.reset(); }

  // The ratio 1 to 0 makes the draw certain, so an unpatched test yields v0. A patch follows the
  // JSON merge-patch rules: an array replaces the whole array.
  static Json TestOf(int date, const std::string& patch = "{}") {
    const std::string key = "AB_" + std::to_string(date);
    Json test{{"KeyName", key},
              {"IsActive", true},
              {"ListEventsAB", Json::array({key + "_v0", key + "_v1"})},
              {"ListRandomRatio", {1, 0}}};
    test.merge_patch(Json::parse(patch));
    return test;
  }
  void Configure(const std::vector<Json>& tests) {
    options.content["services.json"] = Json{{"abTestConfigs", tests}}.dump();
  }
  // The field holds the full variant name, such as AB_20250310_v0, not just a date.
  static std::string Variant() { return Services().Record().curAbTestDate; }
};

TEST_F(AbTests, TheDrawIsReportedOnceAndKept) {
  Boot();
  // Scripts that give no seed and no variant rely on this one.
  EXPECT_EQ(Variant(), "AB_20250415_v1");
  Relaunch();
  Relaunch();
  EXPECT_EQ(Variant(), "AB_20250415_v1");
  EXPECT_THAT(Each("name", Journal("analytics")), ElementsAre("AB_20250415", "AB_Version"));
  EXPECT_EQ(Journal("analytics").at(0)["params"]["version"], Variant());
  EXPECT_EQ(PlayerData().dictUserVersion.at(ThisDevice().appVersion), Variant());
}

TEST_F(AbTests, EachShippedVariantSetsItsSwitchesAndLasts) {
  Boot();
  // Variant 0 comes last to show that the switches of 1 and 2 go off again.
  for (const int variant : {1, 2, 0}) {
    Controllers::Require<ABTestController>().ForceVariant(variant);
    Relaunch();
    EXPECT_EQ(Game().abVersion, variant);
    EXPECT_EQ(Game().isUserSegment, variant == 1);
    EXPECT_EQ(Game().isHelperPurchase, variant == 2);
    EXPECT_TRUE(Game().isVisualV2);
    EXPECT_EQ(Game().timeDelayFullAds, 30);
  }
}

TEST_F(AbTests, TheDrawFollowsTheWeights) {
  Boot();
  const auto test =
      FromJson<ABTestConfig>(TestOf(1, R"({"ListEventsAB": ["v0", "v1", "v2"], "ListRandomRatio": [1, 0, 3]})").dump());
  std::map<std::string, int> drawn;
  for (int device = 0; device < 400; ++device) {
    // The stored draw has to go, or the next SetUpTest would meet a device that already has its
    // variant.
    Host().preferences->DeleteKey(test.KeyName);
    Services().ABTest().SetUpTest(test, true, [&](const std::string& variant) { ++drawn[variant]; });
  }
  // A weight of 1 out of 4 gives 100 of 400 draws; 35 is about four standard deviations of 8.7.
  // The sum below leaves no room for v1, whose weight is 0.
  EXPECT_NEAR(drawn["v0"], 100, 35);
  EXPECT_EQ(drawn["v0"] + drawn["v2"], 400);
}

TEST_F(AbTests, AFaultyTestIsRefusedAndTheOthersGoOn) {
  const std::pair<const char*, const char*> faults[] = {
      {R"({"KeyName": " "})", "AB Key name is empty"},
      {R"({"KeyName": "AB_soon"})", "AB Key name has no date:AB_soon"},
      {R"({"ListEventsAB": ["a_v0", ""]})", "AB event name is empty:"},
      {R"({"ListEventsAB": ["a_v0", "a_v0"]})", "AB Duplicate event name:"},
      {R"({"ListEventsAB": ["a_v0", "control"]})", "AB event name has no version:"},
      {R"({"ListRandomRatio": [1]})", "AB Event array and ratio array are not same size:"},
      {R"({"ListRandomRatio": [0, 0]})", "AB Sum ratio = 0:"},
      {R"({"IsForceValue": true, "ForceValue": 2})", "AB Force value is out of range:"},
      {R"({"DefaultValue": -1})", "AB Default value is out of range:"},
      {R"({"KeyName": "", "ListEventsAB": []})", "AB Test config is null"}};
  // One sound test among the faulty ones: forced to variant 1, it accounts for the single event
  // and for isUserSegment at the end.
  std::vector<Json> tests{TestOf(20250415, R"({"IsForceValue": true, "ForceValue": 1})")};
  // The growing size gives the keys AB_20260101 to AB_20260110, unless the patch sets a KeyName.
  for (const auto& [patch, error] : faults) tests.push_back(TestOf(20260100 + static_cast<int>(tests.size()), patch));
  Configure(tests);
  Boot();
  for (const auto& [patch, error] : faults) EXPECT_TRUE(HasLogged(error)) << error;
  EXPECT_THAT(Each("name", Journal("analytics", "event")), ElementsAre("AB_20250415"));
  EXPECT_TRUE(Game().isUserSegment);
}

TEST_F(AbTests, TheGameStartsWithNoActiveTestOrADamagedVariant) {
  Configure({TestOf(20250415, R"({"IsActive": false, "DefaultValue": 1})")});
  Boot();
  EXPECT_TRUE(HasLogged("ApplyAbTest found no AB test"));
  for (const auto& [stored, variant] : {std::pair{-3, 1}, {4, 0}}) {
    options.abVariant = stored;
    Relaunch();
    EXPECT_EQ(Game().abVersion, variant);
  }
}

TEST_F(AbTests, ATestForNewInstallsReachesAnOldOneOnlyWhenItHasNoOther) {
  const Json forNewInstalls = TestOf(20250415, R"({"IsOnlyNewInstall": true})");
  Configure({TestOf(20250310)});
  Boot();
  Configure({TestOf(20250310), forNewInstalls});
  Relaunch();
  EXPECT_EQ(Variant(), "AB_20250310_v0");

  Configure({forNewInstalls});
  Relaunch();
  EXPECT_EQ(Variant(), "AB_20250415_v0");
}

TEST_F(AbTests, ASemiOverrideMovesOnlyThoseDrawnOnToTheNewResult) {
  // The values 0 and 100 percent take the chance out of the override.
  for (const int percent : {0, 100}) {
    Configure({TestOf(20250224)});
    Boot();
    EXPECT_FALSE(Game().isVisualV2);
    Configure(
        {TestOf(20250224),
         TestOf(20250325, fmt::format(R"({{"IsOnlyNewInstall": true, "isSemiOverride": true, "percentOverride": {}}})",
                                      percent))});
    Relaunch();
    // The second start would report the override again if its result were not kept; a single event
    // is allowed below.
    Relaunch();
    EXPECT_EQ(Game().isVisualV2, percent == 100);
    const auto events = Events("social", "Override_AB_20250325");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["params"]["old_version"], "AB_20250224_v0");
    EXPECT_EQ(events[0]["params"]["new_version"], percent == 100 ? "AB_20250325_v1" : "AB_20250325_v0");
    Kill();
    // The second round needs a fresh install with an empty journal.
    std::filesystem::remove_all(options.data);
  }
}

TEST_F(AbTests, AForcedTestIsChosenAgainAtTheNextStart) {
  Boot();
  Controllers::Require<ABTestController>().ForceTest("AB_20250310");
  Relaunch();
  EXPECT_EQ(Variant(), "AB_20250310_v0");
  EXPECT_TRUE(Game().isVisualV2) << "the result of 20250325 overrides the variant";
}

}  // namespace
}  // namespace Vorn
