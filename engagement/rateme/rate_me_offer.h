// The rate-me scene offer: after Scene5 and Scene8 it would open the rate-me dialogue on the scene
// "RateMeScene" and, once the dialogue closes, go on to the scene the switch asked for. Its show
// condition is always false, so no switch is ever redirected; it is listed only on phones and in
// the editor, where the dialogue can be shown.
//
//   Kelvo::RegisterEngagementSceneOffers();   // the loader then creates the offer itself
#pragma once

#include <set>
#include <string>

#include "framework/scene_management/scene_offer_base.h"

namespace RateMePlugin {

class RataMeBaseOffer : public Kelvo::SceneManagement::SceneOfferBase {
 public:
  int priority() override { return 50; }
  bool IsEmpty() override;
  virtual bool ExtraConditions() { return true; }
  virtual bool IsCanBeShown() { return true; }
  // The dialogue's end: leaves for the scene the switch asked for.
  void OnCloseDialog(bool positive);

 protected:
  bool CanBeShown(const std::string& /*current*/) override { return false; }
  Kelvo::OfferReply OnShow(const std::string& current) override;
  virtual void OnShowDialog(const std::string& /*current*/, const std::string& /*target*/) {}
};

class RateMeOffer : public RataMeBaseOffer {
 public:
  const std::set<std::string>* ScenesList() override { return &rate_me_after_end; }
  std::optional<std::string> OfferScene() override { return std::string("RateMeScene"); }

  std::set<std::string> rate_me_after_end{"Scene5", "Scene8"};

 protected:
  std::string ClassName() const override { return "RateMeOffer"; }
};

}  // namespace RateMePlugin

namespace Kelvo {

// The engagement modules' offers that the scene loader creates by itself: the rate-me offer.
void RegisterEngagementSceneOffers();

}  // namespace Kelvo
