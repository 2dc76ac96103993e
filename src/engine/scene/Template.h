#pragma once
#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace Vorn {

/// A named recipe for a node tree. Its name is its identity.
struct Template {
  std::string name;
  std::function<void(Node&)> build;

  /// The template of a view that has a `Build()`.
  template <class T>
  static Template Of() {
    return {std::string(TypeName<T>()), [](Node& node) { node.Add<T>().Build(); }};
  }

  explicit operator bool() const { return build != nullptr; }
  Node& Instantiate(Node& parent) const { return parent.Instantiate(name, build); }
};

/// The templates that can be asked for by name; a scene is one of them.
namespace Templates {
void Register(Template recipe);
/// Throws when there is none of that name.
const Template& Get(const std::string& name);
}  // namespace Templates

}  // namespace Vorn
