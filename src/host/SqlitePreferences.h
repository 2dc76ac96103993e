#pragma once
#include <map>
#include <set>

#include "host/Sqlite.h"

namespace Vorn {

/// Preferences in one SQLite file. A save is one transaction, so it survives a kill or a full disk whole or not at all.
class SqlitePreferences : public Preferences {
 public:
  /// A damaged file is set aside under another name, and the store starts empty.
  explicit SqlitePreferences(std::filesystem::path file);

  std::optional<Value> Find(const std::string& key) const override;
  void Set(const std::string& key, Value value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  bool Save() override;

 private:
  Sqlite& Database();
  void Load(Sqlite& database);
  void LoadReadOnly();
  bool SetAside() const;

  std::filesystem::path m_File;
  std::optional<Sqlite> m_Database;
  std::map<std::string, Value> m_Values;
  std::set<std::string> m_Changed;
  /// A save exists that could not be read in full; writing would put an older game in its place.
  bool m_MustNotWrite = false;
};

}  // namespace Vorn
