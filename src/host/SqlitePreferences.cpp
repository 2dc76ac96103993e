/*
 * Keeps all preferences in memory and writes the changed ones to SQLite on Save. The constructor
 * loads the whole table; if that fails, a damaged file is renamed, and one that fails for another
 * reason is read without writing. Find, Set and the deletions touch only the map and the set of
 * changed keys. Save then opens the database if need be and writes those keys in one transaction.
 */
#include "host/SqlitePreferences.h"

#include "engine/log/Log.h"

namespace Vorn {

SqlitePreferences::SqlitePreferences(std::filesystem::path file) : m_File(std::move(file)) {
  try {
    Load(Database());
  } catch (const SqliteError& error) {
    // Must come before the reset, which closes the connection and would otherwise write the
    // journal into a file that is in doubt.
    if (m_Database) m_Database->LeaveFileAlone();
    m_Database.reset();
    Log::Error("Cannot open the save {}: {}", m_File.string(), error.what());
    // If the damaged file cannot be moved away, saving is barred so as not to write over it.
    if (error.isDamage)
      m_MustNotWrite = !SetAside();
    else
      LoadReadOnly();
  }
}

void SqlitePreferences::LoadReadOnly() {
  std::error_code isMissing;
  // With no file there is nothing to lose, so saving stays allowed.
  if (!std::filesystem::exists(m_File, isMissing)) return;
  try {
    Sqlite readOnly(m_File, Sqlite::Access::ReadOnly);
    Load(readOnly);
    // Reading this way misses whatever is still in the journal.
    const auto journalSize = std::filesystem::file_size(m_File.string() + "-wal", isMissing);
    // A missing or empty journal means that all was read. One of 4096 bytes may hold newer values,
    // so saving is barred.
    m_MustNotWrite = !isMissing && journalSize > 0;
  } catch (const SqliteError&) {
    m_MustNotWrite = true;
  }
}

Sqlite& SqlitePreferences::Database() {
  if (!m_Database) {
    m_Database.emplace(m_File, Sqlite::Access::ReadWrite);
    m_Database->Run("PRAGMA journal_mode = WAL");
    // Syncs the journal at each commit, so a finished save also outlasts a power cut.
    m_Database->Run("PRAGMA synchronous = FULL");
    // The value column has no type, so numbers and text are stored as they are bound.
    m_Database->Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
  }
  return *m_Database;
}

void SqlitePreferences::Load(Sqlite& database) {
  // A sound file answers with the single row "ok". The cast below makes each key text, as std::get
  // demands.
  if (database.Run("PRAGMA integrity_check").at(0) != Sqlite::Row{"ok"}) throw SqliteError("the file is damaged", true);
  for (auto& row : database.Run("SELECT CAST(key AS TEXT), value FROM preferences"))
    m_Values[std::get<std::string>(row[0])] = std::move(row[1]);
}

bool SqlitePreferences::SetAside() const {
  std::error_code error;
  std::string kept;
  // Takes the first free name: "preferences.db.damaged-1", or "-2" if that exists.
  for (int copy = 1; kept.empty() || std::filesystem::exists(kept, error); ++copy)
    kept = fmt::format("{}.damaged-{}", m_File.string(), copy);
  // The side files keep the same ending, so the journal still belongs to the copy. They may be
  // missing, so their errors are overwritten by the rename that counts.
  for (const char* sideFile : {"-wal", "-shm"})
    std::filesystem::rename(m_File.string() + sideFile, kept + sideFile, error);
  std::filesystem::rename(m_File, kept, error);
  if (!error) Log::Error("The damaged save is kept as {}", kept);
  return !error;
}

std::optional<Preferences::Value> SqlitePreferences::Find(const std::string& key) const {
  const auto found = m_Values.find(key);
  return found == m_Values.end() ? std::nullopt : std::optional(found->second);
}

void SqlitePreferences::Set(const std::string& key, Value value) {
  const auto [entry, isNew] = m_Values.try_emplace(key);
  // A new key must go on even if its value equals the default that try_emplace put there, or it
  // would not be saved.
  if (!isNew && entry->second == value) return;
  entry->second = std::move(value);
  m_Changed.insert(key);
}

void SqlitePreferences::DeleteKey(const std::string& key) {
  // The key stays in the changed set without a value, which Save takes as a deletion.
  if (m_Values.erase(key)) m_Changed.insert(key);
}

void SqlitePreferences::DeleteAll() {
  for (const auto& [key, value] : std::exchange(m_Values, {})) m_Changed.insert(key);
}

bool SqlitePreferences::Save() {
  if (m_Changed.empty()) return true;
  try {
    // Thrown here to share the logging below. The values in memory go on working.
    if (m_MustNotWrite) throw SqliteError("the earlier save could not be read, and is left as it is", false);
    Sqlite& database = Database();
    // Takes the write lock at once, so a rival writer is met before any row is changed.
    database.Run("BEGIN IMMEDIATE");
    // Only the latest state counts: a key set to 1, then 2, is written once, as 2.
    for (const std::string& key : m_Changed) {
      if (const auto value = Find(key))
        database.Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, *value});
      else
        database.Run("DELETE FROM preferences WHERE key = ?", {key});
    }
    database.Run("COMMIT");
    // Cleared only after the commit, so a failed save leaves the keys for the next one.
    m_Changed.clear();
    return true;
  } catch (const SqliteError& error) {
    m_Database.reset();  // which rolls back
    Log::Error("Cannot save to {}: {}", m_File.string(), error.what());
    return false;
  }
}

}  // namespace Vorn
