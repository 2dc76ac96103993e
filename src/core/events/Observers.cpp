#include "core/events/Observers.h"

#include <map>

#include "engine/base/RunStatic.h"
#include "engine/log/Log.h"

namespace Vorn {
namespace {
template <class Callback>
struct ObserverSet {
  struct Entry {
    ObjectId owner;
    Callback callback;
  };
  std::vector<Entry> entries;

  void Add(ObjectId owner, Callback callback) {
    std::erase_if(entries, [&](const Entry& entry) {
      return !entry.owner.IsAlive() || (entry.owner == owner && entry.callback.target_type() == callback.target_type());
    });
    entries.push_back({owner, std::move(callback)});
  }
  void Remove(ObjectId owner) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.owner == owner; });
  }
  void Call(const auto&... data) const {
    for (const Entry& entry : entries)
      if (entry.owner.IsAlive()) LogExceptions([&] { entry.callback(data...); });
  }
};

struct Sets {
  ObserverSet<CallbackObserverParam> withData;
  ObserverSet<CallbackObserverVoid> plain;
};
using Table = std::map<std::string, Sets>;

Sets& SetsOf(std::string_view eventName) { return RunStatic<Table>()[std::string(eventName)]; }
}  // namespace

void Observers::AddObserver(std::string_view eventName, const Object& owner, CallbackObserverVoid callback) {
  SetsOf(eventName).plain.Add(owner.Id(), std::move(callback));
}

void Observers::AddObserver(std::string_view eventName, const Object& owner, CallbackObserverParam callback) {
  SetsOf(eventName).withData.Add(owner.Id(), std::move(callback));
}

void Observers::RemoveObserver(std::string_view eventName, const Object& owner) {
  SetsOf(eventName).withData.Remove(owner.Id());
  SetsOf(eventName).plain.Remove(owner.Id());
}

void Observers::RemoveObserver(std::string_view eventName) { SetsOf(eventName) = {}; }
void Observers::RemoveAllObserver() { RunStatic<Table>().clear(); }

void Observers::Notify(std::string_view eventName, const EventData& data) {
  // A copy, so that changes made by the observers count from the next notice.
  const Sets sets = SetsOf(eventName);
  sets.withData.Call(data);
  sets.plain.Call();
}

}  // namespace Vorn
