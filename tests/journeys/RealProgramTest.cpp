#include <thread>

#include "core/player/PlayerSecret.h"
#include "core/storage/SecurityPlayerPrefs.h"
#include "engine/base/Random.h"
#include "host/Sqlite.h"
#include "support/driver/BoardState.h"
#include "support/driver/Sight.h"
#include "support/fixtures/GameTest.h"
#include "support/fixtures/LevelPlay.h"
#include "support/play/VirtualDesktop.h"

namespace Vorn {
namespace {
using namespace std::chrono_literals;

class RealProgram : public GameTest {
 protected:
  /// Looks into the save while the game has it open.
  std::optional<Preferences::Value> SavedEntry(const std::string& name) const try {
    const auto file = folder.path / "preferences.db";
    if (!std::filesystem::exists(file)) return std::nullopt;
    const auto rows =
        Sqlite(file, Sqlite::Access::ReadWrite).Run("SELECT value FROM preferences WHERE key = ?", {name});
    return rows.empty() ? std::nullopt : std::optional(rows[0][0]);
  } catch (const SqliteError&) {
    return std::nullopt;
  }
  PlayerSecret SavedPlayer() const {
    const auto entry = SavedEntry(SecurityPlayerPrefs::EntryName("PlayerData"));
    const std::string text = entry ? SecurityPlayerPrefs::Decrypt(std::get<std::string>(*entry)).value() : "{}";
    return FromJson<PlayerSecret>(text.substr(0, text.rfind('}') + 1));
  }
  /// The real game keeps its own time, so a step is tried until the save shows that it has worked.
  static void Repeat(const Action& step, const std::function<bool()>& isDone) {
    for (int attempt = 0; !isDone(); ++attempt) {
      if (attempt == 100) throw std::runtime_error("The game did not respond");
      step();
      std::this_thread::sleep_for(300ms);
    }
  }
  /// Where the driver finds a control, on a screen of the same size.
  std::string Rehearse(const std::string& control) {
    WaitUntil([&] { return CanTap(control); });
    Wait(0.5);
    const auto targets = Sight::Targets();
    const Vec2 pixel = std::ranges::find(targets, control, &Sight::Target::name)->pixel;
    Tap(control);
    return MoveTo(pixel) + " click 1";
  }
  static std::string MoveTo(Vec2 pixel) { return fmt::format("mousemove {:.0f} {:.0f}", pixel.x, pixel.y); }
  /// The game forks as it starts (the D-Bus client looks for a session bus), and the child holds a copy of the folder's
  /// lock until it closes its descriptors. Killed then, the game leaves that child to let go of the lock on its own.
  void AwaitFolderLockReleased() const {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (true) {
      try {
        const FolderLock probe(folder.path);
        return;
      } catch (const std::runtime_error&) {
        if (std::chrono::steady_clock::now() > deadline) throw;
      }
      std::this_thread::sleep_for(10ms);
    }
  }

  TempFolder folder;
};

TEST_F(RealProgram, IsPlayedWithTheMouseAndRemembersTheWin) {
  Launch();
  const std::string accept = Rehearse("btnAccept"), play = Rehearse("m_BtnPlay");
  LevelPlay::WaitForBoard(*this);
  // The click afterwards dismisses the announcement that covers the board at first.
  const std::string drag = fmt::format("{} mousedown 1 sleep 0.2 {} sleep 0.6 mouseup 1 sleep 0.3 {} click 1",
                                       MoveTo(BoardState::PixelOf({2, 1})), MoveTo(BoardState::PixelOf({0, 1})),
                                       MoveTo(BoardState::PixelOf({2, 0})));
  Kill();

  const VirtualDesktop desktop;
  Process game(desktop.GameCommand(folder.path));
  desktop.FindWindow();
  Repeat([&] { desktop.Do(accept); }, [&] { return SavedEntry("IS_ACCEPT_CONSENT").has_value(); });
  Repeat([&] { desktop.Do(play); }, [&] { return SavedPlayer().levelFirstTime == 1; });
  Repeat([&] { desktop.Do(drag); }, [&] { return SavedPlayer().level == 2; });

  Process second(desktop.GameCommand(folder.path));
  EXPECT_THAT(second.ReadLine().value_or(""), HasSubstr("already running"));
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_EQ(game.Stop(SIGTERM), 0);

  options.data = folder.path;
  Boot();
  EXPECT_THAT(Texts(), Contains("Level 2"));
}

TEST_F(RealProgram, NeverLosesACompletedSaveToAKill) {
  const char* asked = std::getenv("PELTO_KILLS");
  options.data = folder.path;
  options.player = R"({"level": 4})";
  Boot();
  Quit();

  const VirtualDesktop desktop;
  Random random(1);
  for (int round = 0; round < (asked ? std::stoi(asked) : 4); ++round) {
    const std::int64_t before = SavedPlayer().startTickPlayTime;
    Process game(desktop.GameCommand(folder.path));
    // Going to the background saves; every fourth kill comes during start-up instead.
    std::optional<Process> flicker;
    if (round % 4 != 3) {
      const std::string window = desktop.FindWindow();
      std::string commands = "sleep 0";
      for (int i = 0; i < 1000; ++i)
        commands += fmt::format(" windowunmap {0} sleep 0.02 windowmap {0} sleep 0.03", window);
      flicker.emplace(desktop.Xdotool(commands));
      Repeat([] {}, [&] { return SavedPlayer().startTickPlayTime > before; });
    }
    std::this_thread::sleep_for(random.Range(0, 400'000) * 1us);
    const std::int64_t completed = SavedPlayer().startTickPlayTime;
    ASSERT_EQ(game.Stop(SIGKILL), -1);
    if (flicker) flicker->Stop(SIGTERM);
    ASSERT_GE(SavedPlayer().startTickPlayTime, std::max(before, completed));
  }
  AwaitFolderLockReleased();
  Boot();
  EXPECT_EQ(PlayerData().level, 4);
  EXPECT_FALSE(std::filesystem::exists(folder.path / "preferences.db.damaged-1") || HasLogged("cannot be read"));
}

TEST_F(RealProgram, RefusesToStartInOneClearLine) {
  struct Case {
    std::vector<std::string> arguments, environment;
    const char* message;
  };
  const Case cases[] = {
      {{"--colour"}, {}, "--colour"},
      {{"--size", "big"}, {}, "A size looks like"},
      {{}, {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="}, "no display"},
      {{}, {"SDL_VIDEODRIVER=dummy"}, "Cannot start OpenGL"},
  };
  for (auto [arguments, environment, message] : cases) {
    arguments.insert(arguments.end(), {"--data", folder.path});
    Process game(Process::Built("pelto", arguments, environment));
    EXPECT_THAT(game.ReadLine().value_or(""), HasSubstr(message));
    EXPECT_FALSE(game.ReadLine());
    EXPECT_EQ(game.Wait(), 1);
  }
  Atlas atlas;
  EXPECT_THAT([&] { Fonts({"/no/such.otf", ""}, atlas); },
              testing::ThrowsMessage<std::runtime_error>("Cannot open the font /no/such.otf"));
}
}  // namespace
}  // namespace Vorn
