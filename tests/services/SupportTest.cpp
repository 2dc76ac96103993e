/*
 * Follows what a player sends to support, or opens from the game, to the point where it leaves the
 * game. Mails and opened pages are read from the "apps" journal, while posted reports and events
 * are read from a loopback server's requests. The tests that post boot first and only then
 * redirect requests to that server.
 */
#include <BuildSettings.h>

#include "core/ui/UIGroup.h"
#include "engine/base/Files.h"
#include "home/popups/PopupRating.h"
#include "host/sandbox/SandboxReview.h"
#include "services/hub/ServiceData.h"
#include "services/hub/ServicesConfig.h"
#include "services/support/SupportCipher.h"
#include "support/fixtures/ServicesTest.h"

namespace Vorn {
namespace {

class Support : public ServicesTest {
 protected:
  // Waits for the popup between the two taps, because the second button belongs to it.
  void TapInSettings(const std::string& button) {
    Tap("m_BtnSetting");
    WaitForScreen("PopupSetting");
    Tap(button);
  }
};

TEST_F(Support, TheFeedbackButtonMailsALogThatDecryptsAndHoldsNoSecret) {
  options.player = R"({"level": 4})";
  // The configure hook runs before the engine is built, so logging is already on when the game
  // starts.
  options.configure = [](Platform& platform, DeviceInfo&) { platform.preferences->Set("LOG_ENABLED", 1); };
  Boot();
  // Gives the log something to hide: an advertising id and an event that has a token in the event
  // table.
  Services().RequestUserIdfa();
  Services().PushEvent("buy_success");
  TapInSettings("m_BtnFeedback");

  const Json mail = Journal("apps", "composeMail").at(0);
  EXPECT_EQ(mail["recipient"], Services().config->emailSupport);
  EXPECT_EQ(mail["subject"], "Pelto Android Support");
  EXPECT_EQ(mail["body"], "Pelto version: " + ThisDevice().appVersion + "\n\nHello, \n");

  const auto lines = Split(ReadFile(mail["attachment"].get<std::string>()).value(), '\n');
  const auto any = testing::_;
  // The order is fixed, since the encrypted records are picked by index below: the player's at 3
  // and the services' at 6.
  ASSERT_THAT(lines, ElementsAre("", "", "PlayerData:", any, "", "ServiceData:", any, "", "OS Version:",
                                 ThisDevice().operatingSystem + "IDFA:" + Services().UserIDFA(), "", "Log:", any));
  EXPECT_EQ(Json::parse(SupportCipher::Decrypt(lines[3]).value())["level"], 4);
  EXPECT_EQ(Json::parse(SupportCipher::Decrypt(lines[6]).value())["curAbTestDate"], "AB_20250415_v0");

  const std::string& log = lines.back();
  // The masked entry proves that the id was logged at all. Without it, the search for secrets
  // below would also pass on an empty log.
  EXPECT_THAT(Each("condition", Json::parse(log)), Contains(HasSubstr("advertisingId ****")));
  for (const std::string& secret :
       {Services().UserIDFA(), Services().Record().firebasePseudoId, Services().config->adjustConfig.androidID,
        Services().config->EventTable()->GetDictEvent().at("buy_success"), std::string(BuildSettings::SUPPORT_LOG_KEY)})
    EXPECT_THAT(log, Not(HasSubstr(secret)));
}

TEST_F(Support, TheMailOpensEvenIfTheLogCannotBeWritten) {
  Boot();
  // Makes the log's own path a directory with something in it, so that it cannot be written as a
  // file.
  std::filesystem::create_directories(Services().m_LogFilePath() / "in the way");
  Services().SendEmail();
  EXPECT_TRUE(HasLogged("Log file is in use"));
  EXPECT_EQ(Journal("apps", "composeMail").size(), 1u);
}

TEST_F(Support, ThePrivacyButtonOpensThePage) {
  Boot();
  TapInSettings("m_BtnPrivacy");
  EXPECT_THAT(Each("url", Journal("apps")), ElementsAre(Services().config->privacyPolicy));
}

TEST_F(Support, LovingTheGameOpensTheReviewIfOneWasPrepared) {
  // The prepared case comes last because the lines after the loop close the review that it leaves
  // open.
  for (const bool isPrepared : {false, true}) {
    options.configure = [=](Platform& platform, DeviceInfo&) {
      static_cast<SandboxReview&>(*platform.review).failsToPrepare = !isPrepared;
    };
    // The hook only takes effect at launch. On the first pass nothing runs yet, so this simply
    // boots.
    Relaunch();
    UI().ShowPopup<PopupRating>();
    WaitForScreen("PopupRating");
    Tap("btnLoveIt");
    Wait(0.5);
    EXPECT_EQ(CanTap("sandboxAccept"), isPrepared);
  }
  Tap("sandboxClose");
  EXPECT_TRUE(CanTap("m_BtnPlay"));
}

TEST_F(Support, AReportGoesToTheWebhookOrElseByMail) {
  const LoopbackServer silent("", 0), up("ok"), down("", 502);
  Boot();
  SendRequestsTo(silent);
  // This report is still waiting when the next one is sent, so a report must not depend on the one
  // before it being answered.
  Services().FeedbackWebhook("a@b.c", "Never answered");
  SendRequestsTo(up);
  Services().FeedbackWebhook("a@b.c", "Too \"hard\"");
  WaitForNetwork([&] { return !up.Requests().empty(); });
  const std::string body = up.Requests()[0].body;
  EXPECT_THAT(
      body,
      HasSubstr(
          R"({"content":"Too \"hard\"","embeds":[{"color":"5814783","fields":[{"name":"Email","value":"a@b.c"})"));
  EXPECT_THAT(body, HasSubstr(R"({"name":"IDFA","value":")" + Services().UserIDFA()));
  // The log is found in the body exactly as it stands in the file.
  EXPECT_THAT(body, HasSubstr(ReadFile(Services().m_LogFilePath()).value()));
  for (const char* file : {"Log file", "PlayerData file", "ServiceData file"}) EXPECT_THAT(body, HasSubstr(file));

  SendRequestsTo(down);
  Services().FeedbackWebhook("a@b.c", "Still too hard");
  WaitForNetwork([&] { return HasLogged("Error While Sending: "); });
  // Exactly one mail was opened, for the refused report. The delivered one and the unanswered one
  // led to none.
  EXPECT_THAT(Each("body", Journal("apps")), ElementsAre(testing::EndsWith("Hello, \nStill too hard")));
}

TEST_F(Support, TheTrackingConsentEventIsPostedAsAForm) {
  const LoopbackServer server("");
  Boot();
  SendRequestsTo(server);
  Services().SendATTAnalytic("a&b");
  WaitForNetwork([&] { return !server.Requests().empty(); });
  EXPECT_EQ(server.Requests()[0].target, "/sendAnalyticEvent.php");
  // The brackets and the event's own ampersand are percent-encoded, so a&b arrives as one value
  // and does not start a new field.
  EXPECT_THAT(server.Requests()[0].body, HasSubstr("data%5BbundleId%5D=com.pelto.game&data%5BeventName%5D=a%26b&"));
}

}  // namespace
}  // namespace Vorn
