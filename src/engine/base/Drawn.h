#pragma once
#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace Vorn {

/// Knows whether anything drawn may have changed since a given moment, so that a frame can tell at once that it would
/// draw the picture already on screen. What is drawn is held in Drawn values, which count their own changes; the rest
/// that a picture depends on (the tree of nodes, particles, a look that reads the clock) reports here.
class Picture {
 public:
  static std::uint64_t Revision() { return s_Revision; }
  static void Changed() { ++s_Revision; }

  /// For the renderer. A look that reads the clock while it is painted moves with time, so the next frame is painted
  /// again.
  static void BeginPainting() { s_IsPainting = true, s_ReadsClock = false; }
  /// Whether what was painted read the clock.
  static bool EndPainting() { return s_IsPainting = false, s_ReadsClock; }
  static void ReadClock() {
    if (s_IsPainting) s_ReadsClock = true;
  }

 private:
  static inline std::uint64_t s_Revision = 0;
  static inline bool s_IsPainting = false, s_ReadsClock = false;
};

/// A value that the picture is drawn from. It reads as a T, and giving it a different value marks the picture changed.
/// It is written whole, or a part through `Edit()`, as in `position.Edit()->y = 0`: a part written in place
/// (`position.y = 0`) would change the picture unseen.
template <class T>
class Drawn;

template <class T>
  requires std::is_class_v<T>
class Drawn<T> : public T {
 public:
  Drawn() = default;
  Drawn(const T& value) : T(value) {}
  Drawn(T&& value) : T(std::move(value)) {}
  Drawn(const Drawn&) = default;
  Drawn& operator=(const Drawn& other) { return *this = other.Get(); }

  Drawn& operator=(T value) {
    if constexpr (std::equality_comparable<T>)
      if (Get() == value) return *this;
    T::operator=(std::move(value));
    Picture::Changed();
    return *this;
  }
  template <class U>
  Drawn& operator+=(const U& change) {
    return *this = T(Get() + change);
  }
  template <class U>
  Drawn& operator-=(const U& change) {
    return *this = T(Get() - change);
  }
  template <class U>
  Drawn& operator*=(const U& change) {
    return *this = T(Get() * change);
  }
  template <class U>
  Drawn& operator/=(const U& change) {
    return *this = T(Get() / change);
  }

  const T& Get() const { return *this; }

  /// A copy to change, given back as the full expression ends.
  class Editing {
   public:
    explicit Editing(Drawn& field) : m_Field(field), m_Copy(field.Get()) {}
    Editing(const Editing&) = delete;
    ~Editing() { m_Field = std::move(m_Copy); }
    T* operator->() { return &m_Copy; }
    T& operator*() { return m_Copy; }
    template <class I>
    auto& operator[](I index) {
      return m_Copy[index];
    }

   private:
    Drawn& m_Field;
    T m_Copy;
  };
  Editing Edit() { return Editing(*this); }
};

template <class T>
  requires(!std::is_class_v<T>)
class Drawn<T> {
 public:
  Drawn(T value = {}) : m_Value(value) {}
  Drawn(const Drawn&) = default;
  Drawn& operator=(const Drawn& other) { return *this = other.m_Value; }

  Drawn& operator=(T value) {
    if (value != m_Value) m_Value = value, Picture::Changed();
    return *this;
  }
  template <class U>
  Drawn& operator+=(U change) {
    return *this = static_cast<T>(m_Value + change);
  }
  template <class U>
  Drawn& operator-=(U change) {
    return *this = static_cast<T>(m_Value - change);
  }
  template <class U>
  Drawn& operator*=(U change) {
    return *this = static_cast<T>(m_Value * change);
  }

  operator T() const { return m_Value; }
  T Get() const { return m_Value; }

 private:
  T m_Value;
};

}  // namespace Vorn
