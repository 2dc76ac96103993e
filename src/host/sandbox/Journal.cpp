/*
 * Appends a line to the journal per call, opening the file afresh each time, so that between calls
 * only the path and the failure flag are kept.
 */
#include "host/sandbox/Journal.h"

#include <fstream>

#include "engine/Host.h"
#include "engine/json/NamedValuesJson.h"
#include "engine/log/Log.h"
#include "platform/Clock.h"

namespace Vorn {
namespace {
struct Line {
  NamedValues fields;
  NamedValuesJson params;

  void Fields(Archive& a) {
    NamedValuesJson{fields}.Fields(a);
    if (!params.values.IsEmpty()) a("params", params);
    a.Computed("at", [] { return Host().clock->UtcNow().time_since_epoch() / std::chrono::seconds(1); });
  }
};
}  // namespace

void Journal::Write(const std::string& call, const NamedValues& fields, const NamedValues& params) {
  std::error_code error;
  // The size of a file that does not exist cannot be read, so an error leads to making its folder.
  // The check comes before the append, so the last line may carry the file past MostBytes.
  if (const auto size = std::filesystem::file_size(m_File, error); error)
    std::filesystem::create_directories(m_File.parent_path(), error);
  else if (size >= MostBytes)
    std::filesystem::rename(m_File, m_File.string() + ".1", error);

  std::ofstream file(m_File, std::ios::app);
  file << ToJson(Line{NamedValues{{"call", call}}.With(fields), {params}}) << '\n' << std::flush;
  // The flag is touched only after a failure and is never reset, so a journal warns once.
  if (!file && !std::exchange(m_HasFailed, true)) Log::Warning("Cannot write {}", m_File.string());
}

}  // namespace Vorn
