/*
 * Records which SDKs have had a once-only event, with one entry for each event name and a list of
 * SDK types inside it. CheckPushedUniqueEvent asks IsPushedEvent before it has AddData called.
 */
#pragma once
#include <algorithm>

#include "engine/json/Archive.h"

namespace Vorn {

enum class AnalyticDataParamType { Adjust = 1, Firebase };

struct AnalyticDataParam {
  std::string eventName;
  std::vector<AnalyticDataParamType> listType;

  void Fields(Archive& a) {
    a("eventName", eventName);
    a("listType", listType);
  }
};

/// Which once-only events each SDK has had.
struct AnalyticSaveData {
  std::vector<AnalyticDataParam> listParam;

  bool IsPushedEvent(const std::string& eventName, AnalyticDataParamType type) const {
    const auto entry = std::ranges::find(listParam, eventName, &AnalyticDataParam::eventName);
    return entry != listParam.end() && std::ranges::count(entry->listType, type) > 0;
  }
  void AddData(const std::string& eventName, AnalyticDataParamType type) {
    // An event already sent to Adjust gets Firebase added to the same entry. The type is appended
    // without a look at the list, so the caller must check first.
    const auto entry = std::ranges::find(listParam, eventName, &AnalyticDataParam::eventName);
    (entry != listParam.end() ? *entry : listParam.emplace_back(eventName)).listType.push_back(type);
  }
  void Fields(Archive& a) { a("listParam", listParam); }
};

}  // namespace Vorn
