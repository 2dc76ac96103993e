#include "board/ui/PopupTimeUp.h"
#include "board/ui/ScreenInGame.h"
#include "core/base/Locator.h"
#include "core/events/EventController.h"
#include "core/player/DataController.h"
#include "core/ui/UIGroup.h"
#include "core/ui/widgets/RewardUI.h"
#include "core/util/TweenControl.h"
#include "engine/Screen.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Rig.h"
#include "engine/json/Content.h"
#include "home/popups/PopupConfirm.h"
#include "liveops/PaidEventTest.h"
#include "liveops/balloon_streak/BalloonStreakController.h"
#include "liveops/balloon_streak/ItemMilestone.h"
#include "liveops/balloon_streak/StreakHomeIcon.h"
#include "liveops/balloon_streak/ladder/ClaimBonusRewardPanel.h"
#include "liveops/balloon_streak/ladder/ItemStreak.h"
#include "liveops/balloon_streak/ladder/PopupStreakLadder.h"
#include "support/fixtures/ServicesTest.h"

namespace Vorn {
namespace {

constexpr double Hour = 3600;

struct StreakLadder : PaidEventTest {
  StreakLadder() { options.content["streak_ladder.json"] = R"({"levelUnlock": 6})"; }
  void OpenLadderAt(int wins) {
    BalloonStreak().dataSave->countWinStreak = wins;
    TapWhenReady("m_BtnStreakLadder");
  }
};

TEST_F(StreakLadder, TheThirdWinOpensAChestAtHomeAndALossKeepsItOpen) {
  BootAt(7);
  BalloonStreak().dataSave->countWinStreak = 2;
  WinLevel();
  Wait(2);
  EXPECT_THAT(Texts(), Contains("Streak Ladder"));
  GoHomeFromWin();
  ASSERT_TRUE(IsShowing("PopupStreakLadder"));
  EXPECT_FALSE(CanTap("btnClose"));
  const int gold = Gold();
  TapWhenReady("tapToClaim");
  EXPECT_EQ(Gold(), gold + 100);
  TapWhenReady("btnClose");
  Wait(1);
  EXPECT_EQ(PlayerData().goldAdded, 0) << "the win's and the chest's coins flew in once the ladder had hidden";
  Restart();
  EXPECT_FALSE(IsShowing("PopupStreakLadder"));
  EXPECT_EQ(Gold(), gold + 100);
  EXPECT_EQ(BalloonStreak().Count(), 3);

  const DateTime end = BalloonStreak().TimeEndStreakLadder();
  EventController::RaiseEvent(EventList::GamePlay::LEVEL_LOSE);
  EXPECT_EQ(BalloonStreak().Count(), 0);
  EXPECT_TRUE(BalloonStreak().isCollectedRewardStreak(3));
  EXPECT_EQ(BalloonStreak().TimeEndStreakLadder(), end);
}

TEST_F(StreakLadder, TheStripTicksTheStopsOfOpenedChestsAndFillsTheStretchBeingClimbed) {
  BootAt(7);
  BalloonStreak().dataSave->countWinStreak = 3;
  BalloonStreak().AddLevelStreakCollected(3);
  WinLevel();
  Wait(2);
  std::map<std::string, const ItemMilestone*> cells;
  for (const ItemMilestone* cell : Scenes::FindAll<ItemMilestone>()) cells[cell->GetNode().name] = cell;
  ASSERT_TRUE(cells.contains("ItemMilestone 0") && cells.contains("ItemMilestone 2"));
  const ItemMilestone &opened = *cells["ItemMilestone 0"], &climbed = *cells["ItemMilestone 1"],
                      &ahead = *cells["ItemMilestone 2"];
  // One chest is open: the stops up to the second stretch are ticked, and the chests from there on are targets.
  EXPECT_THAT(std::vector({opened.iconChecked->IsActiveSelf(), climbed.iconChecked->IsActiveSelf(),
                           ahead.iconChecked->IsActiveSelf()}),
              ElementsAre(true, true, false));
  EXPECT_THAT(std::vector({opened.iconTarget->IsActiveSelf(), climbed.iconTarget->IsActiveSelf(),
                           ahead.iconTarget->IsActiveSelf()}),
              ElementsAre(false, true, true));
  EXPECT_TRUE(opened.iconCheckedFirst->IsActiveSelf());
  EXPECT_FALSE(climbed.iconCheckedFirst->IsActiveSelf());
  EXPECT_EQ(climbed.textPrevLevel->text, "3");
  // The bar of 4 to 6 wins runs from 4 to 7, and the fourth win has filled its first step.
  EXPECT_FLOAT_EQ(climbed.slider->minValue, 4);
  EXPECT_FLOAT_EQ(climbed.slider->maxValue, 7);
  EXPECT_FLOAT_EQ(climbed.slider->Value(), 5);
  EXPECT_FLOAT_EQ(opened.slider->NormalizedValue(), 1);
  EXPECT_FLOAT_EQ(ahead.slider->NormalizedValue(), 0);
  EXPECT_THAT(
      std::vector({opened.animBird->IsActiveSelf(), climbed.animBird->IsActiveSelf(), ahead.animBird->IsActiveSelf()}),
      ElementsAre(false, true, false));
}

TEST_F(StreakLadder, TheLadderScrollsByMilestoneAndTheBirdRestsAtTheFootOfItsStretch) {
  BootAt(7);
  struct Case {
    int wins;
    float scrollbar;
    int stepOfBird;
  };
  for (const Case& at : {Case{2, 0, 3}, Case{12, 0.5f, 15}, Case{27, 1, 26}}) {
    SCOPED_TRACE(at.wins);
    OpenLadderAt(at.wins);
    Frames(6);
    const Node& ladder = UI().GetPopup<PopupStreakLadder>().GetNode();
    EXPECT_NEAR(1 - ladder.GetInChildren<ScrollView>()->NormalizedPosition(), at.scrollbar, 1e-3);
    const std::vector<ItemStreak*> steps = Scenes::FindAll<ItemStreak>();
    const auto step = std::ranges::find(steps, at.stepOfBird, &ItemStreak::levelStreak);
    ASSERT_NE(step, steps.end());
    EXPECT_NEAR(ladder.Find("animTuby")->WorldPosition().y, (*step)->lstProgress.front()->GetNode().WorldPosition().y,
                0.5);
    TapWhenReady("btnClose");
  }
}

TEST_F(StreakLadder, ItsAnimationsAreKeptByTheTweenManagerWhichCanStopThemTogether) {
  BootAt(7);
  OpenLadderAt(3);
  Frames(6);
  const Node& ladder = UI().GetPopup<PopupStreakLadder>().GetNode();
  const auto steps = Scenes::FindAll<ItemStreak>();
  const auto first = std::ranges::find(steps, 3, &ItemStreak::levelStreak);
  ASSERT_NE(first, steps.end());
  EXPECT_THAT(TweenControl::GetTweener(*(*first)->lstProgress.back()->image), Not(IsEmpty())) << "the marks pop in";
  ASSERT_THAT(TweenControl::GetTween(ladder), Not(IsEmpty())) << "the chest opens later";
  TweenControl::KillTween(ladder);
  Wait(3);
  EXPECT_FALSE(CanTap("tapToClaim"));

  StreakHomeIcon& icon = *Scenes::FindFirst<StreakHomeIcon>();
  icon.DoEffectFuelUpIcon();
  TweenControl::KillDelayCall(icon.GetNode());
  Wait(1.5);
  EXPECT_FALSE(icon.GetNode().Find("upIcon")->IsActiveSelf());
}

TEST_F(StreakLadder, TheLastChestIsPaidOnceWheneverTheRunEnds) {
  BootAt(7);
  enum Moment { Climbing, Opened, Claimed };
  for (const Moment moment : {Climbing, Opened, Claimed}) {
    SCOPED_TRACE(moment);
    const int gold = Gold();
    OpenLadderAt(26);
    if (moment >= Opened) WaitUntil([&] { return CanTap("tapToClaim"); });
    if (moment == Claimed) Tap("tapToClaim");
    for (int restarts = 0; restarts < 2; ++restarts) {
      Restart();
      EXPECT_EQ(Gold(), gold + 1500);
      EXPECT_EQ(BalloonStreak().Count(), 0);
      EXPECT_FALSE(BalloonStreak().isCollectedRewardStreak(26));
    }
  }
}

TEST_F(StreakLadder, TheClaimPanelListsTheChestsContentAndOpensAChestOfItsModel) {
  BootAt(7);
  struct Case {
    int wins;
    std::vector<std::string> texts;
    float scale;
    std::string skin;
  };
  // The larger chest first, so that the smaller one must clear its views.
  for (const Case& chest :
       {Case{15, {"x500", "30m", "x1", "x1"}, 0.8f, "Chest_4"}, Case{6, {"x200", "15m"}, 1, "Chest_2"}}) {
    SCOPED_TRACE(chest.wins);
    OpenLadderAt(chest.wins);
    WaitUntil([&] { return CanTap("tapToClaim"); });
    const Node& panel = UI().GetPopup<PopupStreakLadder>().GetNode().GetInChildren<ClaimBonusRewardPanel>()->GetNode();
    std::vector<std::string> shown;
    for (const RewardUI* view : panel.GetAllInChildren<RewardUI>(Search::IncludeInactive)) {
      EXPECT_EQ(view->haveData, view->GetNode().IsActiveSelf());
      if (view->haveData) shown.push_back(view->valueReward->text);
    }
    EXPECT_EQ(shown, chest.texts);
    EXPECT_FLOAT_EQ(panel.Find("rewardParent")->scale.x, chest.scale);
    const Node& chestAnim = *panel.Find("chestAnim");
    EXPECT_EQ(chestAnim.Get<Rig>()->CurrentClip(), "animation");
    std::vector<std::string> lids;
    for (const Node* part : chestAnim.Find("Lid")->Children())
      if (part->IsActiveSelf()) lids.push_back(part->name);
    EXPECT_EQ(lids, std::vector<std::string>{"Lid_" + chest.skin});
    Tap("tapToClaim");
    TapWhenReady("btnClose");
  }
}

TEST_F(StreakLadder, ClosingItAfterOpeningItByHandDoesNotMoveTheHomeQueue) {
  BootAt(7);
  OpenLadderAt(1);
  PlayerData().goldAdded = 50;  // the end of the queue would fly this in
  TapWhenReady("btnClose");
  Wait(2);
  EXPECT_EQ(PlayerData().goldAdded, 50);
}

TEST_F(StreakLadder, AChestShowsWhatItHoldsOneAtATimeAndTheHelpTellsTheRules) {
  BootAt(7);
  OpenLadderAt(1);
  Wait(1);
  const auto tapChest = [&](int milestone) {
    for (ItemStreak* step : Scenes::FindAll<ItemStreak>())
      if (step->levelStreak == milestone) {
        const Vec2 pixel = Screen::ToPixel(step->GetNode().Find("btnChest")->WorldRect().Centre());
        PointerDown(pixel);
        PointerUp(pixel);
        Frames(2);
      }
  };
  tapChest(6);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"x200", "15m"}));
  for (const ItemStreak* step : Scenes::FindAll<ItemStreak>())
    EXPECT_EQ(step->m_GridReward->spacing, step->levelStreak >= 15 ? 20 : 10) << "four rewards take two rows";
  tapChest(3);
  EXPECT_THAT(Texts(), Contains("x100"));
  EXPECT_THAT(Texts(), Not(Contains("15m"))) << "one chest's content at a time";
  tapChest(3);
  EXPECT_THAT(Texts(), Not(Contains("x100")));

  TapWhenReady("btnTut");
  EXPECT_THAT(Texts(), Contains("Beat levels in a row to climb the ladder"));
}

TEST_F(StreakLadder, TheCycleRestartsAfter72HoursOrAnAbandonedLevel) {
  BootAt(7);
  OpenLadderAt(99);
  TapWhenReady("btnClose");
  Relaunch(71 * Hour);
  Wait(1);
  EXPECT_EQ(BalloonStreak().Count(), 99);
  Away(Hour);
  Wait(1);
  EXPECT_EQ(BalloonStreak().Count(), 0);
  EXPECT_NEAR(TotalSeconds(BalloonStreak().TimeEndStreakLadder() - DateTime::Now()), 72 * Hour, 5);

  BalloonStreak().dataSave->countWinStreak = 2;
  EventController::RaiseEvent(EventList::PLAY_GAME);
  Relaunch();
  EXPECT_EQ(BalloonStreak().Count(), 0);
}

class QuitWarning : public StreakLadder {
 protected:
  static constexpr const char* LifeWarning = "You will lose a life!";
  static constexpr const char* StreakWarning = "You will lose your win streak!";

  /// A level at stake, with a streak of four.
  void StartLevel() {
    BalloonStreak().dataSave->countWinStreak = 4;
    if (!IsShowing("ScreenInGame")) TapWhenReady("m_BtnPlay");
    LevelPlay::WaitForBoard(*this);
    LevelPlay::Drag(*this, {{2, 1}});
    ASSERT_TRUE(BalloonStreak().dataSave->isPlayedQuit);
  }
  bool Shows(const char* warning) const { return std::ranges::count(Texts(), warning) > 0; }
  template <class Popup>
  static std::string CountAtRisk() {
    return UI().GetPopup<Popup>().GetNode().Find("m_TextCount")->template Get<Label>()->text;
  }
  void Press(const std::string& button) {
    Tap(button);
    Wait(0.5);
  }
};

TEST_F(QuitWarning, LeavingAStartedLevelCostsTheStreakOnlyOnceTheStreakIsConfirmed) {
  BootAt(7);
  for (const char* button : {"btnReplay", "btnBack"}) {
    SCOPED_TRACE(button);
    StartLevel();
    Press(button);
    ASSERT_TRUE(Shows(LifeWarning));
    Press("btnConfirm");
    ASSERT_TRUE(Shows(StreakWarning));
    EXPECT_FALSE(Shows(LifeWarning));
    EXPECT_EQ(CountAtRisk<PopupConfirm>(), "4");
    Press("btnClose");
    EXPECT_EQ(BalloonStreak().Count(), 4);
    EXPECT_TRUE(Locator::Game::ScreenInGame()->IsGameStarted());

    Press(button);
    EXPECT_TRUE(Shows(LifeWarning));
    EXPECT_FALSE(Shows(StreakWarning));
    Press("btnConfirm");
    Press("btnConfirm");
    EXPECT_FALSE(IsShowing("PopupConfirm"));
    EXPECT_EQ(BalloonStreak().Count(), 0);
  }
  WaitForScreen("ScreenMainSmoothSwitchTab");
  EXPECT_FALSE(BalloonStreak().dataSave->isPlayedQuit);
  Restart();
  EXPECT_EQ(BalloonStreak().Count(), 0);
}

TEST_F(QuitWarning, GivingUpWarnsOfTheStreakButTheCloseButtonLosesAtOnce) {
  BootAt(7);
  LevelPlay::UseEverywhere(LevelPlay::SimpleLevel(2));
  Wallet().SetResource(ResourceType::Gold, 1000);
  StartLevel();
  WaitForScreen("PopupTimeUp");
  Press("btnGiveUp");
  EXPECT_TRUE(Shows(StreakWarning));
  EXPECT_EQ(CountAtRisk<PopupTimeUp>(), "4");
  EXPECT_THAT(Texts(), Not(Contains("+20s")));
  EXPECT_EQ(BalloonStreak().Count(), 4);
  Press("btnContinue");
  EXPECT_EQ(BalloonStreak().Count(), 4);

  WaitForScreen("PopupTimeUp", 25);
  EXPECT_FALSE(Shows(StreakWarning));
  EXPECT_THAT(Texts(), Contains("+20s"));
  Press("btnClose");
  WaitForScreen("PopupLevelLose");
  EXPECT_EQ(BalloonStreak().Count(), 0);
  EXPECT_TRUE(Shows("Streak Ladder")) << "the strip shows under the lost popup too";

  TapWhenReady("btnClose");
  StartLevel();
  WaitForScreen("PopupTimeUp");
  Press("btnGiveUp");
  EXPECT_TRUE(IsShowing("PopupTimeUp"));
  Press("btnGiveUp");
  WaitForScreen("PopupLevelLose");
  EXPECT_EQ(BalloonStreak().Count(), 0);
}

TEST_F(StreakLadder, TheHomeButtonsIconRisesIntoItAndSparkles) {
  BootAt(7);
  StreakHomeIcon& icon = *Scenes::Find("Main")->GetInChildren<StreakHomeIcon>();
  Node& upIcon = *icon.GetNode().Find("upIcon");
  icon.DoEffectFuelUpIcon();
  Wait(0.9);
  EXPECT_FALSE(upIcon.IsActiveSelf());
  Wait(0.2);
  ASSERT_TRUE(upIcon.IsActiveInHierarchy());
  EXPECT_GT(upIcon.position.x, 150);
  EXPECT_THAT(Texts(), Contains("+1"));
  Wait(1.2);
  EXPECT_NEAR(upIcon.position.x, 0, 0.01);
  EXPECT_NEAR(upIcon.scale.x, 0, 0.01);
  EXPECT_NEAR(icon.GetNode().Find("addItemeffect")->position.y, 90, 0.01);
  EXPECT_THAT(Texts(), Not(Contains("+1")));
  EXPECT_TRUE(icon.GetNode().Find("effectSpark")->Get<ParticleSystem>()->IsPlaying());
}

class StreakLadderSheet : public ServicesTest {};

TEST_F(StreakLadderSheet, TheMilestonesComeFromTheDesignersSpreadsheet) {
  const LoopbackServer server(R"j([["Streak Milestone","Gold","Unlimited Lives (min)","UNDO","SHUFFLE","Chest Model"],
                                  ["4","120","0","1","0","2"],["9","0","30","0","2","3"]])j");
  options.isEditor = true;
  Boot();
  SendRequestsTo(server);
  StreakLadderConfig config = LoadContent<StreakLadderConfig>("streak_ladder.json");
  const Object owner;
  config.UpdateData(owner);
  WaitForNetwork([&] { return !config.rawDataRewardStreak.empty(); });
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_THAT(server.Requests()[0].body, HasSubstr("/spreadsheets/d/streak_ladder/export?format=csv&gid=0"));
  ASSERT_EQ(config.rawDataRewardStreak.size(), 2u);
  EXPECT_THAT(config.rawDataRewardStreak[1], testing::FieldsAre(9, 0, 30, 0, 2, 3));

  config.TranferData();
  EXPECT_THAT(config.lstLevelHaveReward, ElementsAre(4, 9));
  const auto kinds = [&](int index) {
    std::vector<BonusDataReward> found;
    for (const Reward& reward : config.listRewardByStreak.at(index).Rewards.listReward)
      found.push_back(reward.typeReward);
    return found;
  };
  using enum BonusDataReward;
  EXPECT_THAT(kinds(0), ElementsAre(Gold, Freeze));
  EXPECT_THAT(kinds(1), ElementsAre(UnlimitedLives, Hammer));
  EXPECT_EQ(config.listRewardByStreak[1].Rewards.listReward[0].rewardAmount, 30);
  EXPECT_EQ(config.listRewardByStreak[1].ChestModel, 3);
}

TEST(StreakLadderConfig, MakesMilestonesFromRowsAndRefusesBadOnes) {
  StreakLadderConfig config;
  config.rawDataRewardStreak = {{3, 50, 0, 0, 2, 1}, {5, 0, 30, 0, 0, 9}};
  config.TranferData();
  EXPECT_THAT(config.lstLevelHaveReward, ElementsAre(3, 5));
  EXPECT_EQ(config.listRewardByStreak[0].Rewards.listReward.at(1).typeReward, BonusDataReward::Hammer);
  const auto reload = [&] { FromJson<StreakLadderConfig>(ToJson(config)); };
  EXPECT_THAT(reload, testing::ThrowsMessage<JsonError>(HasSubstr("ChestModel")));
  config.listRewardByStreak[1] = config.listRewardByStreak[0];
  EXPECT_THAT(reload, testing::ThrowsMessage<JsonError>(HasSubstr("must ascend")));
  config.listRewardByStreak[1].StreakMilestone = 5;
  for (const BonusDataReward kind : {BonusDataReward::UpgradeMaxLives, BonusDataReward::None}) {
    config.listRewardByStreak[1].Rewards.listReward = {{1, kind}};
    EXPECT_THAT(reload, testing::ThrowsMessage<JsonError>(HasSubstr(
                            "listRewardByStreak[1].Rewards of the chest at 5 wins holds a reward that the ladder")));
  }
}

TEST_F(StreakLadder, AChestWithARewardThatTheLadderDoesNotPayEndsTheStartAndAnOldOneOwedPaysNothing) {
  options.content["streak_ladder.json"] = R"({"listRewardByStreak": [
      {"StreakMilestone": 3, "Rewards": {"listReward": [{"typeReward": "UpgradeMaxLives", "rewardAmount": 1}]}}]})";
  EXPECT_THAT([&] { Boot(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(
                                   "streak_ladder.json: listRewardByStreak[0].Rewards of the chest at 3 wins")));

  options.content["streak_ladder.json"] = R"({"levelUnlock": 6})";
  BootAt(7);
  BalloonStreak().dataSave->lstRewardUnpaid = {{1, BonusDataReward::UpgradeMaxLives}, {40, BonusDataReward::Gold}};
  Data().SaveData();
  const int gold = Gold();
  Restart();
  EXPECT_EQ(Gold(), gold + 40);
  EXPECT_EQ(PlayerData().MaxLives(), 5) << "no lasting upgrade from a chest";
  EXPECT_THAT(BalloonStreak().dataSave->lstRewardUnpaid, IsEmpty());
}

}  // namespace
}  // namespace Vorn
