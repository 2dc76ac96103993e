#pragma once
#include <cstdlib>
#include <filesystem>

namespace Vorn {

/// An empty folder that goes, with all in it, when this does.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "pelto-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    path = pattern;
  }
  TempFolder(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  std::filesystem::path path;
};

}  // namespace Vorn
