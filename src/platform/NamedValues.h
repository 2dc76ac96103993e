#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Vorn {

/// A small map from names to plain values, which keeps the order in which the names were first set.
class NamedValues {
 public:
  using Value = std::variant<int, std::int64_t, float, double, std::string, bool>;
  using Entry = std::pair<std::string, Value>;

  NamedValues() = default;
  NamedValues(std::initializer_list<Entry> entries) : m_Entries(entries) {}

  void Set(std::string name, Value value) {
    if (const auto old = std::ranges::find(m_Entries, name, &Entry::first); old != m_Entries.end())
      old->second = std::move(value);
    else
      m_Entries.emplace_back(std::move(name), std::move(value));
  }
  /// A copy with those entries set too.
  NamedValues With(const NamedValues& more) const {
    NamedValues all = *this;
    for (const auto& [name, value] : more) all.Set(name, value);
    return all;
  }
  /// Null when the name is missing or holds another type.
  template <class T>
  const T* Find(std::string_view name) const {
    const auto found = std::ranges::find(m_Entries, name, &Entry::first);
    return found == m_Entries.end() ? nullptr : std::get_if<T>(&found->second);
  }

  bool IsEmpty() const { return m_Entries.empty(); }
  std::vector<Entry>::const_iterator begin() const { return m_Entries.begin(); }
  std::vector<Entry>::const_iterator end() const { return m_Entries.end(); }

 private:
  std::vector<Entry> m_Entries;
};

}  // namespace Vorn
