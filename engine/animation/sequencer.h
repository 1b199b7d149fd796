// The data of the clip sequencer: authored sequences of clips laid out on tracks.
//
// Only the data lives here: tracks hold clips, a clip holds its asset, its clip-in time and its
// time scale, and an asset makes a playable for a graph. Nothing steps a graph in this engine, so
// no sound or animation is played through these types; the game reads and configures them.
//
//   engine::TimelineClip& line = track.clips.emplace_back();
//   line.asset = std::make_shared<MyAsset>();
//   line.clipIn = 0.5;
//   engine::Playable playable = line.asset->CreatePlayable(graph, owner);
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// What a clip supports; a bit set.
enum class ClipCaps : unsigned {
  None = 0,
  Looping = 1 << 0,
  Extrapolation = 1 << 1,
  ClipIn = 1 << 2,
  SpeedMultiplier = 1 << 3,
  Blending = 1 << 4,
};

constexpr ClipCaps operator|(ClipCaps a, ClipCaps b) {
  return static_cast<ClipCaps>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
// Whether every capability of `wanted` is in `caps`.
constexpr bool HasCaps(ClipCaps caps, ClipCaps wanted) {
  return (static_cast<unsigned>(caps) & static_cast<unsigned>(wanted)) ==
         static_cast<unsigned>(wanted);
}

// The clock a graph runs on.
enum class DirectorUpdateMode { GameTime, UnscaledGameTime, Manual };

struct PlayableGraph {
  DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
};

// The per-playable state a script playable carries.
class PlayableBehaviour {
 public:
  virtual ~PlayableBehaviour() = default;
};

// What an asset made for a graph: a null playable, or a script playable carrying its behaviour.
struct Playable {
  std::shared_ptr<PlayableBehaviour> behaviour;

  bool IsNull() const { return behaviour == nullptr; }
};

class PlayableAsset {
 public:
  // The length a clip shows when its asset does not know its own, in seconds.
  static constexpr double kDefaultDuration = 5.0;

  virtual ~PlayableAsset() = default;

  virtual Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) = 0;
  virtual double duration() const { return kDefaultDuration; }
  virtual ClipCaps clipCaps() const { return ClipCaps::None; }
};

// One clip on a track.
struct TimelineClip {
  std::shared_ptr<PlayableAsset> asset;
  std::string displayName;
  // Where in its asset the clip starts, in seconds.
  double clipIn = 0;
  // How fast the clip runs: 1 is its own speed.
  double timeScale = 1;
};

class TrackAsset {
 public:
  virtual ~TrackAsset() = default;

  // Called by whoever loads the track, before it is read.
  virtual void OnEnable() {}

  std::string name;
  std::vector<TimelineClip> clips;
};

}  // namespace engine
