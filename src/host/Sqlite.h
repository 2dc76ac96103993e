#pragma once
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/Preferences.h"

struct sqlite3;

namespace Vorn {

struct SqliteError : std::runtime_error {
  SqliteError(const std::string& message, bool damaged) : std::runtime_error(message), isDamage(damaged) {}
  bool isDamage;
};

/// A connection to one database file. Every failure throws SqliteError.
class Sqlite {
 public:
  using Row = std::vector<Preferences::Value>;
  enum class Access { ReadWrite, ReadOnly };

  Sqlite(const std::filesystem::path& file, Access access);
  std::vector<Row> Run(const char* statement, const Row& parameters = {});
  /// Closing would fold the journal into the file; after this it does not.
  void LeaveFileAlone();

 private:
  void Check(int result) const;
  std::shared_ptr<sqlite3> m_Connection;
};

}  // namespace Vorn
