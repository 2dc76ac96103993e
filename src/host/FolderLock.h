#pragma once
#include <filesystem>

namespace Vorn {

/// Keeps a second instance off a data folder. The system lets go of it however the process ends.
class FolderLock {
 public:
  /// Makes the folder if need be. Throws when another instance holds it.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int m_Descriptor;
};

}  // namespace Vorn
