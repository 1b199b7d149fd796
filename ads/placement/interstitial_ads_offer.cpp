/*
 * Decides whether a scene switch should wait for an interstitial. The scene loader makes the offer
 * through the registered factory; TryShow then checks the scene being left against the excluded
 * set and, if it passes, sends the request to ManagerGoogle.
 */
#include "ads/placement/interstitial_ads_offer.h"

#include <memory>

#include "ads/interop/manager_google.h"
#include "framework/game/scenes.h"
#include "framework/scene_management/scene_loader_base.h"

namespace Kelvo::ADS::Core {

bool InterstitialAdsBaseOffer::IsEmpty() {
  const std::set<std::string>* scenes = ScenesList();
  return !scenes || scenes->empty();
}

bool InterstitialAdsBaseOffer::CanBeShown(const std::string& current_scene) {
  const std::set<std::string>* scenes = NotAllowedScenes();
  // A null list excludes nothing, so every scene passes.
  return !scenes || !scenes->contains(current_scene);
}

OfferReply InterstitialAdsBaseOffer::TryShow(const std::string& current_scene,
                                             const std::string& target_scene) {
  if (!CanBeShown(current_scene))
    return OfferReply::Skipped;
  if (ManagerGoogle::ShowInterstitial(false, IsForceShow(current_scene))) {
    // Both hooks run only after the wrapper has answered true, so a refused request does not reach
    // them.
    OnShow(current_scene);
    OnShowDialog(current_scene, target_scene);
  }
  // Shown or not, the switch waits for the interstitial-closed event; after a refused request
  // the wrapper has posted it to the next frame.
  return OfferReply::ShowWithAds;
}

}  // namespace Kelvo::ADS::Core

namespace Kelvo::SceneManagement {

InterstitialAdsOffer::InterstitialAdsOffer() {
  for (Scenes scene : {Scenes::None, Scenes::MainMenu, Scenes::RateMeScene, Scenes::HomeADSBox,
                       Scenes::Scene1, Scenes::Scene1_End, Scenes::Scene6}) {
    // Stored as text because CanBeShown looks scenes up by name: leaving Scene6 gives Skipped,
    // while leaving Scene2 goes on to the request.
    not_allowed_interstitial.insert(ToString(scene));
  }
}

}  // namespace Kelvo::SceneManagement

namespace Kelvo::ADS {

void RegisterAdsSceneOffers() {
  SceneManagement::SceneLoaderBase::RegisterOfferType(
      "Kelvo.SceneManagement.InterstitialAdsOffer", []() -> std::shared_ptr<ISceneOffer> {
        return std::make_shared<SceneManagement::InterstitialAdsOffer>();
      });
}

}  // namespace Kelvo::ADS
