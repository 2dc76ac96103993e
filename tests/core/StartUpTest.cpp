/*
 * Boots the game on a save that persists between runs and checks what outlasts quits, kills,
 * relaunches, unreadable records and refused packages. The fixture's options describe the next
 * run, so a test changes them before it boots. EditSave() spends a launch of its own on the edit
 * and leaves the game closed, which is why a Boot() follows it before any game state is read.
 * Expected amounts build on the starting goods, or on the record that the test itself puts in.
 */
#include <climits>

#include "board/level/LevelSO.h"
#include "core/base/Locator.h"
#include "core/config/GameConfig.h"
#include "core/events/EventController.h"
#include "core/package/EncryptedAsset.h"
#include "core/package/FileEncryption.h"
#include "core/player/LifeRefill.h"
#include "core/player/PlayerSecret.h"
#include "core/player/ProfileController.h"
#include "core/storage/SecurityPlayerPrefs.h"
#include "engine/Host.h"
#include "engine/base/Files.h"
#include "home/loading/ScreenLoading.h"
#include "kit/LocalizationWrapper.h"
#include "platform/Preferences.h"
#include "support/fixtures/GameTest.h"

namespace Vorn {
namespace {
using enum ResourceType;

class StartUp : public GameTest {
 protected:
  static int Count(ResourceType type) { return Wallet().GetResourceCount(type); }
  /// Changes the save on disk, between two runs.
  void EditSave(const Action& edit) {
    // The run in progress ends first, so nothing that it still holds in memory can be written over
    // the edit.
    Quit();
    // For one launch the edit stands in for the start action, so it has the host's preferences at
    // hand without the usual start. The old action goes back afterwards, ready for the next
    // Boot().
    const Action start = std::exchange(options.start, edit);
    Launch();
    Quit();
    options.start = start;
  }
};

TEST_F(StartUp, ANewPlayerGetsTheStartingGoodsAndARelaunchKeepsTheRecord) {
  Boot();
  EXPECT_EQ(Scenes::Active().name, "Main");
  EXPECT_EQ(Locator::Service::ScreenLoading()->Progress(), 1);
  EXPECT_THAT((std::array{Count(Live), Count(Gold), Count(Hammer), PlayerData().session}), ElementsAre(5, 1000, 2, 1));
  const std::string name = ProfileController::Instance()->playerInfo->name;
  EXPECT_THAT(name, testing::MatchesRegex("Player[0-9]{18}"));

  // With one gold spent and the ServiceFirstTime key deleted, a run that handed out the starting
  // goods again would show 1000 gold instead of 999.
  Wallet().AddResource(Gold, -1);
  EditSave([] { Host().preferences->DeleteKey("ServiceFirstTime"); });
  Boot();
  EXPECT_THAT((std::array{Count(Gold), PlayerData().session}), ElementsAre(999, 2));
  EXPECT_EQ(ProfileController::Instance()->playerInfo->name, name);
  EXPECT_FALSE(HasLogged(".unreadable-")) << "every record that this build saved reads back whole";
}

TEST_F(StartUp, TheInterfacesTextsAreKeptForATranslation) {
  Boot();
  std::vector<std::string> kept;
  for (const TextTransInfo& info : LocalizationWrapper::ListTextTransInfo())
    if (info.textTrans) kept.push_back(info.textTrans->text);
  EXPECT_THAT(kept, Contains("Shop"));
}

TEST_F(StartUp, AnUnreadableRecordIsKeptAndThePlayerStartsAfresh) {
  Boot();
  // The garbled text goes under the entry name that the secure store derives for the record, while
  // the kept copy is looked up below under a plain name.
  EditSave([] { Host().preferences->Set(SecurityPlayerPrefs::EntryName("PlayerData"), "garbled"); });
  Boot();
  EXPECT_THAT((std::array{Count(Live), Count(Gold)}), ElementsAre(5, 1000));
  Relaunch();
  EXPECT_EQ(Host().preferences->GetString("PlayerData.unreadable-1"), "garbled");
}

TEST_F(StartUp, ARecordFromAnotherBuildKeepsAllThatThisBuildKnows) {
  Boot();
  // Three things here do not fit: isMusic has the wrong type, and fromALaterBuild and Gems are
  // unknown. The values around them must still load.
  const std::string stored =
      R"({"level": 12, "isMusic": "off", "fromALaterBuild": {"x": 1},
          "hybridData": {"DictResource": {"Gold": 4321, "Hammer": 4, "Gems": 9}}})";
  EditSave([&] { SecurityPlayerPrefs::SetString("PlayerData", stored); });
  // The log already holds lines from the earlier runs, so this count marks where the next run's
  // lines begin.
  const std::size_t logged = LogLines().size();
  Boot();
  EXPECT_THAT((std::array{PlayerData().level, Count(Gold), Count(Hammer)}), ElementsAre(12, 4321, 4));
  EXPECT_TRUE(PlayerData().isMusic);
  std::vector<std::string> warnings;
  for (auto line = LogLines().begin() + static_cast<std::ptrdiff_t>(logged); line != LogLines().end(); ++line)
    if (line->type == LogType::Warning && line->text.starts_with("The saved PlayerData"))
      warnings.push_back(line->text);
  // The order is part of the check: the faults inside known members, nested ones included, come
  // before the unknown member of the record itself.
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("isMusic must be true or false; it keeps its default"),
                                    HasSubstr("hybridData.DictResource.Gems is not a key"),
                                    HasSubstr("fromALaterBuild is not a member")));

  Relaunch();
  // Decrypting gives the text with its hash behind it, the layout of a stored entry, so the copy
  // is compared as a whole entry and not just as JSON.
  EXPECT_EQ(SecurityPlayerPrefs::Decrypt(Host().preferences->GetString("PlayerData.unreadable-1")),
            stored + SecurityPlayerPrefs::MakeHash(stored))
      << "the whole text is kept, for a later build to read again";
  EXPECT_FALSE(HasLogged("PlayerData.unreadable-2")) << "the record saved since has nothing left to skip";
  EXPECT_EQ(Count(Gold), 4321);
}

TEST_F(StartUp, ASaveRequestTakesInTheRestOfItsFrame) {
  Boot();
  // The request is raised before the gold becomes 7, yet 7 is what reloads, so the write waits
  // until later in the frame. The 8 has no request of its own and is lost when Kill() ends the
  // run.
  EventController::RaiseEvent(EventList::SAVE_DATA);
  Wallet().SetResource(Gold, 7);
  Frames();
  Wallet().SetResource(Gold, 8);
  Kill();
  Boot();
  EXPECT_EQ(Count(Gold), 7);
}

TEST_F(StartUp, LivesRefillWhilePlayingWhileAwayAndWhileClosed) {
  options.player = R"({"hybridData": {"DictResource": {"Live": 0, "UnlimitedLive": 2000}, "timeRefillLeft": 10}})";
  Boot();
  EXPECT_EQ(Count(Live), 0) << "a record that was never saved has not been away";
  // These ten seconds use up timeRefillLeft and bring the first life. The 1850 seconds away bring
  // one more, and leave 2000 - 10 - 1850 = 140 seconds of unlimited lives.
  Wait(10);
  EXPECT_EQ(Count(Live), 1);
  Away(1850);
  EXPECT_EQ(Count(Live), 2);
  EXPECT_NEAR(Count(UnlimitedLive), 140, 2);
  // A clock set back neither earns nor takes lives. The jump forward then cancels it, so the hour
  // spent closed is counted from about where the clock stood before.
  Away(-100000);
  EXPECT_EQ(Count(Live), 2);
  GetClock().JumpWallClock(100000);
  Relaunch(3600);
  EXPECT_THAT((std::array{Count(Live), Count(UnlimitedLive)}), ElementsAre(4, 0));
  // 3e9 seconds exceed a 32-bit int, and an absence this long must still end at the cap of 5.
  Away(3e9);
  EXPECT_EQ(Count(Live), 5);
}

TEST(Lives, AnAbsenceEarnsWholePeriods) {
  // The arguments are the seconds away, the seconds left of the current wait and the length of a
  // full wait. The result holds the lives earned and the seconds left of the next wait.
  EXPECT_EQ(LifeRefill::After(0, 100, 1800), (LifeRefill{0, 100}));
  EXPECT_EQ(LifeRefill::After(100, 100, 1800), (LifeRefill{1, 1800}));
  // 1900 - 100 = 1800 uses up the second wait exactly: it stands at 0 and its life is not counted
  // yet. With 2000 seconds, 100 run into the third wait, giving 2 lives and 1800 - 100 = 1700
  // left.
  EXPECT_EQ(LifeRefill::After(1900, 100, 1800), (LifeRefill{1, 0}));
  EXPECT_EQ(LifeRefill::After(2000, 100, 1800), (LifeRefill{2, 1700}));
  EXPECT_EQ(LifeRefill::After(1800 * 10'000'000'000 + 101, 100, 1800), (LifeRefill{10'000'000'001, 1799}));
}

TEST_F(StartUp, TheWalletKeepsWithinItsLimitsAndTheLevelListLoops) {
  Boot();
  // Each call pushes past a limit: gold stops at INT_MAX instead of overflowing, hammers stop at
  // 0, and lives stay at their cap of 5. Using 3 of 2 freezes is refused and takes none.
  Wallet().AddResource(Gold, INT_MAX);
  Wallet().AddResource(Hammer, INT_MIN);
  Wallet().AddResource(Live, 1);
  EXPECT_FALSE(Wallet().TryUse(Freeze, 3));
  EXPECT_THAT((std::array{Count(Gold), Count(Hammer), Count(Live), Count(Freeze)}), ElementsAre(INT_MAX, 0, 5, 2));
  // Lives follow the cap both ways: raising it fills them to 8, and lowering it cuts them back to
  // 5.
  for (const bool isUpgrade : {true, false}) {
    PlayerData().SetUpgradeMaxLives(isUpgrade);
    EXPECT_EQ(Count(Live), isUpgrade ? 8 : 5);
  }
  // Up to level 120 the index is the level less one. After that, indices 50 to 119 repeat every 70
  // levels: 121 gives 50, 190 gives 50 + 69 = 119, and 191 gives 50 again.
  for (const auto& [level, index] : {std::pair(120, 119), {121, 50}, {190, 119}, {191, 50}})
    EXPECT_EQ(Config().GetLevelLoop(level), index);
}

TEST_F(StartUp, ABadPackageOrContentFileEndsTheRunAndLeavesTheSave) {
  Boot();
  std::string package = *ReadFile(ThisDevice().streamingAssetsPath / Encrypted::EncryptedAsset::Path);
  auto assets = Encrypted::EncryptedAsset::Unpack(package);
  Quit();
  // Read after Quit(), when the run has nothing more to write. Each refused boot below must leave
  // these bytes unchanged.
  const auto save = ReadFile(options.data / "preferences.db");
  const auto expectRefusal = [&](const char* message) {
    EXPECT_THAT([&] { Boot(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    EXPECT_EQ(ReadFile(options.data / "preferences.db"), save);
  };

  const TempFolder streaming;
  options.configure = [&](Platform&, DeviceInfo& device) { device.streamingAssetsPath = streaming.path; };
  expectRefusal("encrypted.encr is missing");
  ++package[package.size() / 2];
  ASSERT_TRUE(WriteFile(streaming.path / Encrypted::EncryptedAsset::Path, package));
  expectRefusal("encrypted.encr is damaged");
  // Bodies that pass the check but are no package, or hold no level list.
  for (const auto& [body, cause] : {std::pair(R"({"LevelConfig.asset": )", "JSON"),
                                    {R"({"LevelConfig.asset": 7})", "LevelConfig.asset"},
                                    {R"({"LevelConfig.asset": "{\"listLevelData\": 7}"})", "listLevelData"},
                                    {R"({})", "LevelConfig.asset"}}) {
    SCOPED_TRACE(body);
    // A package carries its hash in front of the body, whereas a saved record carries its hash
    // behind the text.
    const std::string checked = Crypto::Md5Hex(body) + body;
    ASSERT_TRUE(WriteFile(streaming.path / Encrypted::EncryptedAsset::Path,
                          Encrypted::FileEncryption::Encrypt(checked, Encrypted::EncryptedAsset::GetKey())));
    expectRefusal("encrypted.encr is damaged");
    // Boots once more because expectRefusal() matches a single message, and the error has to name
    // the cause as well.
    EXPECT_THAT([&] { Boot(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(cause)));
  }
  // Level lists too short for play to loop back to level 51 past their end.
  auto levels = FromJson<LevelConfig>(assets.at(GameConfig::LevelAsset));
  // The list is cut in place, so the larger count comes first. Fifty levels end at index 49, just
  // one short of the index 50 that the loop returns to.
  for (const std::size_t count : {50, 3}) {
    SCOPED_TRACE(count);
    levels.listLevelData.resize(count);
    assets[GameConfig::LevelAsset] = ToJson(levels);
    ASSERT_TRUE(WriteFile(streaming.path / Encrypted::EncryptedAsset::Path, Encrypted::EncryptedAsset::Pack(assets)));
    expectRefusal("encrypted.encr is damaged");
    EXPECT_THAT([&] { Boot(); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(fmt::format("has {} levels", count))));
  }

  // Dropping the configuration brings the original package folder back, so this boot gets as far
  // as refusing the content file.
  options.configure = nullptr;
  options.content["game.json"] = R"({"hybridConfig": {"lifeConfig": {"timeRefill": 0}}})";
  expectRefusal("game.json: hybridConfig.lifeConfig.timeRefill must be at least 1");
}
}  // namespace
}  // namespace Vorn
