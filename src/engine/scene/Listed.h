#pragma once
#include <vector>

#include "engine/base/RunStatic.h"
#include "engine/scene/Node.h"

namespace Vorn {

/// A base for components of which the engine needs a list: T::All() gives those that are active and enabled.
template <class T>
class Listed : public Component {
 public:
  static const std::vector<T*>& All() { return RunStatic<List>().members; }
  void OnEnable() override { RunStatic<List>().members.push_back(static_cast<T*>(this)); }
  void OnDisable() override { std::erase(RunStatic<List>().members, static_cast<T*>(this)); }

 private:
  struct List {
    std::vector<T*> members;
  };
};

}  // namespace Vorn
