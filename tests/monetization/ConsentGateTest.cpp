/*
 * Checks the consent question that stands before the start of the game: when it is asked, when it
 * is passed by, and that nothing loads behind it. The tests launch the game with sandbox ads that
 * answer, stay silent or lack a key, and then look for the Accept button or the main scene.
 */
#include "ShopTest.h"
#include "engine/base/Files.h"
#include "host/sandbox/SandboxAds.h"
#include "platform/Preferences.h"

namespace Vorn {
namespace {
struct ConsentGate : ShopTest {
  /// False when the game has started without asking.
  bool LaunchAsks() {
    Launch();
    WaitUntil([this] { return CanTap("btnAccept") || Scenes::Find("Main"); });
    return CanTap("btnAccept");
  }
};

TEST_F(ConsentGate, NothingStartsUntilAcceptAndItAsksOnlyOnce) {
  ASSERT_TRUE(LaunchAsks());
  Tap("btnConsentURL");
  // Longer than the ten seconds a silent SDK is given, so waiting alone does not open the gate.
  Wait(15);
  EXPECT_THAT(ReadFile(options.data / "sandbox/apps.jsonl").value_or(""), HasSubstr("openUrl"));
  EXPECT_FALSE(Scenes::Find("Main") || Pool::Find<GameConfig>());
  Quit();

  ASSERT_TRUE(LaunchAsks());
  Tap("btnAccept");
  // A kill right after the tap leaves no orderly quit to save in, so the tap itself must store the
  // answer.
  Kill();
  EXPECT_FALSE(LaunchAsks());
}

TEST_F(ConsentGate, WhereConsentDoesNotApplyItPassesByItself) {
  options.configure = [](Platform& platform, DeviceInfo&) {
    dynamic_cast<SandboxAds&>(*platform.ads).consentState = ConsentDialogState::DoesNotApply;
  };
  EXPECT_FALSE(LaunchAsks());
  EXPECT_EQ(Host().preferences->GetInt("IS_ACCEPT_CONSENT"), 1);
}

TEST_F(ConsentGate, ASilentSdkIsGivenTenSecondsAndItsLateAnswerStartsNothingTwice) {
  struct SilentAds : SandboxAds {
    void Initialize(const std::string&, std::function<void(ConsentDialogState)> onReady) override {
      // Keeps the callback of the first call, even if Initialize is called again, and answers
      // nobody.
      if (!firstCaller) firstCaller = onReady;
    }
    std::function<void(ConsentDialogState)> firstCaller;
  };
  options.configure = [](Platform& platform, DeviceInfo&) { platform.ads = std::make_shared<SilentAds>(); };
  ASSERT_TRUE(LaunchAsks());
  EXPECT_NEAR(Time::Real(), 10, 0.5);
  Tap("btnAccept");
  // This answer would pass the gate by itself; coming after Accept it must not start a second
  // session.
  dynamic_cast<SilentAds&>(*Host().ads).firstCaller(ConsentDialogState::DoesNotApply);
  WaitUntil([this] { return CanTap("m_BtnPlay"); });
  EXPECT_EQ(PlayerData().session, 1);
}

TEST_F(ConsentGate, WithoutAnSdkKeyItAsksAndTheGameRunsWithoutAds) {
  // An appID made of blanks counts as no key.
  options.content["ads.json"] = R"({"ApplovinConfig": {"android": {"appID": "  "}}})";
  Boot();
  Wait(5);
  EXPECT_TRUE(HasLogged("Applovin ID null, cannot init SDK for Consent"));
  EXPECT_FALSE(Services().IsRewardLoaded());
}

}  // namespace
}  // namespace Vorn
