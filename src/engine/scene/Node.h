#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Vorn {

enum class Search { ActiveOnly, IncludeInactive };
enum class Keep { WorldPlacement, LocalPlacement };

/// One object of a scene. It owns its components and its children.
class Node final : public Object, public Transform {
 public:
  explicit Node(std::string nodeName) : name(std::move(nodeName)) {}

  std::string name;

  Node& AddChild(std::string childName, const Placement& placement = {});
  /// Adds a child that `build` fills in whole before any of it wakes.
  Node& Instantiate(std::string childName, const std::function<void(Node&)>& build);
  /// Adds a child named after the view T, on which `T::Build(args...)` runs before anything wakes.
  template <class T, class... Args>
  T& Instantiate(Args&&... args) {
    T* view = nullptr;
    Instantiate(std::string(TypeName<T>()), [&](Node& node) {
      view = &node.Add<T>();
      view->Build(std::forward<Args>(args)...);
    });
    return *view;
  }
  /// On an active node the component wakes at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), Component::PassesOf<T>());
    return added;
  }

  /// Ends the subtree now: it leaves its parent, its references read as null and what it owns stops.
  /// The memory lasts to the end of the frame, so the caller may be part of it.
  void Destroy();
  void DestroyChildren();
  /// For the engine.
  static void FreeDestroyed();

  bool IsActiveSelf() const { return m_IsActiveSelf; }
  bool IsActiveInHierarchy() const { return m_IsActiveInHierarchy; }
  void SetActive(bool isActive);

  Node* Parent() const { return static_cast<Node*>(m_ParentTransform); }
  void SetParent(Node& parent, Keep keep = Keep::WorldPlacement);
  bool IsWithin(const Node& ancestor) const { return this == &ancestor || (Parent() && Parent()->IsWithin(ancestor)); }
  int ChildCount() const { return static_cast<int>(m_Children.size()); }
  Node& Child(int index) const { return *m_Children.at(index); }
  /// A copy, so the tree may change while it is walked.
  std::vector<Node*> Children() const;
  /// The first descendant of that name, depth first.
  Node* Find(std::string_view descendantName) const;
  int SiblingIndex() const;
  /// Later siblings are drawn on top.
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }
  template <class T>
  T* Get() const {
    for (const auto& component : m_Components)
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* existing = Get<T>();
    return existing ? *existing : Add<T>();
  }
  /// On this node or the nearest ancestor.
  template <class T>
  T* GetInParents() const {
    T* own = Get<T>();
    return own || !Parent() ? own : Parent()->GetInParents<T>();
  }
  /// On this node and its descendants, in hierarchy order.
  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
    std::vector<T*> found;
    ForEachComponent(search, [&](Component& component) {
      if (auto* match = dynamic_cast<T*>(&component)) found.push_back(match);
    });
    return found;
  }
  template <class T>
  T* GetInChildren(Search search = Search::ActiveOnly) const {
    const auto found = GetAllInChildren<T>(search);
    return found.empty() ? nullptr : found.front();
  }

 private:
  friend class Scenes;

  void Attach(std::unique_ptr<Component> component, Component::Passes passes);
  std::unique_ptr<Node> Detach();
  void ForEachComponent(Search search, const std::function<void(Component&)>& visit) const;
  void FollowActivity();
  void MarkActivity(std::vector<Component*>& affected);
  void ExpireSubtree();

  std::vector<std::unique_ptr<Component>> m_Components;
  std::vector<std::unique_ptr<Node>> m_Children;
  bool m_IsActiveSelf = true, m_IsActiveInHierarchy = false;
  bool m_IsRoot = false, m_IsBeingBuilt = false, m_IsBeingDestroyed = false;
};

}  // namespace Vorn
