#pragma once
#include <any>
#include <map>
#include <string>

#include "engine/base/TypeName.h"

namespace Vorn {

/// Values made on first use and kept under a name, or under their type's when the name is empty.
class NamedCache {
 public:
  /// Null when the name holds something that is not a T.
  template <class T, class Create>
  T* SingleCreateIfNotExist(Create create, const std::string& customName = {}) {
    if (!CreateIfNotExistDictionary.contains(KeyOf<T>(customName))) SetSingleCreateIfNotExist<T>(create(), customName);
    return GetSingleCreate<T>(customName);
  }
  template <class T>
  void SetSingleCreateIfNotExist(T value, const std::string& customName = {}) {
    CreateIfNotExistDictionary[KeyOf<T>(customName)] = std::move(value);
  }
  template <class T>
  T* GetSingleCreate(const std::string& customName = {}) {
    const auto found = CreateIfNotExistDictionary.find(KeyOf<T>(customName));
    return found == CreateIfNotExistDictionary.end() ? nullptr : std::any_cast<T>(&found->second);
  }
  template <class T>
  void SingleClear() {
    SingleClear(KeyOf<T>({}));
  }
  void SingleClear(const std::string& customName) { CreateIfNotExistDictionary.erase(customName); }
  void SingleClearCreateIfNotExist() { CreateIfNotExistDictionary.clear(); }

 private:
  template <class T>
  static std::string KeyOf(const std::string& name) {
    return name.empty() ? std::string(FullTypeName<T>()) : name;
  }
  std::map<std::string, std::any> CreateIfNotExistDictionary;
};

}  // namespace Vorn
