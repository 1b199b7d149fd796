// The game's screen-sleep offer: the screen never sleeps in the scenes where the child watches
// without touching (the story scenes with long voice parts), and sleeps after 60 seconds
// without touch everywhere else.
#pragma once

#include <set>
#include <string>

#include "framework/scene_management/scene_offer_base.h"

namespace Kelvo {

class SleeplessSceneOffer : public SceneManagement::SleeplessSceneBaseOffer {
 public:
  SleeplessSceneOffer();
  const std::set<std::string>* ScenesList() override { return &slepless_scenes; }

  std::set<std::string> slepless_scenes;
};

// The game's offers that the scene loader creates by itself when it builds its list.
void RegisterGameSceneOffers();

}  // namespace Kelvo
