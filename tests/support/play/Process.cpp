/*
 * Starts a child with its output and errors on one pipe, hands that output out line by line, and
 * collects the exit code once. The process id doubles as the state: it is zero after the child has
 * been waited for, which makes later calls to Wait and Stop harmless repeats.
 */
#include "support/play/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

namespace Vorn {

Process::Process(const std::vector<std::string>& arguments) {
  std::vector<char*> words;
  words.reserve(arguments.size() + 1);
  // These pointers lead into the caller's strings, which outlast the spawn call. The null pushed
  // last ends the list.
  for (const std::string& argument : arguments) words.push_back(const_cast<char*>(argument.c_str()));
  words.push_back(nullptr);

  int ends[2];
  // Close-on-exec keeps both ends out of the child, while the copies made by dup2 stay open. A
  // stray write end in a child would keep ReadLine from seeing the end of the output.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
  const int error = posix_spawnp(&m_Id, words[0], &actions, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent lets go of its write end for the same reason: read reports the end only when no
  // writer is left.
  close(ends[1]);
  m_Output = ends[0];
  if (error != 0) throw std::runtime_error("Cannot start " + arguments[0]);
}

std::vector<std::string> Process::Built(const std::string& program, std::vector<std::string> arguments,
                                        std::vector<std::string> environment) {
  // The graphics driver leaks a little when it is unloaded.
  environment.insert(environment.begin(), {"env", "ASAN_OPTIONS=detect_leaks=0"});
  environment.push_back(std::filesystem::read_symlink("/proc/self/exe").parent_path() / program);
  environment.insert(environment.end(), arguments.begin(), arguments.end());
  return environment;
}

// Reads a byte at a time, so nothing past the newline is taken and no buffer has to be kept
// between calls.
std::optional<std::string> Process::ReadLine() const {
  std::string line;
  for (char c = 0; read(m_Output, &c, 1) == 1; line += c)
    if (c == '\n') return line;
  return std::nullopt;
}

int Process::Wait() {
  if (m_Id == 0) return m_ExitCode;
  int status = 0;
  // The id is cleared as it is used, so a second call returns the stored code.
  waitpid(std::exchange(m_Id, 0), &status, 0);
  close(m_Output);
  return m_ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Process::Stop(int signal) {
  // An id of zero would make kill signal the caller's own process group.
  if (m_Id != 0) kill(m_Id, signal);
  return Wait();
}

}  // namespace Vorn
