/*
 * Shows a notice that fades in, rises and hides itself, and lets a group hide its toasts together.
 * The hiding in LocateGroup also collects the toast list if that is its first use; this has to
 * happen while the toasts are still active, because later calls reuse the list.
 */
#include "core/ui/Toast.h"

#include "core/base/Pool.h"
#include "engine/tween/Fades.h"
#include "engine/tween/Motion.h"
#include "kit/Surfaces.h"
#include "kit/Text.h"

namespace Vorn {
namespace {
constexpr float Rise = 192;
}

void ToastNotify::Build() {
  GetNode().Place(At({}, {800, 130}));
  GetNode().Add<Image>(kit::Pill(kit::Navy, White, 6));
  m_Text = &kit::AddText(*this, "Text", Stretch(50, 10, 50, 10), "", TextStyle{50}.Wrapped());
}

ToastNotify& ToastNotify::SetContent(std::string content) {
  m_Text->text = std::move(content);
  return *this;
}

void ToastNotify::Show() {
  // A call during a showing leaves the motion alone, though SetContent may already have changed
  // the text.
  if (IsShowing()) return;
  BaseToast::Show();
  Node& node = GetNode();
  auto& group = node.GetOrAdd<CanvasGroup>();
  // The previous run left the node raised and enlarged.
  node.position = Vec3();
  node.scale = Vec3(1);
  group.alpha = 0;
  // A toast hidden early may have a sequence left whose end would hide this showing.
  Tweens::Kill(*this);
  // The three tweens run together, so the longest, 1.2 seconds, decides when the toast hides.
  Sequence(*this)
      .Append(Tweens::Fade(group, 1, 0.5f).SetEase(Ease::InOutQuad))
      .Join(Tweens::MoveAxis(node, 1, Rise, 0.5f).SetEase(Ease::InOutQuad))
      .Join(Tweens::Scale(node, 1.1f, 1.2f))
      .OnComplete([this] { Hide(); });
}

void ToastGroup::Build() { GetNode().Instantiate<ToastNotify>(); }

void ToastGroup::LocateGroup() {
  Pool::Set(this);
  HideAllToast();
}

const std::vector<Ref<BaseToast>>& ToastGroup::ListToast() {
  return *SingleCreateIfNotExist<std::vector<Ref<BaseToast>>>(
      [&] {
        const auto toasts = GetNode().GetAllInChildren<BaseToast>();
        return std::vector<Ref<BaseToast>>(toasts.begin(), toasts.end());
      },
      "ListToast");
}

void ToastGroup::HideAllToast() {
  for (BaseToast* toast : ListToast())
    if (toast) toast->Hide();
}

}  // namespace Vorn
