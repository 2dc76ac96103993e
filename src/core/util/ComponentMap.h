/*
 * Stores objects by integer id and keeps removed ones for reuse. The map owns the live objects, a
 * parallel list holds their ids in order of adding, and the pool owns the removed ones. Add and
 * Remove change map and list together, so the two hold the same ids.
 */
#pragma once
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Vorn {

/// A stack of plain objects to use again.
template <class T>
class ComponentPool {
 public:
  std::unique_ptr<T> Get() {
    if (m_Pool.empty()) return std::make_unique<T>();
    // The object freed last comes back first, with the values it had: the caller has to set its
    // fields anew.
    auto object = std::move(m_Pool.back());
    m_Pool.pop_back();
    return object;
  }
  void Free(std::unique_ptr<T> object) { m_Pool.push_back(std::move(object)); }

 private:
  std::vector<std::unique_ptr<T>> m_Pool;
};

class IComponentMap {
 public:
  virtual ~IComponentMap() = default;
  virtual const std::vector<int>& GetArrayObjID() = 0;
  virtual bool IsContain(int id) const = 0;
  virtual void Remove(int id) = 0;
  virtual void RemoveAll() = 0;
};

/// Objects by id; a removed one is handed out again by AddNew. A repeated or unknown id throws.
template <class T>
class ComponentMap : public IComponentMap {
 public:
  T& AddNew(int id) { return Add(id, m_Pool.Get()); }
  T& Add(int id, std::unique_ptr<T> object) {
    // Throws before the id is listed, so a taken id leaves both the map and the list as they were.
    if (!m_Map.try_emplace(id, std::move(object)).second) throw std::invalid_argument("The id is taken");
    m_Ids.push_back(id);
    return Get(id);
  }
  T& Get(int id) const { return *m_Map.at(id); }
  const std::vector<int>& GetListObjID() const { return m_Ids; }

  const std::vector<int>& GetArrayObjID() override { return m_Ids; }
  bool IsContain(int id) const override { return m_Map.contains(id); }
  void Remove(int id) override {
    // The id list tells whether the id is known; removing an unknown one does nothing.
    if (std::erase(m_Ids, id) > 0) m_Pool.Free(std::move(m_Map.extract(id).mapped()));
  }
  // Goes by the last id until none is left, since Remove shortens the list being read.
  void RemoveAll() override {
    while (!m_Ids.empty()) Remove(m_Ids.back());
  }

 private:
  std::map<int, std::unique_ptr<T>> m_Map;
  std::vector<int> m_Ids;
  ComponentPool<T> m_Pool;
};

}  // namespace Vorn
