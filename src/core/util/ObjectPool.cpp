/*
 * Reuses nodes instead of building and destroying them. Each template name has a stock with two
 * lists, parked nodes and spawned ones; Spawn moves a node from the first to the second, and
 * Recycle moves it back. Only templates registered through CreatePool have a stock: others are
 * built afresh by Spawn, without being tracked. The static functions share one instance, found or
 * made on demand, and StockOf is where they look up a stock.
 */
#include "core/util/ObjectPool.h"

#include "engine/base/RunStatic.h"
#include "engine/log/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"

namespace Vorn {

ObjectPool& ObjectPool::Instance() {
  // Tries the kept reference, then a pool already in the scenes, and only then makes one. A
  // reference that has become null goes through the same steps again.
  auto& instance = RunStatic<Ref<ObjectPool>>();
  if (!instance) instance = Scenes::FindFirst<ObjectPool>();
  if (!instance) instance = &Scenes::Active().AddChild("ObjectPool").Add<ObjectPool>();
  return *instance;
}

void ObjectPool::Awake() {
  RunStatic<Ref<ObjectPool>>() = this;
  if (startupPoolMode == StartupPoolMode::AtCreate) CreateStartupPools();
}

void ObjectPool::Start() {
  if (startupPoolMode == StartupPoolMode::AtStart) CreateStartupPools();
}

void ObjectPool::CreateStartupPools() {
  // The flag is set as it is read, so the startup pools are made once, whichever caller comes
  // first.
  if (std::exchange(Instance().m_StartupPoolsCreated, true)) return;
  for (const auto& [size, prefab] : Instance().startupPools) CreatePool(prefab, size);
}

ObjectPool::Stock* ObjectPool::StockOf(const std::string& templateName) {
  const auto found = Instance().m_Stocks.find(templateName);
  if (found == Instance().m_Stocks.end()) return nullptr;
  // References to nodes that are gone are dropped on each lookup, so callers can use the entries
  // without a null check.
  std::erase(found->second.parked, nullptr);
  std::erase(found->second.spawned, nullptr);
  return &found->second;
}

void ObjectPool::CreatePool(const Template& prefab, int initialSize) {
  // A name that already has a stock is left alone, even if a larger size is asked for.
  if (!prefab || StockOf(prefab.name)) return;
  // This creates the stock, so a size of 0 still registers the template, and its spawned nodes are
  // tracked from then on.
  auto& parked = Instance().m_Stocks[prefab.name].parked;
  while (std::ssize(parked) < initialSize) {
    parked.emplace_back(&Instance().GetNode().Instantiate(prefab.name, [&](Node& node) {
      prefab.build(node);
      node.SetActive(false);
    }));
  }
}

Node& ObjectPool::Spawn(const Template& prefab, Node* parent, Vec3 position, Quat rotation) {
  Node& home = parent ? *parent : Scenes::Active();
  Stock* stock = StockOf(prefab.name);
  const bool isReused = stock && !stock->parked.empty();
  // Takes the node that has been parked longest, as Recycle adds at the back. With none parked, a
  // new one is built, so the initial size is no upper limit.
  Node& instance = isReused ? *stock->parked.front() : prefab.Instantiate(home);
  if (isReused) stock->parked.erase(stock->parked.begin());
  // Without a stock the node is not recorded, and a later Recycle without a template destroys it.
  if (stock) stock->spawned.emplace_back(&instance);
  instance.SetParent(home);
  instance.position = position;
  instance.rotation = rotation;
  // Shown last, when parent, position and rotation are already set.
  if (isReused) instance.SetActive(true);
  return instance;
}

void ObjectPool::Recycle(Node& instance) {
  // The spawned lists tell which template the node came from. The name alone is enough to go on
  // with, since its stock exists. A node in no list is destroyed.
  for (const auto& [name, stock] : Instance().m_Stocks)
    if (std::ranges::count(stock.spawned, &instance, &Ref<Node>::Get) > 0) return Recycle(instance, {name});
  instance.Destroy();
}

void ObjectPool::Recycle(Node& instance, const Template& prefab) {
  // Lets a node be parked under a template that had no stock so far. If there is still none, the
  // template was refused, and the node is destroyed.
  CreatePool(prefab);
  Stock* stock = StockOf(prefab.name);
  if (!stock) return instance.Destroy();
  // Searches every stock, as the node may have been spawned from another template than the one it
  // is parked under.
  for (auto& [name, other] : Instance().m_Stocks) std::erase(other.spawned, &instance);
  // Parked twice, it would be handed out twice.
  if (std::ranges::count(stock->parked, &instance, &Ref<Node>::Get) == 0) stock->parked.emplace_back(&instance);
  instance.SetActive(false);
  instance.SetParent(Instance());
}

void ObjectPool::RecycleAll(const Template& prefab) {
  // Recycle erases from the stock's spawned list, so this loop must not run over that list itself.
  for (Node* instance : GetSpawned(prefab)) Recycle(*instance);
}

void ObjectPool::RecycleAll() {
  // Every name here already has its stock, so recycling adds none to the map while it is being
  // walked.
  for (const auto& [name, stock] : Instance().m_Stocks) RecycleAll({name});
}

bool ObjectPool::IsSpawned(const Node& instance) {
  return std::ranges::any_of(Instance().m_Stocks, [&](const auto& entry) {
    return std::ranges::count(entry.second.spawned, &instance, &Ref<Node>::Get) > 0;
  });
}

ObjectPool::Nodes& ObjectPool::GetPooled(const Template& prefab, Nodes& list, bool append) {
  if (!append) list.clear();
  // Copies the entries, so the caller's list does not follow later changes. With `append` the
  // earlier content stays, which allows gathering several templates in one list.
  if (const Stock* stock = StockOf(prefab.name)) list.insert(list.end(), stock->parked.begin(), stock->parked.end());
  return list;
}

ObjectPool::Nodes& ObjectPool::GetSpawned(const Template& prefab, Nodes& list, bool append) {
  if (!append) list.clear();
  if (const Stock* stock = StockOf(prefab.name)) list.insert(list.end(), stock->spawned.begin(), stock->spawned.end());
  return list;
}

int ObjectPool::CountAllPooled() {
  int count = 0;
  for (const auto& [name, stock] : Instance().m_Stocks) count += CountPooled({name});
  return count;
}

void ObjectPool::DestroyPooled(const Template& prefab) {
  // The parked list is not touched here; StockOf drops the entries once their references are null.
  for (Node* instance : GetPooled(prefab)) instance->Destroy();
}

void ObjectPool::DestroyAll(const Template& prefab) {
  // Has to come first: it parks the spawned nodes, so that DestroyPooled reaches them too.
  RecycleAll(prefab);
  DestroyPooled(prefab);
}

void PrefabHelper::SetUpPrefab(const Template& prefab, int count) {
  if (prefab)
    ObjectPool::CreatePool(prefab, count);
  else
    Log::Info("prefab is null");
}

Node& PrefabHelper::CloneTransform(const Template& prefab, const Node& model) {
  // Uses the world pose, because without a parent the clone goes under the active scene and not
  // beside its model.
  return ObjectPool::Spawn(prefab, nullptr, model.WorldPosition(), model.WorldRotation());
}

Node& PrefabHelper::CloneRectTransform(const Template& prefab, const Node& model) {
  // The clone shares the model's parent, so the local position and rotation can be taken as they
  // are.
  Node& clone = ObjectPool::Spawn(prefab, model.Parent(), model.position, model.rotation);
  // Spawn sets neither scale nor size, and a reused node still has those of its last use.
  clone.scale = model.scale;
  clone.sizeDelta = model.sizeDelta;
  return clone;
}

Node& PrefabHelper::CloneRenderer(const Template& prefab, const Node& model) {
  Node& clone = Clone(prefab);
  Ref(clone.Get<Image>())->sprite = Ref(model.Get<Image>())->sprite;
  return clone;
}

}  // namespace Vorn
