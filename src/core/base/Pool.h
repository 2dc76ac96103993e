#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "engine/base/Object.h"
#include "engine/base/TypeName.h"

namespace Vorn {

/// The run's shared objects, by type: records, which it keeps alive, and groups and screens, which it does not.
class Pool {
 public:
  template <class T>
  static void Set(std::shared_ptr<T> record) {
    Put(FullTypeName<T>(), {record.get(), record});
  }
  template <std::derived_from<Object> T>
  static void Set(T* object) {
    Put(FullTypeName<T>(), {object, nullptr, object ? object->Id() : ObjectId{}});
  }
  /// Under the object's own class, whatever it is known as here.
  static void SetByOwnType(Object& object) {
    Put(FullTypeName(typeid(object)), {dynamic_cast<void*>(&object), nullptr, object.Id()});
  }

  /// Null when there is none, or when its scene is gone. Creates nothing.
  template <class T>
  static T* Find() {
    return static_cast<T*>(Lookup(FullTypeName<T>()).target);
  }
  /// Makes and stores a default one when there is none.
  template <class T>
  static T& Get() {
    if (!Find<T>()) Set(std::make_shared<T>());
    return *Find<T>();
  }
  /// Get, for one who wants to keep a record.
  template <class T>
  static std::shared_ptr<T> Share() {
    T& record = Get<T>();
    return {Lookup(FullTypeName<T>()).kept, &record};
  }

  template <class T>
  static void SetCreate(std::function<std::shared_ptr<T>()> factory) {
    FactoryOf(FullTypeName<T>()) = std::move(factory);
  }
  /// A new one on every call, which is not stored.
  template <class T>
  static std::shared_ptr<T> GetCreate() {
    const Factory& factory = FactoryOf(FullTypeName<T>());
    return factory ? std::static_pointer_cast<T>(factory()) : std::make_shared<T>();
  }

  static void ClearAll();
  static void ClearAllSingle();
  static void ClearAllCreate();

 private:
  using Factory = std::function<std::shared_ptr<void>()>;
  struct Entry {
    void* target = nullptr;
    std::shared_ptr<void> kept;
    ObjectId id;
  };
  struct State;
  static void Put(std::string_view type, Entry entry);
  static const Entry& Lookup(std::string_view type);
  static Factory& FactoryOf(std::string_view type);
};

}  // namespace Vorn
