/*
 * Saves the platform's preferences, and copies an entry that was unreadable or only partly read to
 * a spare name before a later save can replace it.
 */
#include "core/storage/IDataService.h"

#include "engine/Host.h"
#include "engine/log/Log.h"
#include "platform/Preferences.h"

namespace Vorn {

bool IDataService::Save() { return Host().preferences->Save(); }

void IDataService::KeepAside(const std::string& key, bool isRead, const Skipped& skipped) const {
  Preferences& preferences = *Host().preferences;
  const auto entry = preferences.Find(EntryName(key));
  if (!entry || entry == Preferences::Value(EmptyEntry())) return;
  std::string name;
  for (int copy = 1; name.empty(); ++copy) {
    name = fmt::format("{}.unreadable-{}", key, copy);
    // A name will do when it is free or already holds this same entry, so reading the same damage
    // again adds no further copy.
    if (preferences.Find(name).value_or(*entry) != *entry) name.clear();
  }
  preferences.Set(name, *entry);
  if (!isRead) return Log::Error("The saved {} cannot be read; it is kept as {}", key, name);
  for (const std::string& what : skipped) Log::Warning("The saved {}, kept whole as {}: {}", key, name, what);
}

}  // namespace Vorn
