#pragma once
#include <filesystem>

#include "platform/NamedValues.h"

namespace Vorn {

/// What a stand-in was asked to do: a file with one JSON object a line. A full one moves aside to "<name>.1".
class Journal {
 public:
  static constexpr std::uintmax_t MostBytes = 1 << 20;

  explicit Journal(std::filesystem::path file) : m_File(std::move(file)) {}
  /// Adds {"call": call, the fields, "params": {...}, "at": Unix seconds}. The first failure is logged.
  void Write(const std::string& call, const NamedValues& fields = {}, const NamedValues& params = {});

 private:
  std::filesystem::path m_File;
  bool m_HasFailed = false;
};

}  // namespace Vorn
