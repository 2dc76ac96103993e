/*
 * Starts the services on the sandbox platform and checks what the start waits for: the consent
 * form, which holds back the attribution SDK and the play button, and the start pass, which holds
 * back the readiness events. Other tests check what lasts between launches or replies, such as the
 * install record and the last known country. SdkStarts reads a journal that spans the launches of
 * a test, so its numbers are running totals.
 */
#include "core/events/EventController.h"
#include "host/sandbox/Journal.h"
#include "host/sandbox/SandboxPrivacy.h"
#include "services/hub/ServiceData.h"
#include "services/location/UserLocationIP.h"
#include "services/placeholders/ScoreModule.h"
#include "support/fixtures/ServicesTest.h"

namespace Vorn {
namespace {
using Step = SandboxConsentForm::Step;

class Hub : public ServicesTest {
 protected:
  void LiveInEea(Step failingStep = Step::None) {
    // Copies failingStep, because the function runs at a later launch, after this call has
    // returned.
    options.configure = [=](Platform& platform, DeviceInfo&) {
      auto& form = static_cast<SandboxConsentForm&>(*platform.consentForm);
      form.isInEea = true;
      form.failingStep = failingStep;
    };
  }
  std::size_t SdkStarts() const { return Journal("attribution", "start").size(); }
};

TEST_F(Hub, AFormThatIsNotRequiredHoldsNothingUp) {
  Boot();
  EXPECT_FALSE(CanTap("sandboxAccept"));
  EXPECT_EQ(Journal("attribution", "start").at(0)["environment"], "production");
  EXPECT_TRUE(Services().IsHaveIDFA());
}

TEST_F(Hub, ARequiredFormHoldsTheSdksUntilItIsAnsweredOnce) {
  Boot();
  const std::string testDevice = "5c1e9a0d7b3f4e2a8d6c";
  // The stored id makes the form required from the next launch on; the Boot above ran without it
  // and accounts for the first SDK start.
  Services().DataNormal().SetString("CMP_DEVICE_HASHED_ID", testDevice);
  Services().DataNormal().SetInt("ADJUST_SAND_BOX", 1);
  Relaunch();
  Wait(2);
  EXPECT_FALSE(HasLogged(testDevice));
  EXPECT_TRUE(HasLogged("CMP Test Id:****8d6c"));
  EXPECT_EQ(SdkStarts(), 1u);
  EXPECT_FALSE(Services().IsHaveIDFA());
  EXPECT_FALSE(CanTap("m_BtnPlay"));

  Tap("sandboxAccept");
  Wait(0.5);
  EXPECT_EQ(Journal("attribution", "start").at(1)["environment"], "sandbox");
  EXPECT_TRUE(CanTap("m_BtnPlay"));
  Relaunch();
  EXPECT_EQ(SdkStarts(), 3u);
}

TEST_F(Hub, AFormThatFailsAtAnyStepCountsAsNotShown) {
  std::size_t runs = 0;
  for (const Step step : {Step::Update, Step::Load, Step::Show}) {
    LiveInEea(step);
    Relaunch();
    EXPECT_EQ(SdkStarts(), ++runs);
  }
}

TEST_F(Hub, TheEditorAsksForNoConsentAndStartsNoSdkThatNeedsIt) {
  options.isEditor = true;
  LiveInEea();
  Boot();
  EXPECT_FALSE(CanTap("sandboxAccept"));
  EXPECT_EQ(SdkStarts(), 0u);
}

TEST_F(Hub, ReadinessEventsWaitForTheStartPass) {
  Launch();
  WaitUntil([&] { return CanTap("btnAccept"); });
  using namespace EventList::Service;
  std::vector<std::string_view> heard;
  const Object listener;
  for (const auto name : {LOAD_SCENE, REMOTE_CONFIG_LOADED, INIT_IAP_DONE})
    OnEvent(listener, name, [&heard, name] { heard.push_back(name); });
  // Raised in the opposite order to the listening above, so the last check proves that held events
  // go out in the order they were raised.
  Services().RaiseInitEvent(REMOTE_CONFIG_LOADED);
  Services().RaiseInitEvent(LOAD_SCENE);
  EXPECT_THAT(heard, IsEmpty());

  Tap("btnAccept");
  Wait(2);
  EXPECT_THAT(heard, ElementsAre(REMOTE_CONFIG_LOADED, LOAD_SCENE, INIT_IAP_DONE));
}

TEST_F(Hub, AnUpdateIsStampedAndTheRecordIsKept) {
  std::string version = "1.0";
  // Reads version by reference at each launch, so changing the string below amounts to an update.
  options.configure = [&](Platform&, DeviceInfo& device) { device.appVersion = version; };
  Boot();
  EXPECT_EQ(Services().Record().installTime, "2026-03-02T10:00:00Z");
  // A date without T and Z, which a later start rewrites in the longer form.
  Services().Record().installTime = "2025-01-05 08:30:00";
  Services().Record().isNoAds = true;
  version = " 1.1 ";
  Relaunch(86400);
  Relaunch(86400);

  const ServiceData& record = Services().Record();
  EXPECT_EQ(record.firstVersion, "1.0");
  EXPECT_EQ(record.currentVersion, "1.1");
  EXPECT_EQ(record.installTime, "2025-01-05T08:30:00Z");
  // The clock starts on 2 March and moves a day per relaunch. The version changes at the first
  // one, so the second must not move the stamp.
  EXPECT_THAT(record.updateTime, HasSubstr("2026-03-03T"));
  EXPECT_EQ(State()["player"]["isNoAds"], true);
}

TEST_F(Hub, TheCountryLookupKeepsItsLastGoodAnswer) {
  Boot();
  IUserLocation& location = Services().Location();
  const auto ask = [&](const LoopbackServer& server) {
    SendRequestsTo(server);
    // An empty optional means no answer yet, which a plain bool could not tell from false.
    std::optional<bool> answer;
    location.RequestInfo([&](bool isFound) { answer = isFound; });
    WaitForNetwork([&] { return answer.has_value(); });
    return *answer;
  };
  EXPECT_EQ(location.GetRegion(), "");
  const std::pair<std::string, std::string> regions[] = {
      {"zz", ""}, {"na", "oceania"}, {"ge", "europe"}, {"gd", "north america"}, {"DE", "gdpr"}};
  for (const auto& [code, region] : regions) {
    EXPECT_TRUE(ask(LoopbackServer(R"({"ipAddress": "10.0.0.1", "other": 1, "countryCode": ")" + code + "\"}")));
    EXPECT_EQ(location.GetRegion(), region);
  }
  for (const char* garbage : {"", "null", "<html>", R"({"countryCode": 5})"})
    EXPECT_FALSE(ask(LoopbackServer(garbage)));
  // A readable body does not help under status 500; the last good answer, DE, still stands in the
  // two checks below.
  EXPECT_FALSE(ask(LoopbackServer(R"({"countryCode": "us"})", 500)));
  EXPECT_TRUE(location.IsRegionGDPR());
  EXPECT_EQ(location.GetAddressInfo(), "10.0.0.1");
}

TEST_F(Hub, BestScoresCombineTheDeviceAndTheLeaderboard) {
  Boot();
  IScoreService& score = Services().Score();
  EXPECT_TRUE(score.SetNewBestLowScore(40, "time"));
  EXPECT_FALSE(score.SetNewBestLowScore(41, "time"));
  EXPECT_TRUE(score.SetNewBestHighScore(7, "cups"));
  Services().LeaderBoard().SubmitPlayerScore("cups", 9, {});
  EXPECT_EQ(score.GetBestHighScore("cups"), 9);
  // Passing false leaves out the leaderboard's 9 and gives the device's own 7.
  EXPECT_EQ(score.GetBestHighScore("cups", false), 7);
  score.SubmitBestLowScore("time", {});
  EXPECT_EQ(score.GetServerScore("time", -1), 40);
}

TEST_F(Hub, AFullJournalMovesAside) {
  Launch();
  const auto file = options.data / "sandbox/big.jsonl";
  Vorn::Journal journal(file);
  // With its wrapping a line takes more than half of MostBytes, so two together exceed the limit
  // and the last one stands alone in the current file.
  for (int line = 0; line < 5; ++line)
    journal.Write("fill", {{"text", std::string(Vorn::Journal::MostBytes / 2, 'x')}});
  EXPECT_EQ(Journal("big").size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".1"));
}

}  // namespace
}  // namespace Vorn
