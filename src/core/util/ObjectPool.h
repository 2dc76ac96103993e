#pragma once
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
  /// Parks the instance with that template's, whoever made it.
  static void Recycle(Node& instance, const Template& prefab);
  static void RecycleAll(const Template& prefab);
  static void RecycleAll();

  static bool IsSpawned(const Node& instance);
  /// These add to the list that they are given.
  static Nodes GetPooled(const Template& prefab, Nodes list = {});
  static Nodes GetSpawned(const Template& prefab, Nodes list = {});
  static int CountPooled(const Template& prefab) { return static_cast<int>(GetPooled(prefab).size()); }
  static int CountSpawned(const Template& prefab) { return static_cast<int>(GetSpawned(prefab).size()); }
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
