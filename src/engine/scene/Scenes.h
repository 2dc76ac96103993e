#pragma once
#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace Vorn {

enum class LoadMode { Single, Additive };

struct SceneOperation {
  float progress = 0;  ///< up to 0.9 while it is under way
  bool isDone = false;
};

/// The loaded scenes. A scene is a node built from the template of its name; loads happen between frames.
class Scenes {
 public:
  /// A single load replaces every scene and becomes the active one.
  static std::shared_ptr<const SceneOperation> Load(std::string name, LoadMode mode);
  static std::shared_ptr<const SceneOperation> Unload(std::string name);

  static Node* Find(std::string_view name);
  /// The persistent scene while no other is active.
  static Node& Active();
  static void SetActive(Node& scene);
  /// The scene that no load replaces.
  static Node& Persistent();
  static void KeepAcrossLoads(Node& node) { node.SetParent(Persistent()); }

  /// The parent of every scene.
  static Node& Root();
  template <class T>
  static std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
    return Root().GetAllInChildren<T>(search);
  }
  template <class T>
  static T* FindFirst(Search search = Search::ActiveOnly) {
    return Root().GetInChildren<T>(search);
  }

  // For the engine.
  static void FinishPendingWork();
  static void UnloadAll();
};

}  // namespace Vorn
