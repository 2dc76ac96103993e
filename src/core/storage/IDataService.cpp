#include "core/storage/IDataService.h"

#include "engine/Host.h"
#include "engine/log/Log.h"
#include "platform/Preferences.h"

namespace Vorn {

bool IDataService::Save() { return Host().preferences->Save(); }

void IDataService::KeepUnreadable(const std::string& key) const {
  Preferences& preferences = *Host().preferences;
  const auto entry = preferences.Find(EntryName(key));
  if (!entry || entry == Preferences::Value(EmptyEntry())) return;
  for (int copy = 1;; ++copy) {
    const std::string name = fmt::format("{}.unreadable-{}", key, copy);
    if (preferences.Find(name).value_or(*entry) != *entry) continue;
    preferences.Set(name, *entry);
    return Log::Error("The saved {} cannot be read; it is kept as {}", key, name);
  }
}

}  // namespace Vorn
