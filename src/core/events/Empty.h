/*
 * Minimal working skeletons: a controller that answers one event, a group that puts itself in the
 * pool, and two structs with one archived field each.
 */
#pragma once
#include "core/base/Pool.h"
#include "core/config/BaseConfig.h"
#include "core/events/Controller.h"

// Patterns to copy for a new controller, group, configuration or record.
namespace Vorn {

class EmptyController : public Controller<EmptyController> {
 public:
  void OnEventRaise(std::string_view gameEvent, const EventParam&) override {
    if (gameEvent == EventList::NONE) Log::Info("event none");
  }
};

class EmptyGroup : public GameBehaviour, public IGroup {
 public:
  Ref<Node> emptyObject, emptyTransform;
  // The type is deduced from this, so the pool files the group under EmptyGroup, and does not own
  // it.
  void LocateGroup() override { Pool::Set(this); }
};

struct EmptyConfig : BaseConfig {
  int configData = 0;
  void Fields(Archive& a) { a("configData", configData); }
};

struct Empty {
  int emptyData = 0;
  void Fields(Archive& a) { a("emptyData", emptyData); }
};

}  // namespace Vorn
