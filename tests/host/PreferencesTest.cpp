/*
 * Checks that a save is kept whole or not at all: through kills, a limit on file size, a read-only
 * folder and damaged files. SetUp leaves save 1 behind, and a test tells by LoadNumber which save
 * the file now holds. Work that could harm the test process, such as being killed or giving up its
 * user, runs in forked children and is judged by their exit codes.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/base/Files.h"
#include "host/SqlitePreferences.h"
#include "support/fixtures/GameTest.h"

namespace Vorn {
namespace {
class Saves : public testing::Test {
 protected:
  /// A save big enough to take many writes, whose entries all tell which one it is.
  static bool SaveNumber(Preferences& preferences, int number) {
    for (int key = 0; key < 8; ++key)
      preferences.Set(std::to_string(key), std::to_string(number) + std::string(5000, ' '));
    return preferences.Save();
  }
  /// -1 when the entries are not of one save.
  int LoadNumber() const {
    const SqlitePreferences preferences(file);
    for (int key = 1; key < 8; ++key)
      if (preferences.GetString(std::to_string(key)) != preferences.GetString("0")) return -1;
    // stoi stops at the padding, so "5" followed by spaces loads as 5.
    return std::stoi(preferences.GetString("0", "-1"));
  }
  static pid_t InAChild(const std::function<int()>& work) {
    const pid_t child = fork();
    // _exit skips the exit handlers and stdio buffers copied from the parent, and keeps the child
    // from returning into the test runner.
    if (child == 0) _exit(work());
    return child;
  }
  // Also reaps the child. Exit codes run from 0 to 255, so -1 can only mean that it did not exit
  // by itself, as after a signal.
  static int ExitCodeOf(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  void SetUp() override {
    SqlitePreferences preferences(file);
    ASSERT_TRUE(SaveNumber(preferences, 1));
  }

  TempFolder folder;
  std::filesystem::path file = folder.path / "odd? name#.db";
};

TEST_F(Saves, KeepTypesAndDeletionsAndOnlyWhatWasSaved) {
  {
    SqlitePreferences preferences(file);
    preferences.DeleteAll();
    preferences.Set("int", 7);
    preferences.Set("float", 2.f);
    // The explicit length keeps the zero byte and what follows; without it the string would end
    // after "a".
    preferences.Set("'; --", std::string("a\0b", 3));
    preferences.Save();
    // Comes after the last Save, so the reader below must still find 7.
    preferences.Set("int", 8);
  }
  const SqlitePreferences preferences(file);
  EXPECT_EQ(preferences.GetInt("int"), 7);
  EXPECT_EQ(preferences.GetFloat("float"), 2);
  EXPECT_EQ(preferences.GetInt("float", -1), -1);
  EXPECT_EQ(preferences.GetString("'; --").size(), 3u);
  EXPECT_FALSE(preferences.HasKey("0"));
}

TEST_F(Saves, SurviveAKillWhole) {
  for (int round = 0, before = 1; round < 25; ++round) {
    const pid_t child = InAChild([&] {
      SqlitePreferences preferences(file);
      // Saves until killed. A save that fails would end the child with code 0, which the check for
      // -1 below catches.
      for (int number = before + 1; SaveNumber(preferences, number);) ++number;
      return 0;
    });
    // Each round kills 900 µs later, from 1 ms to 22.6 ms after the fork, to hit different points
    // of a save.
    std::this_thread::sleep_for(std::chrono::microseconds(1000 + 900 * round));
    kill(child, SIGKILL);
    ASSERT_EQ(ExitCodeOf(child), -1);
    const int after = LoadNumber();
    // The last save before the kill may or may not count, but the number must not go back. A mixed
    // file loads as -1 and fails here too.
    ASSERT_GE(after, std::exchange(before, after));
  }
}

TEST_F(Saves, FailWholeWhereverTheDiskFillsAndGoThroughWhenThereIsRoom) {
  int failures = 0;
  for (int room = 0, number = 2; room < 80000; room += 4000, ++number) {
    const int before = LoadNumber();
    const bool triesAgain = number % 2;
    const int isSaved = ExitCodeOf(InAChild([&] {
      SqlitePreferences preferences(file);
      // Writing past the limit raises SIGXFSZ, which would end the child. Ignored, it lets the
      // write fail with an error that Save can report.
      std::signal(SIGXFSZ, SIG_IGN);
      // The hard limit stays open, so the soft one can be raised again below.
      rlimit limit{static_cast<rlim_t>(room), RLIM_INFINITY};
      setrlimit(RLIMIT_FSIZE, &limit);
      const bool atFirst = SaveNumber(preferences, number);
      limit.rlim_cur = RLIM_INFINITY;
      setrlimit(RLIMIT_FSIZE, &limit);
      if (triesAgain) preferences.Save();
      return atFirst;
    }));
    failures += !isSaved;
    // If save 2 fails, save 1 must still be there; if save 3 fails at first, its second Save must
    // have stored it.
    ASSERT_EQ(LoadNumber(), isSaved || triesAgain ? number : before) << room;
  }
  EXPECT_GT(failures, 5);
}

TEST_F(Saves, InAnUnwritableFolderStillLoadAndAreLeftAlone) {
  using std::filesystem::perms;
  std::filesystem::permissions(folder.path, static_cast<perms>(0555));
  const int outcome = ExitCodeOf(InAChild([&] {
    constexpr uid_t Nobody = 65534;
    // Root may write despite the folder's mode, so the child gives up that right for good.
    if (geteuid() == 0 && setuid(Nobody) != 0) return 1;
    SqlitePreferences preferences(file);
    return !preferences.HasKey("0") ? 2 : SaveNumber(preferences, 2) ? 3 : 0;
  }));
  std::filesystem::permissions(folder.path, perms::owner_all);
  EXPECT_EQ(outcome, 0);
  EXPECT_EQ(LoadNumber(), 1);
}

TEST_F(Saves, ThatAreDamagedAreSetAsideEachUnderItsOwnName) {
  const std::string whole = *ReadFile(file);
  for (int copy = 0; const std::string& damaged : {std::string(9000, 'x'), whole.substr(0, whole.size() / 2)}) {
    ASSERT_TRUE(WriteFile(file, damaged));
    {
      SqlitePreferences preferences(file);
      EXPECT_FALSE(preferences.HasKey("0"));
      EXPECT_TRUE(SaveNumber(preferences, 5));
    }
    // The first copy must survive the second: they become .damaged-1 and .damaged-2.
    EXPECT_EQ(ReadFile(file.string() + ".damaged-" + std::to_string(++copy)), damaged);
    EXPECT_EQ(LoadNumber(), 5);
  }
}

TEST_F(Saves, BelongToOneInstanceAtATime) {
  std::optional<FolderLock> first(folder.path);
  EXPECT_THAT([&] { FolderLock{folder.path}; },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  first.reset();
  EXPECT_NO_THROW(FolderLock{folder.path});
}
}  // namespace
}  // namespace Vorn
