/*
 * Switches a node on or off, by way of a fade or slide if the node carries such an effect for that
 * direction. DoShowHide first stops and resets the node's effects for both directions, then runs
 * the chosen one, whose completion sets the node's final state and calls back.
 */
#include "core/ui/EffectUI.h"

#include <fmt/format.h>

#include "engine/base/EnumName.h"
#include "engine/tween/Fades.h"
#include "engine/tween/Motion.h"

namespace Vorn {

std::string EffectUI::EffectID() const {
  return fmt::format("EffectUI_{}{}", EnumName(action), GetNode().InstanceId());
}

void EffectUI::DoShowHide(Node& node, bool isShow, const Done& onDone) {
  EffectUI* chosen = nullptr;
  for (const auto& component : node.Components()) {
    auto* effect = dynamic_cast<EffectUI*>(component.get());
    if (!effect) continue;
    Tweens::Kill(effect->EffectID());
    effect->Rest();
    // If several effects fit the direction, the last one wins.
    if ((effect->action == ActionType::SHOW) == isShow) chosen = effect;
  }
  if (!chosen) {
    node.SetActive(isShow);
    if (onDone) onDone(isShow);
    return;
  }
  chosen->onDone = onDone;
  const auto finish = [&node, isShow, chosen = Ref(chosen)] {
    node.SetActive(isShow);
    // A copy, since the callback may start the next effect.
    if (chosen && chosen->onDone) Done{chosen->onDone}(isShow);
  };
  if (chosen->effect == EffectType::INSTANTLY) return finish();
  // A show effect needs the node active from its start; a hide leaves it active until finish runs.
  node.SetActive(true);
  chosen->Animate(isShow).SetEase(chosen->ease).SetId(chosen->EffectID()).OnComplete(finish);
}

/// Undoes what an earlier run of this effect left behind, which another kind of effect would not.
void EffectUI::Rest() const {
  if (auto* group = GetNode().Get<CanvasGroup>(); group && effect == EffectType::GROUP_CANVAS_FADE) group->alpha = 1;
  if (effect == EffectType::SLIDE_RIGHT_LEFT) GetNode().position.Edit()->x = 0;
}

Tween EffectUI::Animate(bool isShow) const {
  Node& node = GetNode();
  if (effect == EffectType::GROUP_CANVAS_FADE) {
    auto& group = node.GetOrAdd<CanvasGroup>();
    group.alpha = isShow ? 0 : 1;
    // The target is the opposite of the start: 0 goes to 1, and 1 goes to 0.
    return Tweens::Fade(group, 1 - group.alpha, time);
  }
  const Vec2 size = node.Size();
  node.Place(At({isShow ? size.x : 0, node.position.y}, size));
  // Both directions move left: with a width of 1080, a show runs from 1080 to 0 and a hide from 0
  // to -1080.
  return Tweens::MoveAxis(node, 0, isShow ? 0 : -size.x, time);
}

}  // namespace Vorn
