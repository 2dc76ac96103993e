#pragma once
#include <concepts>
#include <map>

#include "engine/scene/Template.h"

namespace Vorn {

/// Reuses instances of templates. It lives in the active scene, and is made on first use.
class ObjectPool : public Component {
 public:
  enum class StartupPoolMode { AtCreate, AtStart, CallManually };
  struct StartupPool {
    int size;
    Template prefab;
  };
  using Nodes = std::vector<Node*>;

  StartupPoolMode startupPoolMode = StartupPoolMode::AtCreate;
  std::vector<StartupPool> startupPools;

  static ObjectPool& Instance();
  static void CreateStartupPools();
  /// Does nothing for a template that has a pool already.
  static void CreatePool(const Template& prefab, int initialSize = 0);

  /// Under the active scene when there is no parent. A template without a pool gives an instance that is not tracked.
  static Node& Spawn(const Template& prefab, Node* parent = nullptr, Vec3 position = {}, Quat rotation = NoRotation);
  template <class T>
  static T& Spawn(const Template& prefab, Node* parent = nullptr, Vec3 position = {}, Quat rotation = NoRotation) {
    return *Ref(Spawn(prefab, parent, position, rotation).Get<T>());
  }
  /// Destroys an instance that the pool did not hand out.
  static void Recycle(Node& instance);
  template <std::derived_from<Component> T>
  static void Recycle(T& component) {
    Recycle(component.GetNode());
  }
  /// Parks the instance with that template's, whoever made it.
  static void Recycle(Node& instance, const Template& prefab);
  static void RecycleAll(const Template& prefab);
  static void RecycleAll();

  static bool IsSpawned(const Node& instance);
  /// These fill the list that they are given, which they first clear unless `append`.
  static Nodes& GetPooled(const Template& prefab, Nodes& list, bool append = false);
  static Nodes& GetSpawned(const Template& prefab, Nodes& list, bool append = false);
  static Nodes GetPooled(const Template& prefab) {
    Nodes list;
    return GetPooled(prefab, list);
  }
  static Nodes GetSpawned(const Template& prefab) {
    Nodes list;
    return GetSpawned(prefab, list);
  }
  static int CountPooled(const Template& prefab) { return static_cast<int>(GetPooled(prefab).size()); }
  static int CountSpawned(const Template& prefab) { return static_cast<int>(GetSpawned(prefab).size()); }

  /// The forms for a component: the instances' components of that type.
  template <std::derived_from<Component> T>
  static std::vector<T*>& GetPooled(const Template& prefab, std::vector<T*>& list, bool append = false) {
    return ComponentsOf(GetPooled(prefab), list, append);
  }
  template <std::derived_from<Component> T>
  static std::vector<T*>& GetSpawned(const Template& prefab, std::vector<T*>& list, bool append = false) {
    return ComponentsOf(GetSpawned(prefab), list, append);
  }
  template <std::derived_from<Component> T>
  static int CountPooled(const Template& prefab) {
    std::vector<T*> list;
    return static_cast<int>(GetPooled(prefab, list).size());
  }
  template <std::derived_from<Component> T>
  static int CountSpawned(const Template& prefab) {
    std::vector<T*> list;
    return static_cast<int>(GetSpawned(prefab, list).size());
  }
  static int CountAllPooled();
  static void DestroyPooled(const Template& prefab);
  static void DestroyAll(const Template& prefab);

  void Awake() override;
  void Start() override;

 private:
  struct Stock {
    std::vector<Ref<Node>> parked, spawned;
  };
  /// Null when the template has no pool. Instances destroyed by others are dropped here.
  static Stock* StockOf(const std::string& templateName);
  template <class T>
  static std::vector<T*>& ComponentsOf(const Nodes& instances, std::vector<T*>& list, bool append) {
    if (!append) list.clear();
    for (Node* instance : instances)
      if (T* component = instance->Get<T>()) list.push_back(component);
    return list;
  }

  std::map<std::string, Stock> m_Stocks;
  bool m_StartupPoolsCreated = false;
};

using ObjectPoolExtensions = ObjectPool;

namespace PrefabHelper {
void SetUpPrefab(const Template& prefab, int count = 0);
inline Node& Clone(const Template& prefab, Node* parent = nullptr) { return ObjectPool::Spawn(prefab, parent); }
template <class T>
T& Clone(const Template& prefab) {
  return ObjectPool::Spawn<T>(prefab);
}
/// These give the clone the placement, the rectangle or the sprite of a model.
Node& CloneTransform(const Template& prefab, const Node& model);
Node& CloneRectTransform(const Template& prefab, const Node& model);
Node& CloneRenderer(const Template& prefab, const Node& model);
inline void Destroy(Node& instance) { ObjectPool::Recycle(instance); }
}  // namespace PrefabHelper

}  // namespace Vorn
