/*
 * Hands a made-up answer back after a delay counted in real seconds, and gives out identifiers
 * that outlast a run by way of a file.
 */
#include "host/sandbox/StandIn.h"

#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/log/Log.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"

namespace Vorn {
namespace {
Routine After(double seconds, Action action) {
  co_await RealSeconds(seconds);
  action();
}
}  // namespace

void StandIn::AnswerLater(Action answer, double seconds) const {
  Routines::Start(*this, After(seconds, std::move(answer)));
}

std::string StandIn::LastingId(const std::filesystem::path& file) {
  std::string id = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
  // Content of any other length, such as an empty file, counts as missing and gets overwritten.
  if (const auto kept = ReadFile(file); kept && kept->size() == id.size()) return *kept;
  Random random;
  for (char& digit : id)
    if (digit == 'x') digit = "0123456789abcdef"[random.Range(0, 16)];
  // The id still serves the caller, but the next call makes up another.
  if (!WriteFile(file, id)) Log::Warning("Cannot write {}", file.string());
  return id;
}

}  // namespace Vorn
