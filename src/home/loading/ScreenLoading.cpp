/*
 * Covers a change of scene with a bar that fills on a timer, not by real progress. ShowLoading
 * shows first and calls back later, while ShowLoadingWaitFrame calls back first and then waits
 * some frames before it fills. Both hide through FillAndHide, and Hide turns input back on. A
 * second, plainer screen blocks input for purchases.
 */
#include "home/loading/ScreenLoading.h"

#include "core/player/GameController.h"
#include "core/ui/UIGroup.h"
#include "engine/tween/Fades.h"
#include "home/loading/LoadingArt.h"
#include "kit/Text.h"

namespace Vorn {
namespace {
constexpr float LingerSeconds = 0.75f;
}

void ScreenLoading::Build() {
  GetNode().Place(Stretch());
  m_Progress = &AddLoadingArt(*this);
  m_Progress->fillAmount = 0.5f;
}

void ScreenLoading::ShowLoading(float timeShow, Action loadingDoneCallback, float startAmount) {
  Show();
  UI().SetActivateEventSystem(false);
  m_Progress->fillAmount = startAmount;
  FillAndHide(timeShow);
  // With a `timeShow` of 0.5, the callback runs at 0.5 s and the screen hides at 1.25 s, so the
  // callback's work has 0.75 s of cover.
  Tweens::DelayedCall(*this, timeShow, std::move(loadingDoneCallback)).SetUnscaled();
}

Routine ScreenLoading::ShowLoadingWaitFrame(int frameWait, float timeShow, Action loadingDoneCallback,
                                            float startAmount) {
  if (loadingDoneCallback) loadingDoneCallback();
  Show();
  m_Progress->fillAmount = startAmount;
  // The captures by reference hold because the routine's frame keeps its parameters alive while it
  // waits here.
  co_await GameController::Loading(frameWait, [&] { FillAndHide(timeShow); });
}

void ScreenLoading::FillAndHide(float timeShow) {
  Tweens::FillAmount(*m_Progress, 1, timeShow + LingerSeconds).OnComplete([this] { Hide(); });
}

void ScreenLoading::Hide() {
  ScreenUI::Hide();
  UI().SetActivateEventSystem(true);
}

void ScreenLoadingIAP::Build() {
  GetNode().Place(Stretch());
  GetNode().SetActive(false);
  kit::AddDimmer(*this);
  btnTemplate = &GetNode().AddChild("btnTemplate", Stretch()).Add<Button>();
  // Not interactable, so a tap on this full-screen button triggers nothing.
  btnTemplate->interactable = false;
  AddImage(*this, "Spinner", At({0, 60}, {180, 180}), Emoji("🍊")).GetNode().Add<AutoRotate>(Vec3(0, 0, -300));
  kit::AddText(*this, "Caption", At({0, -110}, {800, 80}), "Contacting the store...", kit::Outlined(54));
}

}  // namespace Vorn
