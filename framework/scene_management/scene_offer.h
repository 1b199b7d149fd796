// Something offered between two scenes: asked, from the highest priority down, while the screen
// is dark during a scene switch.
//
// An offer can act silently (the screen-sleep offer), take the switch over to a scene of its own
// (ShownNoAds; the requested scene becomes the suspended scene) or hold the load until an
// advertisement has closed (ShowWithAds).
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace Kelvo {

enum class OfferReply : uint8_t { Skipped = 0, ShownNoAds = 1, ShowWithAds = 2 };

class ISceneOffer {
 public:
  virtual ~ISceneOffer() = default;
  // Nothing to do in this run: asked once, when the offer is added; never listed.
  virtual bool IsEmpty() = 0;
  // Asked at each walk; an invalid offer leaves the list.
  virtual bool IsValid() = 0;
  // Higher priorities are asked first.
  virtual int priority() = 0;
  virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
  // The scenes the offer concerns (what that means depends on the offer); null when none.
  virtual const std::set<std::string>* ScenesList() = 0;
  // The offer's own scene, when it has one.
  virtual std::optional<std::string> OfferScene() = 0;
};

}  // namespace Kelvo
