// The common scene offer: shown at most every Interval seconds of game time, when the device is
// online and the current scene is one of its scenes; it takes the switch over to its own scene.
#pragma once

#include <limits>
#include <string>

#include "framework/scene_management/scene_offer.h"

namespace Kelvo::SceneManagement {

class SceneOfferBase : public ISceneOffer {
 public:
  OfferReply TryShow(const std::string& current, const std::string& target) override;
  bool IsValid() override { return true; }
  bool IsEmpty() override;

  // When the offer's scene was last left (game seconds).
  float last_show_time = std::numeric_limits<float>::lowest();
  // The offer may show on a switch whose target is the current scene.
  bool allowOnSameScene = false;

  // The loader's current target.
  static std::string target_scene();

  bool IsDelayShowPassed(const std::string& current);
  bool IsInvalidOfferScene(const std::optional<std::string>& name);
  bool IsInvalidScenesList(const std::set<std::string>* scenes);
  bool SceneExistInBuild(const std::string& name);

 protected:
  virtual bool CanBeShown(const std::string& current);
  virtual float Interval(const std::string& current);
  virtual OfferReply OnShow(const std::string& current);
  virtual OfferReply OnClose();
  // The offer's class name, for messages.
  virtual std::string ClassName() const;
};

// The screen-sleep offer: sets how soon the screen may sleep in the coming scene.
class SleeplessSceneBaseOffer : public ISceneOffer {
 public:
  static constexpr int kSleepSeconds = 60;

  bool IsEmpty() override;
  bool IsValid() override;
  int priority() override { return 80; }
  OfferReply TryShow(const std::string& current, const std::string& target) override;
  std::optional<std::string> OfferScene() override { return std::nullopt; }
  // True: the screen never sleeps in any scene and the offer stays out of the list.
  virtual bool IsNeverSleepScreen() { return false; }
  virtual bool IsNotSleep(const std::string& scene);

  static void SetSleepTimeout(bool never_sleep);
};

}  // namespace Kelvo::SceneManagement
