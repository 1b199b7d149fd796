// The interstitial offer between scenes, the last the scene loader asks (priority -300): unless
// the scene being left is one without interstitials, it asks the ads wrapper for a paced
// interstitial and holds the switch until the facade's interstitial-closed event, which the
// wrapper posts to the next frame whenever nothing was shown.
//
//   RegisterAdsSceneOffers();   // the loader makes one InterstitialAdsOffer when it lists offers
//   offer.TryShow("Scene2", "Scene2_End");   // ShowWithAds
//   offer.TryShow("Scene6", "Scene7");       // Skipped
#pragma once

#include <optional>
#include <set>
#include <string>

#include "framework/scene_management/scene_offer.h"

namespace Kelvo::ADS::Core {

class InterstitialAdsBaseOffer : public ISceneOffer {
 public:
  bool IsEmpty() override;
  bool IsValid() override { return true; }
  int priority() override { return -300; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  const std::set<std::string>* ScenesList() override { return NotAllowedScenes(); }
  std::optional<std::string> OfferScene() override { return std::nullopt; }

  // The scenes on which no interstitial is shown when they are left.
  virtual const std::set<std::string>* NotAllowedScenes() = 0;
  virtual bool CanBeShown(const std::string& current_scene);
  virtual bool IsShowHomeAds(const std::string&) { return false; }
  virtual bool IsForceShow(const std::string&) { return false; }
  virtual void OnShow(const std::string&) {}
  virtual void OnShowDialog(const std::string&, const std::string&) {}
};

}  // namespace Kelvo::ADS::Core

namespace Kelvo::SceneManagement {

class InterstitialAdsOffer : public ADS::Core::InterstitialAdsBaseOffer {
 public:
  InterstitialAdsOffer();
  const std::set<std::string>* NotAllowedScenes() override { return &not_allowed_interstitial; }

  std::set<std::string> not_allowed_interstitial;
};

}  // namespace Kelvo::SceneManagement

namespace Kelvo::ADS {

// The advertising offers that the scene loader makes by itself when it lists its offers.
void RegisterAdsSceneOffers();

}  // namespace Kelvo::ADS
