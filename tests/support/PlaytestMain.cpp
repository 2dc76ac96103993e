// The driver on standard input: one command a line, one line of JSON for each. docs/testing.md lists them.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>

#include "app/scenes/EditorScene.h"
#include "engine/Screen.h"
#include "engine/base/Text.h"
#include "support/driver/Driver.h"

namespace {
using namespace Vorn;

// Eats a command line from the left. It only views the text, so the line must outlive it; a copy
// keeps its own position.
class Arguments {
 public:
  explicit Arguments(std::string_view line) : m_Left(line) {}

  // Removes the word and just one space after it, so further spaces stay for Rest: "type  a"
  // leaves " a". At the end of the line it gives an empty string, and the min keeps the removal
  // within what is left.
  std::string Word() {
    m_Left = Trim(m_Left);
    const std::string word(m_Left.substr(0, m_Left.find(' ')));
    m_Left.remove_prefix(std::min(word.size() + 1, m_Left.size()));
    return word;
  }
  // Also rejects infinities and NaN. A missing number arrives as an empty word and throws as well.
  double Number() {
    const std::string word = Word();
    const auto number = ParseNumber<double>(word);
    if (!number || !std::isfinite(*number)) throw std::invalid_argument("\"" + word + "\" is not a number");
    return *number;
  }
  // The braces matter: they evaluate from left to right, so the first number becomes x. Function
  // arguments have no such order.
  Vec2 Point() { return Vec2{Number(), Number()}; }
  std::string Rest() const { return std::string(m_Left); }

 private:
  std::string_view m_Left;
};

nlohmann::json Execute(Driver& driver, Arguments arguments) {
  std::string command = arguments.Word();
  // These commands have two words: "pointer down 10 20" becomes "pointer down" and leaves the two
  // numbers.
  if (command == "pointer" || command == "key") command += ' ' + arguments.Word();
  // Comes before the command is looked at, so after the end of the game even "state" is an error.
  if (!driver.IsRunning()) throw std::runtime_error("The game has quit");

  if (command == "state") return driver.State();
  if (command == "wait")
    driver.Wait(arguments.Number());
  else if (command == "tap")
    driver.Tap(arguments.Rest());
  else if (command == "press")
    driver.Press(arguments.Point());
  else if (command == "move")
    driver.Move(arguments.Point());
  else if (command == "release")
    driver.Release();
  else if (command == "pointer down")
    driver.PointerDown(arguments.Point());
  else if (command == "pointer move")
    driver.PointerMove(arguments.Point());
  else if (command == "pointer up")
    driver.PointerUp(arguments.Point());
  else if (command == "type")
    driver.Type(arguments.Rest());
  else if (command == "key down" || command == "key up")
    driver.Key(arguments.Rest(), command == "key down");
  else if (command == "away")
    driver.Away(arguments.Number());
  else if (command == "shot")
    driver.Shot(arguments.Rest());
  else
    throw std::invalid_argument("Unknown command \"" + command + "\"");
  // An object rather than null, for the commands that have nothing to report; Answer adds "ok" to
  // it.
  return nlohmann::json::object();
}

/// False once the game has ended on an error.
bool Answer(Driver& driver, const std::string& line) {
  nlohmann::json answer;
  // Remembered because the command itself may end the game. Only an error that ends a running game
  // gives false; a command sent after the end fails too, but the loop goes on.
  const bool wasRunning = driver.IsRunning();
  try {
    answer = Execute(driver, Arguments(line));
    answer["ok"] = true;
  } catch (const std::exception& error) {
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // Replaces invalid UTF-8, which dump would otherwise throw on. The endl flushes, so whoever
  // reads the pipe gets the answer before sending the next command.
  std::cout << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
  return answer["ok"] || driver.IsRunning() || !wasRunning;
}
}  // namespace

int main(int argc, char** argv) try {
  CLI::App flags("Plays Pelto from commands on standard input.", "playtest");
  // A request for help is thrown as CLI::Success. Caught here it prints and exits normally; the
  // outer handler would report it as a failure.
  try {
    Driver driver;
    // The flags write straight into the driver's options, so parsing has to finish before Launch
    // reads them.
    DriverOptions& options = driver.options;
    std::string size = "540x960";
    flags.add_option("--data", options.data, "Where the save lives");
    flags.add_option("--seed", options.seed, "Of all chance");
    flags.add_option("--variant", options.abVariant, "Of the active AB test; otherwise the seed decides");
    flags.add_option("--clock", options.clock, "The wall clock at the start")->capture_default_str();
    flags.add_option("--size", size, "Of the screen")->capture_default_str();
    flags.add_option("--levels", options.levels, "Level files that replace the first of the list")
        ->check(CLI::ExistingDirectory);
    flags.add_option("--player", options.player, "JSON merged into the player record");
    flags.add_flag("--editor", options.isEditor, "Run as pelto-editor");
    bool plays = false;
    flags.add_flag("--play", plays, "With --editor: open the game instead of the level editor");
    flags.parse(argc, argv);
    // The editor is the default start with --editor; --play has no effect without it.
    if (options.isEditor && !plays) options.start = StartEditor;
    options.size = Screen::ParseSize(size);
    options.printsLog = true;

    driver.Launch();
    // Blank lines are skipped and get no answer.
    for (std::string line; std::getline(std::cin, line);)
      if (!Trim(line).empty() && !Answer(driver, line)) return 1;
    // The end of input closes the game in the regular way, unless a command has already ended it.
    if (driver.IsRunning()) driver.Quit();
  } catch (const CLI::Success& request) {
    return flags.exit(request);
  }
} catch (const std::exception& error) {
  std::cerr << "playtest: " << error.what() << '\n';
  return 1;
}
