#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Vorn {

using Action = std::function<void()>;

/// Names an Object without keeping it. A slot's generation moves on when its object goes.
struct ObjectId {
  std::uint32_t slot = 0, generation = 0;

  bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
  auto operator<=>(const ObjectId&) const = default;

 private:
  friend class Object;
  static inline std::vector<std::uint32_t> generations;
};

/// Anything that can be the target of a Ref, or own a routine, tween or subscription. Main thread only.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Expire(); }

  ObjectId Id() const { return m_Id; }
  bool IsAlive() const { return m_Id.IsAlive(); }
  /// Unique within the run.
  int InstanceId() const { return m_InstanceId; }

  /// Wraps a callback that is handed to someone else, so that it does nothing once this object is gone.
  template <class F>
  auto Guard(F callback) const {
    return [id = m_Id, callback = std::move(callback)]<class... Args>(Args&&... args) mutable
      requires std::invocable<F&, Args...>
    {
      if (id.IsAlive()) callback(std::forward<Args>(args)...);
    };
  }

 protected:
  /// From here on every reference reads as null, though the memory may last longer.
  void Expire();

 private:
  ObjectId m_Id;
  int m_InstanceId;
};

}  // namespace Vorn
