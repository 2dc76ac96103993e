/*
 * Wraps standard algorithms in short calls that take a whole list and a callback. Select, Where,
 * ToList and ToDictionary write to a container of the caller's, while OrderBy and Foreach work on
 * the list itself. A map with two keys stands at the end.
 */
#pragma once
#include <algorithm>
#include <map>
#include <numeric>
#include <stdexcept>
#include <vector>

/// List operations. Those that are given a result list clear it and fill it, so that it can be reused.
namespace Vorn::Linq::LinqHelper {

// The seed's type is the type of the running result: adding fractions to a seed of 0 instead of
// 0.f would cut each step to a whole number.
auto Aggregate(const auto& items, auto seed, auto accumulator) {
  return std::accumulate(items.begin(), items.end(), seed, accumulator);
}
bool All(const auto& items, auto passes) { return std::ranges::all_of(items, passes); }
bool Any(const auto& items, auto passes) { return std::ranges::any_of(items, passes); }
/// Null when none passes.
auto* Find(auto& items, auto passes) {
  const auto found = std::ranges::find_if(items, passes);
  // Points into the list itself, so it is good only until the list moves or drops that element.
  return found == items.end() ? nullptr : &*found;
}
int FindIndex(const auto& items, auto passes) {
  const auto found = std::ranges::find_if(items, passes);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}
auto& First(auto& items) { return items.at(0); }
// For an empty list the index wraps round to a huge value, which `at` refuses.
auto& Last(auto& items) { return items.at(items.size() - 1); }
void Foreach(auto& items, auto action) { std::ranges::for_each(items, action); }
/// These two, like First and Last, throw for an empty list.
auto Max(const auto& items, auto key) {
  if (std::ranges::empty(items)) throw std::out_of_range("Max of an empty list");
  // Gives the largest key, not the item that has it: for "ab" and "abcde" keyed by length, 5.
  return key(std::ranges::max(items, {}, key));
}
auto Min(const auto& items, auto key) {
  if (std::ranges::empty(items)) throw std::out_of_range("Min of an empty list");
  return key(std::ranges::min(items, {}, key));
}
float Sum(const auto& items, auto key) {
  // An empty list gives 0.
  return Aggregate(items, 0.f, [&](float sum, const auto& item) { return sum + key(item); });
}
// Reorders the given list; items with equal keys may change places among themselves.
auto& OrderBy(auto& items, auto key) {
  std::ranges::sort(items, {}, key);
  return items;
}
auto& Select(const auto& items, auto& results, auto map) {
  // Cleared before the items are read, so `results` must not be the same list as `items`. The same
  // holds for Where.
  results.clear();
  std::ranges::transform(items, std::back_inserter(results), map);
  return results;
}
auto& Where(const auto& items, auto& results, auto passes) {
  results.clear();
  std::ranges::copy_if(items, std::back_inserter(results), passes);
  return results;
}
auto& ToList(const auto& source, auto& results) { return Select(source, results, std::identity{}); }
auto& ToDictionary(const auto& items, auto& dictionary, auto keyOf) {
  dictionary.clear();
  // A repeated key throws midway, with the earlier items already in the dictionary.
  for (const auto& item : items)
    if (!dictionary.emplace(keyOf(item), item).second) throw std::invalid_argument("Two items have the same key");
  return dictionary;
}

}  // namespace Vorn::Linq::LinqHelper

namespace Vorn {

template <class K1, class K2, class V>
struct MultiKeyDictionary : std::map<K1, std::map<K2, V>> {
  bool ContainsKey(const K1& key1, const K2& key2) const {
    // The first test guards `at`, which throws for a missing key.
    return this->contains(key1) && this->at(key1).contains(key2);
  }
};

}  // namespace Vorn
