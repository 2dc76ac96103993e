/*
 * Wraps the SQLite C interface so that a statement is one call to Run: it prepares the text, binds
 * the parameters, steps through the rows and copies them out as preference values. Column and Bind
 * translate between SQLite's types and that variant. Result codes go through Check, which turns
 * failures into exceptions.
 */
#include "host/Sqlite.h"

#include <sqlite3.h>

#include "engine/base/Text.h"

namespace Vorn {
namespace {
// Numbers are narrowed to int and float, the types that Bind writes. A NULL reads as an empty
// string.
Preferences::Value Column(sqlite3_stmt* statement, int index) {
  const int type = sqlite3_column_type(statement, index);
  if (type == SQLITE_INTEGER) return sqlite3_column_int(statement, index);
  if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(statement, index));
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
  // The length is asked for after the text, since fetching the text may convert the value. Using
  // it keeps zero bytes inside a string.
  return text ? std::string(text, sqlite3_column_bytes(statement, index)) : "";
}

// SQLITE_STATIC makes no copy, so the value must outlive the statement. Run's parameters do.
int Bind(sqlite3_stmt* statement, int index, const Preferences::Value& value) {
  if (const auto* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *number);
  if (const auto* number = std::get_if<float>(&value)) return sqlite3_bind_double(statement, index, *number);
  const auto& text = std::get<std::string>(value);
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}
}  // namespace

Sqlite::Sqlite(const std::filesystem::path& file, Access access) {
  // "immutable" reads without making the side files that an unwritable folder would refuse.
  const std::string uri =
      "file:" + EscapeUrl(file.string()) + (access == Access::ReadOnly ? "?immutable=1" : "?mode=rwc");
  sqlite3* connection = nullptr;
  const int result =
      sqlite3_open_v2(uri.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
  // Stored before the check, because a failed open still gives a connection, which holds the error
  // message and must be closed.
  m_Connection.reset(connection, sqlite3_close);
  Check(result);
}

void Sqlite::LeaveFileAlone() { sqlite3_db_config(m_Connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

// SQLITE_DONE is how a finished statement ends. Only the two codes below speak of a bad file; a
// full disk or a lock says nothing against its contents.
void Sqlite::Check(int result) const {
  if (result != SQLITE_OK && result != SQLITE_DONE)
    throw SqliteError(sqlite3_errmsg(m_Connection.get()), result == SQLITE_CORRUPT || result == SQLITE_NOTADB);
}

std::vector<Sqlite::Row> Sqlite::Run(const char* statement, const Row& parameters) {
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v2(m_Connection.get(), statement, -1, &prepared, nullptr));
  // Finalizes the statement on every way out, also when a bind or a step throws.
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(prepared, sqlite3_finalize);
  // SQLite numbers parameters from 1, so the index is raised before use.
  for (int index = 0; const auto& parameter : parameters) Check(Bind(prepared, ++index, parameter));

  std::vector<Row> rows;
  int result = 0;
  while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int i = 0; i < sqlite3_column_count(prepared); ++i) row.push_back(Column(prepared, i));
  }
  // An error midway throws, and the rows read so far are dropped.
  Check(result);
  return rows;
}

}  // namespace Vorn
