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
  const EffectUI* chosen = nullptr;
  for (const auto& component : node.Components()) {
    const auto* effect = dynamic_cast<const EffectUI*>(component.get());
    if (!effect) continue;
    Tweens::Kill(effect->EffectID());
    effect->Rest();
    if ((effect->action == ActionType::SHOW) == isShow) chosen = effect;
  }
  const auto finish = [&node, isShow, onDone] {
    node.SetActive(isShow);
    if (onDone) onDone(isShow);
  };
  if (!chosen || chosen->effect == EffectType::INSTANTLY) return finish();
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
    return Tweens::Fade(group, 1 - group.alpha, time);
  }
  const Vec2 size = node.Size();
  node.Place(At({isShow ? size.x : 0, node.position.y}, size));
  return Tweens::MoveAxis(node, 0, isShow ? 0 : -size.x, time);
}

}  // namespace Vorn
