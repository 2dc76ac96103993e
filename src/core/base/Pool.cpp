/*
 * Keeps stored objects and factories in two separate maps of the run's state, both keyed by full
 * type name.
 */
#include "core/base/Pool.h"

#include <map>

#include "engine/base/RunStatic.h"
#include "engine/log/Log.h"

namespace Vorn {

struct Pool::State {
  std::map<std::string, Entry, std::less<>> entries;
  std::map<std::string, Factory> factories;
};

void Pool::Put(std::string_view type, Entry entry) {
  // A null is logged and dropped, so an earlier entry of that type stays in place.
  if (!entry.target) return Log::Error("Cannot set null object to Pool");
  RunStatic<State>().entries[std::string(type)] = std::move(entry);
}

const Pool::Entry& Pool::Lookup(std::string_view type) {
  static const Entry Absent;
  const auto& entries = RunStatic<State>().entries;
  const auto found = entries.find(type);
  // An entry counts if the pool owns its record or its object's id is alive; otherwise it stays in
  // the map but reads as Absent.
  return found != entries.end() && (found->second.kept || found->second.id.IsAlive()) ? found->second : Absent;
}

Pool::Factory& Pool::FactoryOf(std::string_view type) { return RunStatic<State>().factories[std::string(type)]; }

void Pool::ClearAllSingle() { RunStatic<State>().entries.clear(); }
void Pool::ClearAllCreate() { RunStatic<State>().factories.clear(); }

void Pool::ClearAll() {
  ClearAllSingle();
  ClearAllCreate();
}

}  // namespace Vorn
