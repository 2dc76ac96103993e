#pragma once
#include "engine/anim/Rig.h"
#include "engine/routine/Routine.h"

namespace Vorn {

/// Plays the rig on its node, or the first one under it, with callbacks that are kept by animation name.
class SkeletonAnimOT : public Component {
 public:
  std::function<void(const std::string&)> onEventAction;

  /// Null when there is no rig.
  Rig* ThisSkeletonControl();
  Node& ThisRect() { return GetNode(); }

  /// The callbacks replace those kept for that name, and run each time it starts or completes.
  void SetAnimation(const std::string& animationName, bool loop, Action completeAnimation = {},
                    Action startAnimation = {});
  /// `removeCallBack` changes nothing: the callbacks are replaced all the same.
  void SetAnimation(const std::string& skinName, const std::string& animationName, bool loop,
                    Action completeAnimation = {}, Action startAnimation = {}, bool removeCallBack = false);
  void AddCallBack(const std::string& anim, Action callback) { m_CallBackEndDic[anim] = std::move(callback); }
  void AddStartCallBack(const std::string& anim, Action callback) { m_CallBackStartDic[anim] = std::move(callback); }
  void SetSkin(const std::string& skinName);
  void ChangeSkin(const std::string& skinName) { SetSkin(skinName); }
  void SetSkeletonDataAsset(RigData asset);
  void ResetAnim();

  void Awake() override { AddEvents(); }

 private:
  using Callbacks = std::map<std::string, Action>;

  /// A rig with nothing to play yet cannot take the handlers: they are tried again once, at the end of the frame.
  void AddEvents();
  bool TryAddEvents();
  Routine wait();

  Callbacks m_CallBackEndDic, m_CallBackStartDic;
  Ref<Rig> m_Ske;
  bool m_AddEvent = false;
};

}  // namespace Vorn
