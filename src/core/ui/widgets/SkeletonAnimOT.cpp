/*
 * Plays animations on a rig and passes its signals to callbacks looked up by animation name. Awake
 * connects the handlers through AddEvents, or a routine does so at the end of the frame if the rig
 * has no data yet. The callbacks are looked up when a signal arrives, so they can change without
 * connecting again.
 */
#include "core/ui/widgets/SkeletonAnimOT.h"

#include "engine/routine/Waits.h"

namespace Vorn {
namespace {
/// Takes a copy, since a callback may replace itself.
void Run(Action callback) {
  if (callback) callback();
}
}  // namespace

Rig* SkeletonAnimOT::ThisSkeletonControl() {
  // Looked up on first use and then kept; a miss is not remembered, so a rig added later is still
  // found.
  if (!m_Ske) m_Ske = GetNode().GetInChildren<Rig>(Search::IncludeInactive);
  return m_Ske;
}

void SkeletonAnimOT::AddEvents() {
  if (!TryAddEvents()) StartRoutine(wait());
}

bool SkeletonAnimOT::TryAddEvents() {
  Rig* rig = ThisSkeletonControl();
  // Having no rig counts as done, so no retry is started. The flag keeps the handlers from being
  // connected twice, which would run each callback twice.
  if (!rig || m_AddEvent) return true;
  if (!rig->HasData()) return false;
  // A name without a callback gets an empty entry here, which Run passes over.
  rig->onStart.Connect(*this, [this](const std::string& name) { Run(m_CallBackStartDic[name]); });
  rig->onComplete.Connect(*this, [this](const std::string& name) { Run(m_CallBackEndDic[name]); });
  rig->onEvent.Connect(*this, [this](const std::string& name) {
    if (onEventAction) onEventAction(name);
  });
  return m_AddEvent = true;
}

Routine SkeletonAnimOT::wait() {
  co_await EndOfFrame();
  if (!TryAddEvents()) Log::Warning("add fail!!");
}

void SkeletonAnimOT::SetAnimation(const std::string& animationName, bool loop, Action completeAnimation,
                                  Action startAnimation) {
  Rig* rig = ThisSkeletonControl();
  if (!rig || !rig->HasData()) return Log::Info("null skeleton");
  // Stored before Play, so that a start signalled at once already finds its callback.
  AddCallBack(animationName, std::move(completeAnimation));
  AddStartCallBack(animationName, std::move(startAnimation));
  rig->Play(animationName, loop);
}

void SkeletonAnimOT::SetAnimation(const std::string& skinName, const std::string& animationName, bool loop,
                                  Action completeAnimation, Action startAnimation, bool /*removeCallBack*/) {
  SetSkin(skinName);
  SetAnimation(animationName, loop, std::move(completeAnimation), std::move(startAnimation));
}

void SkeletonAnimOT::SetSkin(const std::string& skinName) {
  if (Rig* rig = ThisSkeletonControl()) rig->SetSkin(skinName);
}

void SkeletonAnimOT::SetSkeletonDataAsset(RigData asset) {
  Rig* rig = ThisSkeletonControl();
  if (!rig) return;
  rig->SetData(std::move(asset));
  // The old connections and the flag must go together: with the flag still set, TryAddEvents would
  // return early and leave the rig without handlers.
  for (Signal<const std::string&>* signal : {&rig->onStart, &rig->onComplete, &rig->onEvent}) signal->Disconnect(*this);
  m_AddEvent = false;
  AddEvents();
}

void SkeletonAnimOT::ResetAnim() {
  if (Rig* rig = ThisSkeletonControl()) rig->Clear();
}

}  // namespace Vorn
