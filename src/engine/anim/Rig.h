#pragma once
#include <optional>

#include "engine/anim/RigData.h"
#include "engine/base/Signal.h"

namespace Vorn {

/// Where a bone stands and how opaque it is.
struct RigPose {
  Vec3 position, scale;
  Quat rotation;
  float alpha = 1;
};

/// Skeletal animation: plays one clip at a time on the nodes under it, in an interface or in the 3D scene.
class Rig : public Component {
 public:
  /// Replaces the node's children with the new rig's bones.
  void SetData(RigData data);
  bool HasData() const { return m_Data.build != nullptr; }
  bool HasClip(const std::string& clip) const { return m_Data.clips.contains(clip); }

  /// From the setup pose. A clip that does not loop holds its last pose; one that does completes on every lap.
  void Play(const std::string& clip, bool loop = false, Action onClipComplete = {});
  /// Stops, back in the setup pose.
  void Clear();
  void SetSkin(const std::string& skin);
  /// Empty when none was started.
  const std::string& CurrentClip() const { return m_ClipName; }

  float timeScale = 1;
  /// Each is given the name of the clip, or of the event in it.
  Signal<const std::string&> onStart, onComplete, onEvent;

  void Update() override;

 private:
  struct Bone {
    Ref<Node> node;
    RigPose setup, pose;
  };
  static void Place(const Bone& bone, const RigPose& pose);
  void Pose();

  RigData m_Data;
  std::map<std::string, Bone> m_Bones;
  const RigClip* m_Clip = nullptr;
  std::string m_ClipName;
  Action m_OnClipComplete;
  float m_Time = 0;
  int m_PlayCount = 0;
  bool m_Loops = false, m_IsPlaying = false;
};

inline Rig& AddRig(Node& parent, std::string name, const Placement& placement, RigData data) {
  Rig& rig = parent.AddChild(std::move(name), placement).Add<Rig>();
  rig.SetData(std::move(data));
  return rig;
}

}  // namespace Vorn
