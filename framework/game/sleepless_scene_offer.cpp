/*
 * Fills a set of scene names once, at construction, and registers a factory for the offer with the
 * scene loader. The set holds strings made by ToString, so its entries follow the enumerator
 * names.
 */
#include "framework/game/sleepless_scene_offer.h"

#include "framework/game/scenes.h"
#include "framework/scene_management/scene_loader_base.h"

namespace Kelvo {

SleeplessSceneOffer::SleeplessSceneOffer() {
  for (Scenes scene :
       {Scenes::Scene1, Scenes::Scene1_End, Scenes::Scene2_End, Scenes::Scene6, Scenes::Scene9,
        Scenes::Scene4, Scenes::Scene3, Scenes::Scene11, Scenes::Scene10}) {
    slepless_scenes.insert(ToString(scene));
  }
}

void RegisterGameSceneOffers() {
  SceneManagement::SceneLoaderBase::RegisterOfferType(
      "Kelvo.SleeplessSceneOffer",
      []() -> std::shared_ptr<ISceneOffer> { return std::make_shared<SleeplessSceneOffer>(); });
}

}  // namespace Kelvo
