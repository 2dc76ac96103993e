/*
 * Builds bones from RigData and poses them from keyed clips. SetData records the setup pose of
 * each bone that a clip moves; Play chooses a clip, Update advances its time, and Pose rebuilds
 * those bones from their setup poses, so errors never pile up over frames. m_Clip points into
 * m_Data, so the two must change together. Clear raises m_PlayCount, and both Play and SetData go
 * through it, which is how Update notices that a handler replaced the clip.
 */
#include "engine/anim/Rig.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace Vorn {
namespace {
// Holds the first value before the first key and the last value after the last. The keys must be
// sorted by time and not empty, which SetData checks only for emptiness. Of two keys at the same
// time the later one wins, giving a jump, and the division never meets a zero span because next
// lies strictly after time.
float Sample(const std::vector<RigKey>& keys, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &RigKey::time);
  if (next == keys.begin()) return next->value;
  const RigKey& previous = next[-1];
  if (next == keys.end()) return previous.value;
  return glm::mix(previous.value, next->value,
                  Evaluate(next->ease, (time - previous.time) / (next->time - previous.time)));
}

// Turns multiply on the right, so they act about the bone's already turned axes, and the order of
// a clip's turn tracks matters.
void Apply(RigPose& pose, Channel channel, float value) {
  switch (channel) {
    case Channel::X:
      pose.position.x += value;
      break;
    case Channel::Y:
      pose.position.y += value;
      break;
    case Channel::Z:
      pose.position.z += value;
      break;
    case Channel::Turn:
      pose.rotation *= Euler(0, 0, value);
      break;
    case Channel::TurnX:
      pose.rotation *= Euler(value, 0, 0);
      break;
    case Channel::TurnY:
      pose.rotation *= Euler(0, value, 0);
      break;
    case Channel::Scale:
      pose.scale *= value;
      break;
    case Channel::ScaleX:
      pose.scale.x *= value;
      break;
    case Channel::ScaleY:
      pose.scale.y *= value;
      break;
    case Channel::Alpha:
      pose.alpha *= value;
      break;
  }
}
}  // namespace

void Rig::SetData(RigData data) {
  // This must precede the new data, since it drops m_Clip, which points into the old.
  Clear();
  m_Bones.clear();
  GetNode().DestroyChildren();
  m_Data = std::move(data);
  if (!HasData()) return;
  m_Data.build(GetNode());
  for (const auto& [name, clip] : m_Data.clips) {
    for (const RigTrack& track : clip.tracks) {
      Node* node = GetNode().Find(track.bone);
      if (!node || track.keys.empty())
        throw std::logic_error("The clip \"" + name + "\" has a bad track for \"" + track.bone + "\"");
      // A bone with several tracks is recorded again with the same values, as nothing has posed it
      // yet.
      m_Bones[track.bone] = {node, {node->position, node->scale, node->rotation}};
    }
  }
  if (!m_Data.defaultSkin.empty()) SetSkin(m_Data.defaultSkin);
}

// A part shared by several skins stays shown if the chosen one lists it; nodes that no skin lists
// are left alone.
void Rig::SetSkin(const std::string& skin) {
  const auto chosen = m_Data.skins.find(skin);
  if (chosen == m_Data.skins.end()) throw std::out_of_range("The rig has no skin \"" + skin + "\"");
  for (const auto& [name, parts] : m_Data.skins)
    for (const std::string& part : parts)
      if (Node* node = GetNode().Find(part)) node->SetActive(std::ranges::count(chosen->second, part) > 0);
}

void Rig::Play(const std::string& clip, bool loop, Action onClipComplete) {
  const auto found = m_Data.clips.find(clip);
  if (found == m_Data.clips.end()) throw std::out_of_range("The rig has no clip \"" + clip + "\"");
  // The caller may pass CurrentClip(), whose string Clear empties, so the lines below use
  // found->first and not clip.
  Clear();
  m_Clip = &found->second;
  m_ClipName = found->first;
  m_Loops = loop;
  m_IsPlaying = true;
  m_OnClipComplete = std::move(onClipComplete);
  Pose();
  onStart.Emit(found->first);
}

void Rig::Clear() {
  for (const auto& [name, bone] : m_Bones) Place(bone, bone.setup);
  m_Clip = nullptr;
  m_ClipName.clear();
  m_Time = 0;
  m_IsPlaying = false;
  ++m_PlayCount;
}

void Rig::Place(const Bone& bone, const RigPose& pose) {
  if (!bone.node) return;
  bone.node->position = pose.position;
  bone.node->rotation = pose.rotation;
  bone.node->scale = pose.scale;
  auto* group = bone.node->Get<CanvasGroup>();
  // A group is added only when a bone first needs an alpha other than 1; after that it is written
  // on every call, so the alpha can return to 1.
  if (group || pose.alpha != 1) (group ? *group : bone.node->Add<CanvasGroup>()).alpha = pose.alpha;
}

void Rig::Pose() {
  // Each bone's pose is worked out whole, so that one that holds still is not changed and changed back.
  for (auto& [name, bone] : m_Bones) bone.pose = bone.setup;
  for (const RigTrack& track : m_Clip->tracks)
    Apply(m_Bones.at(track.bone).pose, track.channel, Sample(track.keys, m_Time));
  for (const auto& [name, bone] : m_Bones) Place(bone, bone.pose);
}

void Rig::Update() {
  if (!m_IsPlaying) return;
  const float from = m_Time, to = from + Time::Delta() * timeScale, length = m_Clip->seconds;
  const bool isAtEnd = to + Time::Tolerance >= length;
  // A lap drops its overshoot: in a 1 s clip, a step from 0.95 to 1.05 restarts at 0, not 0.05.
  m_Time = !isAtEnd ? to : m_Loops ? 0 : length;
  m_IsPlaying = !isAtEnd || m_Loops;
  Pose();

  // A handler may start another clip, swap the data or destroy the rig.
  const auto isSameClip = [this, playCount = m_PlayCount] { return IsAlive() && m_PlayCount == playCount; };
  // The events are copied because a handler may replace the data that holds them. Each frame
  // covers from up to but not including to, and the last frame takes all that remain, so an event
  // exactly at the clip's length still fires.
  for (const RigClip::Event& event : std::vector(m_Clip->events))
    if (isSameClip() && event.time >= from && (event.time < to || isAtEnd)) onEvent.Emit(event.name);
  if (!isAtEnd || !isSameClip()) return;
  // Copied first, since an onComplete handler may call Play and replace the member. The callback
  // then still runs for the clip that ended, provided the rig is alive.
  const Action onClipComplete = m_OnClipComplete;
  onComplete.Emit(std::string(m_ClipName));
  if (onClipComplete && IsAlive()) onClipComplete();
}

}  // namespace Vorn
