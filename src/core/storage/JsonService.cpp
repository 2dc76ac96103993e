/*
 * Parses with exceptions off, so malformed text and JSON that is not an object both end as null.
 */
#include "core/storage/JsonService.h"

#include <nlohmann/json.hpp>

namespace Vorn {

nlohmann::json JsonDotNetModule::ToJObject(std::string_view json) {
  auto tree = nlohmann::json::parse(json, nullptr, false);
  if (!tree.is_object()) return nullptr;
  return tree;
}

}  // namespace Vorn
