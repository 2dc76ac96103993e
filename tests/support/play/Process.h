#pragma once
#include <sys/types.h>

#include <csignal>
#include <optional>
#include <string>
#include <vector>

namespace Vorn {

/// A child process, killed if it is still there when this goes. Its output and errors come through one pipe.
class Process {
 public:
  explicit Process(const std::vector<std::string>& arguments);
  Process(const Process&) = delete;
  ~Process() { Stop(SIGKILL); }

  /// A program of this build, with those NAME=value settings in its environment.
  static std::vector<std::string> Built(const std::string& program, std::vector<std::string> arguments,
                                        std::vector<std::string> environment);

  pid_t Id() const { return m_Id; }
  /// Nothing at the end of its output.
  std::optional<std::string> ReadLine() const;
  /// The exit code, or -1 when a signal ended it.
  int Wait();
  int Stop(int signal);

 private:
  pid_t m_Id = 0;
  int m_Output = -1, m_ExitCode = -1;
};

}  // namespace Vorn
