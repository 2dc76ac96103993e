#include "core/ui/widgets/SkeletonAnimOT.h"

namespace Vorn {
namespace {
/// Takes a copy, since a callback may replace itself.
void Run(Action callback) {
  if (callback) callback();
}
}  // namespace

Rig* SkeletonAnimOT::ThisSkeletonControl() {
  if (m_Ske) return m_Ske;
  m_Ske = GetNode().GetInChildren<Rig>(Search::IncludeInactive);
  if (!m_Ske) return nullptr;
  m_Ske->onStart.Connect(*this, [this](const std::string& name) { Run(m_CallBackStartDic[name]); });
  m_Ske->onComplete.Connect(*this, [this](const std::string& name) { Run(m_CallBackEndDic[name]); });
  m_Ske->onEvent.Connect(*this, [this](const std::string& name) {
    if (onEventAction) onEventAction(name);
  });
  return m_Ske;
}

void SkeletonAnimOT::SetAnimation(const std::string& animationName, bool loop, Action completeAnimation,
                                  Action startAnimation) {
  Rig* rig = ThisSkeletonControl();
  if (!rig || !rig->HasData()) return Log::Info("null skeleton");
  AddCallBack(animationName, std::move(completeAnimation));
  AddStartCallBack(animationName, std::move(startAnimation));
  rig->Play(animationName, loop);
}

void SkeletonAnimOT::SetAnimation(const std::string& skinName, const std::string& animationName, bool loop,
                                  Action completeAnimation, Action startAnimation) {
  SetSkin(skinName);
  SetAnimation(animationName, loop, std::move(completeAnimation), std::move(startAnimation));
}

void SkeletonAnimOT::SetSkin(const std::string& skinName) {
  if (Rig* rig = ThisSkeletonControl()) rig->SetSkin(skinName);
}

void SkeletonAnimOT::SetSkeletonDataAsset(RigData asset) {
  if (Rig* rig = ThisSkeletonControl()) rig->SetData(std::move(asset));
}

void SkeletonAnimOT::ResetAnim() {
  if (Rig* rig = ThisSkeletonControl()) rig->Clear();
}

}  // namespace Vorn
