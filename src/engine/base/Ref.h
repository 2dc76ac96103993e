#pragma once
#include <cstddef>
#include <stdexcept>

#include "engine/base/Object.h"

namespace Vorn {

/// A weak reference that reads as null once its target is destroyed. Keep whatever lasts across frames in one.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : m_Target(target), m_Id(target ? IdOf(*target) : ObjectId{}) {}

  T* Get() const { return m_Id.IsAlive() ? m_Target : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!m_Id.IsAlive()) throw std::logic_error("Use of a null or destroyed reference");
    return *m_Target;
  }

 private:
  // T may be an interface that some Object implements.
  static ObjectId IdOf(T& target) { return dynamic_cast<const Object&>(target).Id(); }

  T* m_Target = nullptr;
  ObjectId m_Id;
};

}  // namespace Vorn
