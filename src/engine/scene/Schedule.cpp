/*
 * Calls Start once per component and the per-frame callbacks after that. FollowActivity queues a
 * component through AwaitStart; RunStarts then enters it in the lists of the passes it overrides,
 * and Run walks the list of one pass. Entries are references that turn null when a component is
 * destroyed, so nothing has to be taken out by hand.
 */
#include "engine/scene/Schedule.h"

#include "engine/base/RunStatic.h"
#include "engine/log/Log.h"
#include "engine/scene/Scenes.h"

namespace Vorn {
namespace {
using Components = std::vector<Ref<Component>>;
struct Lists {
  Components starts, fixedUpdates, updates, lateUpdates;
};

void RunEach(Components& list, void (Component::*call)()) {
  std::erase(list, nullptr);
  // Checked again at each step, since an earlier call may have destroyed or disabled a later
  // component.
  for (Component* component : list)
    if (component && component->IsActiveAndEnabled()) LogExceptions([&] { (component->*call)(); });
}
}  // namespace

void Schedule::AwaitStart(Component& component) { RunStatic<Lists>().starts.emplace_back(&component); }

void Schedule::RunStarts() {
  auto& lists = RunStatic<Lists>();
  // A Start may enable further components; they are queued anew and started in this same call.
  while (!lists.starts.empty()) {
    for (Component* component : std::exchange(lists.starts, {})) {
      // A component switched off before its turn is dropped unstarted, and FollowActivity queues
      // it again when it next runs. One queued twice is started once.
      if (!component || !component->m_IsRunning || std::exchange(component->m_IsStarted, true)) continue;
      if (component->m_Passes.fixedUpdate) lists.fixedUpdates.emplace_back(component);
      if (component->m_Passes.update) lists.updates.emplace_back(component);
      if (component->m_Passes.lateUpdate) lists.lateUpdates.emplace_back(component);
      LogExceptions([&] { component->Start(); });
    }
  }
}

void Schedule::Run(Pass pass) {
  auto& lists = RunStatic<Lists>();
  switch (pass) {
    case Pass::FixedUpdate:
      return RunEach(lists.fixedUpdates, &Component::FixedUpdate);
    case Pass::Update:
      return RunEach(lists.updates, &Component::Update);
    case Pass::LateUpdate:
      return RunEach(lists.lateUpdates, &Component::LateUpdate);
  }
}

void Schedule::Broadcast(const std::function<void(Component&)>& call) {
  for (Component* component : Scenes::FindAll<Component>())
    if (component->IsActiveAndEnabled()) LogExceptions([&] { call(*component); });
}

}  // namespace Vorn
