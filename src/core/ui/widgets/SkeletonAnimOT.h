#pragma once
#include "engine/anim/Rig.h"

namespace Vorn {

/// Plays the rig on its node, or the first one under it, with callbacks that are kept by animation name.
class SkeletonAnimOT : public Component {
 public:
  std::function<void(const std::string&)> onEventAction;

  /// Null when there is no rig.
  Rig* ThisSkeletonControl();

  /// The callbacks replace those kept for that name, and run each time it starts or completes.
  void SetAnimation(const std::string& animationName, bool loop, Action completeAnimation = {},
                    Action startAnimation = {});
  void SetAnimation(const std::string& skinName, const std::string& animationName, bool loop,
                    Action completeAnimation = {}, Action startAnimation = {});
  void AddCallBack(const std::string& anim, Action callback) { m_CallBackEndDic[anim] = std::move(callback); }
  void AddStartCallBack(const std::string& anim, Action callback) { m_CallBackStartDic[anim] = std::move(callback); }
  void SetSkin(const std::string& skinName);
  void ChangeSkin(const std::string& skinName) { SetSkin(skinName); }
  void SetSkeletonDataAsset(RigData asset);
  void ResetAnim();

  void Awake() override { ThisSkeletonControl(); }

 private:
  using Callbacks = std::map<std::string, Action>;

  Callbacks m_CallBackEndDic, m_CallBackStartDic;
  Ref<Rig> m_Ske;
};

}  // namespace Vorn
