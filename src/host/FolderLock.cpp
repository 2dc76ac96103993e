#include "host/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Vorn {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  // A folder that cannot be made has nothing to protect; the store reports that it cannot save.
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  m_Descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (m_Descriptor >= 0 && flock(m_Descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(m_Descriptor);
    throw std::runtime_error("Pelto is already running with the data folder " + folder.string());
  }
}

FolderLock::~FolderLock() {
  if (m_Descriptor >= 0) close(m_Descriptor);
}

}  // namespace Vorn
