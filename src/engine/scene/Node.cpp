/*
 * Keeps the tree of nodes and tells components when their activity changes. A parent owns its
 * children, and a node that moves or ends passes through Detach, which hands that ownership to the
 * caller. Changes of activity go through FollowActivity, which first updates the flags of the
 * subtree and then calls the components. A destroyed node leaves the tree at once but stays in
 * memory until FreeDestroyed.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/base/RunStatic.h"
#include "engine/log/Log.h"

namespace Vorn {
namespace {
struct Graveyard {
  std::vector<std::unique_ptr<Node>> nodes;
};
}  // namespace

Node& Node::AddChild(std::string childName, const Placement& placement) {
  Node& child = *m_Children.emplace_back(std::make_unique<Node>(std::move(childName)));
  Picture::Changed();
  child.m_ParentTransform = this;
  child.m_IsActiveInHierarchy = m_IsActiveInHierarchy;
  child.Place(placement);
  return child;
}

Node& Node::Instantiate(std::string childName, const std::function<void(Node&)>& build) {
  Node& child = AddChild(std::move(childName));
  child.m_IsBeingBuilt = true;
  // AddChild copied the parent's activity. Clearing it keeps what `build` adds asleep, until
  // FollowActivity below finds the flag changed and wakes the whole subtree.
  child.m_IsActiveInHierarchy = false;
  try {
    build(child);
  } catch (...) {
    child.Destroy();
    throw;
  }
  child.m_IsBeingBuilt = false;
  child.FollowActivity();
  return child;
}

void Node::Attach(std::unique_ptr<Component> component, Component::Passes passes) {
  Component& added = *m_Components.emplace_back(std::move(component));
  Picture::Changed();
  added.m_Node = this;
  added.m_Passes = passes;
  added.FollowActivity();
}

// Needs a parent. The caller must hold on to the result, or this node is freed.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = Parent()->m_Children;
  const auto place = siblings.begin() + SiblingIndex();
  auto self = std::move(*place);
  siblings.erase(place);
  m_ParentTransform = nullptr;
  Picture::Changed();
  return self;
}

void Node::Destroy() {
  if (!IsAlive() || std::exchange(m_IsBeingDestroyed, true)) return;
  // The order matters: OnDisable runs here, then OnDestroy while references still work, and only
  // then do they expire.
  FollowActivity();
  for (Component* component : GetAllInChildren<Component>(Search::IncludeInactive))
    if (std::exchange(component->m_IsAwake, false)) LogExceptions([&] { component->OnDestroy(); });
  ExpireSubtree();
  RunStatic<Graveyard>().nodes.push_back(Detach());
}

void Node::ExpireSubtree() {
  for (const auto& component : m_Components) component->Expire();
  for (const auto& child : m_Children) child->ExpireSubtree();
  Expire();
}

void Node::DestroyChildren() {
  // Destroy erases the child from m_Children, so the loop walks a copy.
  for (Node* child : Children()) child->Destroy();
}

// The list is emptied before the nodes are freed, so a destructor that destroys another node adds
// to a fresh list.
void Node::FreeDestroyed() { std::exchange(RunStatic<Graveyard>().nodes, {}); }

void Node::SetActive(bool isActive) {
  if (std::exchange(m_IsActiveSelf, isActive) != isActive) FollowActivity();
}

void Node::FollowActivity() {
  // All flags change before any callback, so that each callback sees the finished state.
  std::vector<Component*> affected;
  MarkActivity(affected);
  for (Component* component : affected) component->FollowActivity();
}

void Node::MarkActivity(std::vector<Component*>& affected) {
  const bool isActive = m_IsActiveSelf && !m_IsBeingBuilt && !m_IsBeingDestroyed &&
                        (Parent() ? Parent()->m_IsActiveInHierarchy : m_IsRoot);
  // A child's activity depends on its parent's flag, so an unchanged flag ends the descent. If a
  // parent wakes over a child that is itself switched off, that child stays false and its subtree
  // is not visited.
  if (std::exchange(m_IsActiveInHierarchy, isActive) == isActive) return;
  Picture::Changed();
  for (const auto& component : m_Components) affected.push_back(component.get());
  for (const auto& child : m_Children) child->MarkActivity(affected);
}

void Node::SetParent(Node& parent, Keep keep) {
  if (!IsAlive() || Parent() == &parent) return;
  if (parent.IsWithin(*this)) throw std::logic_error("\"" + name + "\" cannot become its own descendant");
  if (!parent.IsAlive()) return Destroy();

  // Read before Detach clears the parent link, as the world placement depends on it.
  const Vec3 worldPosition = WorldPosition(), worldScale = WorldScale();
  const Quat worldRotation = WorldRotation();
  parent.m_Children.push_back(Detach());
  m_ParentTransform = &parent;
  if (keep == Keep::WorldPlacement) {
    SetWorldPosition(worldPosition);
    SetWorldRotation(worldRotation);
    const Vec3 inherited = parent.WorldScale();
    // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. When an inherited axis is
    // zero there is no such quotient, and the local scale stays.
    if (inherited.x * inherited.y * inherited.z != 0) scale = worldScale / inherited;
  }
  FollowActivity();
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(m_Children.size());
  for (const auto& child : m_Children) children.push_back(child.get());
  return children;
}

Node* Node::Find(std::string_view descendantName) const {
  for (const auto& child : m_Children) {
    if (child->name == descendantName) return child.get();
    if (Node* found = child->Find(descendantName)) return found;
  }
  return nullptr;
}

int Node::SiblingIndex() const {
  if (!Parent()) return 0;
  const auto& siblings = Parent()->m_Children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  Node* parent = Parent();
  if (!parent) return;
  auto self = Detach();
  // The index counts without this node: moving A to 2 in A, B, C leaves B, C and gives B, C, A.
  // SetAsLastSibling passes 3 there, which is clamped to 2.
  parent->m_Children.insert(parent->m_Children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
  m_ParentTransform = parent;
}

void Node::SetAsLastSibling() {
  if (Parent()) SetSiblingIndex(Parent()->ChildCount());
}

// The start node's own components are visited even if it is inactive; ActiveOnly tests just the
// own switch of the nodes below it.
void Node::ForEachComponent(Search search, const std::function<void(Component&)>& visit) const {
  for (const auto& component : m_Components) visit(*component);
  for (const auto& child : m_Children)
    if (child->m_IsActiveSelf || search == Search::IncludeInactive) child->ForEachComponent(search, visit);
}

}  // namespace Vorn
