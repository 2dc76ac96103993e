/*
 * Holds the loaded scenes as children of one root node, which is made on first use. Load and
 * Unload only queue their work and return an operation to watch; FinishPendingWork then runs the
 * queue. The active and persistent scenes are kept as references, so once such a scene is
 * destroyed, Active falls back to Persistent, and Persistent makes a new one.
 */
#include "engine/scene/Scenes.h"

#include <ranges>

#include "engine/Engine.h"
#include "engine/base/RunStatic.h"
#include "engine/scene/Template.h"

namespace Vorn {
namespace {
struct State {
  std::unique_ptr<Node> root;
  Ref<Node> persistent, active;
  std::vector<Action> pending;
};

std::shared_ptr<const SceneOperation> BeforeNextFrame(Action work) {
  auto operation = std::make_shared<SceneOperation>(SceneOperation{.progress = 0.9f});
  // The closure shares the operation with the caller. If the work throws, it stays at 0.9 and not
  // done.
  RunStatic<State>().pending.emplace_back([operation, work = std::move(work)] {
    work();
    *operation = {.progress = 1, .isDone = true};
  });
  return operation;
}

void UnloadAllBut(const Node* kept) {
  for (Node* scene : Scenes::Root().Children() | std::views::reverse)
    if (scene != kept) scene->Destroy();
}
}  // namespace

Node& Scenes::Root() {
  auto& root = RunStatic<State>().root;
  if (!root) {
    root = std::make_unique<Node>("Scenes");
    // With no parent to take activity from, the root is switched on by hand; without this no scene
    // would wake.
    root->m_IsRoot = root->m_IsActiveInHierarchy = true;
  }
  return *root;
}

Node& Scenes::Persistent() {
  auto& persistent = RunStatic<State>().persistent;
  if (!persistent) persistent = &Root().AddChild("Persistent");
  return *persistent;
}

Node& Scenes::Active() {
  Node* active = RunStatic<State>().active;
  return active ? *active : Persistent();
}

void Scenes::SetActive(Node& scene) { RunStatic<State>().active = &scene; }

Node* Scenes::Find(std::string_view name) {
  for (Node* scene : Root().Children())
    if (scene->name == name) return scene;
  return nullptr;
}

std::shared_ptr<const SceneOperation> Scenes::Load(std::string name, LoadMode mode) {
  return BeforeNextFrame([name = std::move(name), mode] {
    const Template& recipe = Templates::Get(name);
    if (mode == LoadMode::Single) UnloadAllBut(&Persistent());
    Root().Instantiate(name, [&](Node& scene) {
      // Set before the recipe runs, so that Active() already gives the new scene while it is being
      // built.
      if (mode == LoadMode::Single) SetActive(scene);
      recipe.build(scene);
    });
  });
}

std::shared_ptr<const SceneOperation> Scenes::Unload(std::string name) {
  return BeforeNextFrame([name = std::move(name)] {
    if (Node* scene = Find(name)) scene->Destroy();
  });
}

void Scenes::FinishPendingWork() {
  try {
    // Work queued by this work lands in a new list and waits for the next call.
    for (const Action& work : std::exchange(RunStatic<State>().pending, {})) work();
  } catch (const std::exception& error) {
    // There is no game without its scene.
    Engine::Current().Fail(error.what());
  }
}

void Scenes::UnloadAll() {
  // The persistent scene goes last, so the others can still reach it from OnDestroy.
  UnloadAllBut(&Persistent());
  UnloadAllBut(nullptr);
}

}  // namespace Vorn
