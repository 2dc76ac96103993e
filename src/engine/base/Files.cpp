/*
 * Reads and writes whole files as raw bytes, with failure told by the return value; a write goes
 * to a draft beside the target, which is then renamed over it.
 */
#include "engine/base/Files.h"

#include <fstream>
#include <sstream>

namespace Vorn {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  std::ifstream file(path, std::ios::binary);
  if (!file || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

bool WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code error;
  // A failure here is not checked, because opening the draft then fails too.
  std::filesystem::create_directories(path.parent_path(), error);
  const std::filesystem::path draft = path.string() + ".new";
  std::ofstream file(draft, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the stream, so a late write error shows in file before the rename.
  file.close();
  if (file) std::filesystem::rename(draft, path, error);
  const bool isWritten = file && !error;
  if (!isWritten) std::filesystem::remove(draft, error);
  return isWritten;
}

}  // namespace Vorn
