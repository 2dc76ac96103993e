#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"

namespace Vorn {

/// What a track changes, relative to the bone's setup pose: moves and turns add, scales and alpha multiply.
enum class Channel { X, Y, Z, Turn, TurnX, TurnY, Scale, ScaleX, ScaleY, Alpha };

struct RigKey {
  float time, value;
  Ease ease = Ease::InOutSine;  ///< of the way from the key before
};

struct RigTrack {
  std::string bone;  ///< the name of a node under the rig
  Channel channel;
  std::vector<RigKey> keys;
};

struct RigClip {
  struct Event {
    float time;
    std::string name;
  };
  float seconds;
  std::vector<RigTrack> tracks;
  std::vector<Event> events;
};

/// A rig's bones, with its named clips and skins.
struct RigData {
  /// Adds the bones and their pictures or meshes under the rig's node.
  std::function<void(Node&)> build;
  std::map<std::string, RigClip> clips;
  /// The nodes that each skin shows; those of the other skins are hidden.
  std::map<std::string, std::vector<std::string>> skins;
  std::string defaultSkin;
};

}  // namespace Vorn
