/*
 * Runs the game inside the calling process on a virtual clock. Launch builds a Run from the
 * options, holding the folder lock, the log listener and the engine. Input, waits and trips away
 * all end in Frames, which moves the clock, steps the engine, shows the picture and handles a
 * request to exit. The clock, the collected log and the renderer belong to the driver and not to
 * the Run, so they outlive a quit and a relaunch.
 */
#include "support/driver/Driver.h"

#include <nlohmann/json.hpp>

#include <thread>

#include "board/level/LevelFiles.h"
#include "core/config/GameConfig.h"
#include "core/events/EventController.h"
#include "core/events/SceneController.h"
#include "core/player/PlayerSecret.h"
#include "engine/Screen.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/input/Raycast.h"
#include "host/DesktopPlatform.h"
#include "platform/Preferences.h"
#include "support/driver/RecordedApps.h"

namespace Vorn {
namespace {
// One flag for the process and never reset, because the leak check covers the whole process.
bool hasDrawn = false;

// Follows JSON merge patch: objects merge, arrays are replaced whole and null removes a key.
// {"a":1,"b":2} with {"b":null} gives {"a":1}. Malformed text throws.
std::string Merged(const std::string& json, const std::string& patch) {
  auto merged = nlohmann::json::parse(json);
  merged.merge_patch(nlohmann::json::parse(patch));
  return merged.dump();
}
}  // namespace

// The graphics driver leaks a little when it is unloaded, so leaks are checked in the runs that do not draw.
extern "C" int __lsan_is_turned_off() { return hasDrawn; }  // NOLINT(bugprone-reserved-identifier)

void Driver::WillDraw() { hasDrawn = true; }

// Made on first use and then kept, so later changes to options.clock or options.seed have no
// effect on it.
VirtualClock& Driver::GetClock() {
  if (!m_Clock) {
    const auto start = DateTime::Parse(options.clock);
    if (!start) throw std::invalid_argument("A clock looks like 2026-03-02T10:00:00");
    m_Clock = std::make_shared<VirtualClock>(Clock::Instant(std::chrono::seconds(start->UnixSeconds())), options.seed);
  }
  return *m_Clock;
}

void Driver::Launch() {
  // Done first so that a malformed clock throws before the folder is locked; m_Clock is also used
  // directly below.
  GetClock();
  // The chosen folder is stored in the options, so a relaunch finds the same save.
  if (options.data.empty()) options.data = m_Scratch.path / "data";
  auto run = std::make_unique<Run>();
  run->lock.emplace(options.data);
  if (options.printsLog) PrintLog(run->listener);
  // The messages go into the driver and not the Run, so they can still be searched after the game
  // has quit.
  Log::Listen(run->listener, [this](const LogMessage& message) {
    m_Log.push_back(message);
    if (message.type == LogType::Exception) m_Exceptions.push_back(message.text);
  });

  const auto device = std::make_shared<DesktopDevice>(options.data, options.isEditor);
  // Fixed here so that texts and numbers do not depend on the machine's settings.
  device->info.language = "English";
  device->info.decimalSeparator = ".";
  if (!options.content.empty()) device->info.resourcesPath = PatchContent(device->info.resourcesPath);
  Platform platform = MakeDesktopPlatform(m_Clock, device);
  platform.otherApps = std::make_shared<RecordedApps>(options.data);
  if (options.abVariant) platform.preferences->Set(ActiveAbTest, *options.abVariant);
  // Runs after the settings above, so it can override them, and before the platform is moved into
  // the engine.
  if (options.configure) options.configure(platform, device->info);
  run->engine.emplace(std::move(platform));
  // Handed over only once the engine stands. If something above throws, m_Run stays as it was and
  // the half-built run is released.
  m_Run = std::move(run);

  // Seeded first, so that a seed draws the same AB variant however many generators the loader makes.
  Random::Global();
  Screen::SetSize(options.size);
  // The data controller raises this once, when the record has loaded and before the game has started.
  EventController::AddObserver(EventList::NONE, m_Run->listener, [this] { ApplyOverrides(); });
  if (options.start) options.start();
}

// Patches a copy, which leaves the shipped content untouched. Each launch copies everything again,
// so overwriting must be allowed. A name that was not shipped starts from {}.
std::filesystem::path Driver::PatchContent(const std::filesystem::path& shipped) const {
  const auto copy = m_Scratch.path / "content";
  std::filesystem::copy(shipped, copy,
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  for (const auto& [name, patch] : options.content)
    if (!WriteFile(copy / name, Merged(ReadFile(copy / name).value_or("{}"), patch)))
      throw std::runtime_error("Cannot patch " + name);
  return copy;
}

void Driver::ApplyOverrides() {
  // The exchange empties the option, so the patch applies to one launch and a relaunch keeps the
  // progress made since. The levels below are replaced at every launch.
  if (const std::string patch = std::exchange(options.player, {}); !patch.empty()) {
    PlayerSecret& player = GameAccess::PlayerData();
    Archive::Read(Merged(ToJson(player), patch), JsonStyle::Record, [&](Archive& archive) { archive.Value(player); });
    // Follows the merge, so that MaxLives is asked of the patched record.
    player.hybridData.SetResourceLimit(ResourceType::Live, 0, player.MaxLives());
  }
  if (!options.levels.empty()) {
    GameConfig& config = GameAccess::Config();
    const auto levels = LoadLevelFolder(options.levels, config.gameplayConfig.blockMaterials.size());
    auto& list = config.LevelConfig().listLevelData;
    // The list may grow but never shrinks: three files over a list of a hundred replace the first
    // three and leave the rest.
    list.resize(std::max(list.size(), levels.size()));
    std::ranges::copy(levels, list.begin());
  }
}

void Driver::Boot() {
  Launch();
  // Loading can stop at the consent popup, which must be accepted before the main scene comes. If
  // that scene is already there, nothing is tapped.
  WaitUntil([this] { return Scenes::Find(SceneName::Main) || CanTap("btnConsentURL"); });
  if (!Scenes::Find(SceneName::Main)) Tap("btnAccept");
  WaitUntil([this] { return Scenes::Find(SceneName::Main) && !IsShowing("ScreenLoading"); });
}

void Driver::Quit() {
  m_Run->engine->Quit();
  Kill();
}

// Drops the run without the engine's Quit, so the game ends without its regular way out.
void Driver::Kill() { m_Run.reset(); }

// The clock moves on while no game runs. GetClock creates it if needed, so this also works as the
// first launch.
void Driver::Relaunch(double secondsClosed) {
  if (IsRunning()) Quit();
  GetClock().Advance(secondsClosed);
  Boot();
}

void Driver::Away(double seconds) {
  m_Run->engine->SetPaused(true);
  // As the desktop's window loses its picture while it is hidden.
  if (m_Presented) m_Renderer->ForgetShown();
  // The jump lies between pausing and resuming and no frame runs in it, so the game meets the lost
  // time when it resumes. The frame at the end lets it react.
  GetClock().JumpWallClock(seconds);
  m_Run->engine->SetPaused(false);
  Frames();
}

void Driver::Frames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    if (!IsRunning()) throw std::runtime_error("The game is not running");
    m_Clock->Advance(FrameSeconds);
    m_Run->engine->Step();
    if (m_Presented) *m_Presented += m_Window->Show(*m_Renderer);
    if (m_IsFollowing) m_Renderer->FollowIfChanged();
    // Catches a change that reached the picture without being counted, as a picture that is
    // redrawn only on counted changes would then go stale.
    if (m_Renderer && m_Renderer->UncountedChanges())
      throw std::logic_error("The picture changed, but no change of what is drawn was counted");
    // Held in a local because Quit destroys the engine. The run is closed before an error is
    // thrown, and a clean exit leaves the remaining frames unplayed.
    if (const auto exit = m_Run->engine->ExitRequest()) {
      Quit();
      if (!exit->error.empty()) throw std::runtime_error(exit->error);
      return;
    }
  }
}

// Rounds to the nearest whole frame, so less than half a frame waits for nothing.
void Driver::Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds / FrameSeconds))); }

// Checks before the first frame, so a condition that already holds costs no time. The limit counts
// simulated seconds, not real ones.
void Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
  for (; !condition(); seconds -= FrameSeconds) {
    if (seconds <= 0) throw std::runtime_error(fmt::format("Waited in vain; showing: {}", fmt::join(Screens(), ", ")));
    Frames();
  }
}

void Driver::WaitForNetwork(const std::function<bool()>& condition) {
  WaitUntil(
      [&] {
        // Network answers take real time while frames run as fast as they can. Without this pause
        // the simulated 60 seconds could be over before a reply arrives.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return condition();
      },
      60);
}

void Driver::WaitForScreen(const std::string& className, double seconds) {
  constexpr double Opening = 0.35;
  WaitUntil([&] { return IsShowing(className) && EventSystem::IsOn(); }, seconds);
  // The screen counts as showing before it has finished opening, so a little more time passes
  // before the caller acts on it.
  Wait(Opening);
}

// Each event gets a frame of its own, so a press and its release are never handled in the same
// one.
void Driver::Send(Input::Event event) {
  Input::Queue(std::move(event));
  Frames();
}

void Driver::PointerDown(Vec2 pixel, PointerButton button) { Send(Input::PointerPressed{pixel, true, button}); }
void Driver::PointerMove(Vec2 pixel) { Send(Input::PointerMoved{pixel}); }
void Driver::PointerUp(Vec2 pixel, PointerButton button) { Send(Input::PointerPressed{pixel, false, button}); }
void Driver::Type(const std::string& text) { Send(Input::TextTyped{text}); }
void Driver::Key(const std::string& name, bool isDown) { Send(Input::KeyPressed{name, isDown}); }

// Moves in equal steps and ends exactly on the target: 4 frames stop at a quarter, half, three
// quarters and the end. The press and the release add one frame each.
void Driver::Swipe(Vec2 fromPixel, Vec2 toPixel, int frames) {
  PointerDown(fromPixel);
  for (int step = 1; step <= frames; ++step)
    PointerMove(glm::mix(fromPixel, toPixel, static_cast<float>(step) / frames));
  PointerUp(toPixel);
}

bool Driver::HasLogged(std::string_view part) const {
  return std::ranges::any_of(m_Log,
                             [&](const LogMessage& message) { return message.text.find(part) != std::string::npos; });
}

// Made on first use, so runs that never draw open no window. WillDraw goes first, so the leak
// check is already off when the graphics load.
Renderer& Driver::GetRenderer() {
  WillDraw();
  if (!m_Window) m_Window.emplace("playtest", options.size, Window::Kind::Offscreen);
  if (!m_Renderer) m_Renderer.emplace(SystemFonts()).checksStillness = true;
  return *m_Renderer;
}

void Driver::FollowPicture() {
  GetRenderer();
  // Presented frames are drawn in Frames anyway, so following is needed only when none are.
  m_IsFollowing = !m_Presented;
}

// The first call returns 0 and starts the counting; each later one returns the count since the
// call before and starts again from 0.
int Driver::TakePresentedFrames() {
  m_IsFollowing = false;
  GetRenderer();
  return std::exchange(m_Presented, 0).value_or(0);
}

void Driver::Shot(const std::filesystem::path& file) {
  if (!WriteFile(file, GetRenderer().Capture().ToPng())) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace Vorn
