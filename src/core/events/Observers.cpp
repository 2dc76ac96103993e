/*
 * Keeps two run-wide maps from event name to callbacks, one for callbacks that take the data and
 * one for those that take nothing. Adding and removing edit the set under a name, while Notify
 * works on copies of both sets. Owners are held by id, so a destroyed owner is skipped at the call
 * and its entry is swept out at a later Add.
 */
#include "core/events/Observers.h"

#include "engine/base/RunStatic.h"
#include "engine/log/Log.h"

namespace Vorn {

template <class Callback>
class Observers::ObserverSet {
 public:
  void Add(ObjectId owner, Callback callback) {
    // The type of the stored callable stands for its identity, since each lambda expression has a
    // type of its own. Adding the same lambda again for one owner therefore replaces the old entry
    // and moves it to the end of the order; two different lambdas of that owner both stay.
    std::erase_if(m_Entries, [&](const Entry& entry) {
      return !entry.owner.IsAlive() || (entry.owner == owner && entry.callback.target_type() == callback.target_type());
    });
    m_Entries.push_back({owner, std::move(callback)});
  }
  void Remove(ObjectId owner) {
    std::erase_if(m_Entries, [&](const Entry& entry) { return entry.owner == owner; });
  }
  void Call(const auto&... data) const {
    // Checked right before each call, because an earlier callback in this loop may have destroyed
    // a later owner.
    for (const Entry& entry : m_Entries)
      if (entry.owner.IsAlive()) LogExceptions([&] { entry.callback(data...); });
  }

 private:
  struct Entry {
    ObjectId owner;
    Callback callback;
  };
  std::vector<Entry> m_Entries;
};

Observers::ObserverMap<CallbackObserverParam>& Observers::CallbackPara() {
  return RunStatic<ObserverMap<CallbackObserverParam>>();
}
Observers::ObserverMap<CallbackObserverVoid>& Observers::CallbackVoid() {
  return RunStatic<ObserverMap<CallbackObserverVoid>>();
}

void Observers::AddObserver(std::string_view eventName, const Object& owner, CallbackObserverVoid callback) {
  CallbackVoid()[std::string(eventName)].Add(owner.Id(), std::move(callback));
}

void Observers::AddObserver(std::string_view eventName, const Object& owner, CallbackObserverParam callback) {
  CallbackPara()[std::string(eventName)].Add(owner.Id(), std::move(callback));
}

void Observers::RemoveObserver(std::string_view eventName, const Object& owner) {
  CallbackPara()[std::string(eventName)].Remove(owner.Id());
  CallbackVoid()[std::string(eventName)].Remove(owner.Id());
}

void Observers::RemoveObserver(std::string_view eventName) {
  // Looks up by the view itself, which std::less<> allows, so a name without observers adds no
  // empty set.
  if (const auto found = CallbackPara().find(eventName); found != CallbackPara().end()) CallbackPara().erase(found);
  if (const auto found = CallbackVoid().find(eventName); found != CallbackVoid().end()) CallbackVoid().erase(found);
}

void Observers::RemoveAllObserver() {
  CallbackPara().clear();
  CallbackVoid().clear();
}

void Observers::Notify(std::string_view eventName, const EventData& data) {
  // Copies, so that changes made by the observers count from the next notice.
  const auto withData = CallbackPara()[std::string(eventName)];
  // Copied before the first callback runs, so a plain observer that a data observer adds or
  // removes also counts only from the next notice.
  const auto plain = CallbackVoid()[std::string(eventName)];
  withData.Call(data);
  plain.Call();
}

}  // namespace Vorn
