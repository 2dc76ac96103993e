/*
 * Keeps one map of recipes by name, for registering and lookup.
 */
#include "engine/scene/Template.h"

#include <map>

#include "engine/base/RunStatic.h"

namespace Vorn::Templates {
namespace {
struct Registry {
  std::map<std::string, Template> byName;
};
}  // namespace

void Register(Template recipe) {
  // The key is read before the recipe is moved from; a name registered twice keeps the later one.
  Template& entry = RunStatic<Registry>().byName[recipe.name];
  entry = std::move(recipe);
}

const Template& Get(const std::string& name) {
  const auto& byName = RunStatic<Registry>().byName;
  const auto found = byName.find(name);
  if (found == byName.end()) throw std::out_of_range("No template is named \"" + name + "\"");
  return found->second;
}

}  // namespace Vorn::Templates
