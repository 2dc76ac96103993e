/*
 * Opens web addresses and mail drafts by starting the xdg-open and xdg-email tools. Both methods
 * check their input, build an argument list and pass it to Launch, which starts the tool and
 * returns at once.
 */
#include "host/DesktopApps.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "engine/log/Log.h"

namespace Vorn {
namespace {
/// With no shell in between, and without waiting for it.
void Launch(std::vector<std::string> arguments) {
  // These pointers lead into the strings of the by-value parameter, which must stay unchanged
  // until the spawn. The null ends the list.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  // A browser outlives the game, and must not take the lock on the data folder with it.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t child = 0;
  const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return Log::Error("Cannot start {}: {}", arguments[0], std::strerror(error));
  // Someone must collect the child's exit status, or it stays behind as a zombie. The wait blocks,
  // hence a thread.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}
}  // namespace

void DesktopApps::OpenUrl(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://")) return Log::Error("Not a web address: {}", url);
  Launch({"xdg-open", url});
}

void DesktopApps::ComposeMail(const Mail& mail) {
  // The tool would read a leading dash as an option.
  if (mail.recipient.starts_with('-')) return Log::Error("Not a mail address: {}", mail.recipient);
  std::vector<std::string> arguments{"xdg-email", "--utf8", "--subject", mail.subject, "--body", mail.body};
  if (std::error_code error; std::filesystem::is_regular_file(mail.attachment, error))
    arguments.insert(arguments.end(), {"--attach", std::filesystem::absolute(mail.attachment).string()});
  arguments.push_back(mail.recipient);
  Launch(std::move(arguments));
}

}  // namespace Vorn
