/*
 * Ties the scene loader to the rate-me dialogue: showing the offer subscribes to the dialogue's
 * end, and that end sends the loader on to the suspended scene. The loader gets the offer through
 * a factory registered under a type name. Off Android and the editor the offer reports itself
 * empty before the base class is asked.
 */
#include "engagement/rateme/rate_me_offer.h"

#include <memory>

#include "engagement/rateme/rate_me_module.h"
#include "engine/platform.h"
#include "framework/scene_management/scene_loader_base.h"

namespace RateMePlugin {

using Kelvo::SceneManagement::SceneLoaderBase;

bool RataMeBaseOffer::IsEmpty() {
  if (!engine::Application::isEditor() &&
      engine::Application::platform() != engine::Platform::Android)
    return true;
  return SceneOfferBase::IsEmpty();
}

Kelvo::OfferReply RataMeBaseOffer::OnShow(const std::string& current) {
  // Subscribing comes first so that the dialogue's end is not missed. The show is forced because
  // an unforced one is refused.
  RateMeModule::OnCloseDialogue +=
      engine::Callback<void(bool)>(this, &RataMeBaseOffer::OnCloseDialog);
  RateMeModule::ShowDialogue(true, true, true);
  OnShowDialog(current, target_scene());
  return SceneOfferBase::OnShow(current);
}

void RataMeBaseOffer::OnCloseDialog(bool /*positive*/) {
  // Removed first, so one dialogue leads to one switch and the next OnShow does not subscribe
  // twice.
  RateMeModule::OnCloseDialogue -=
      engine::Callback<void(bool)>(this, &RataMeBaseOffer::OnCloseDialog);
  SceneLoaderBase::SwitchToScene(SceneLoaderBase::GetSuspendedSceneName().value_or(""),
                                 Kelvo::SceneManagement::TransitionMethod::Default, -1,
                                 engine::LoadSceneMode::Single);
}

}  // namespace RateMePlugin

namespace Kelvo {

void RegisterEngagementSceneOffers() {
  SceneManagement::SceneLoaderBase::RegisterOfferType(
      "RateMePlugin.RateMeOffer", []() -> std::shared_ptr<ISceneOffer> {
        return std::make_shared<RateMePlugin::RateMeOffer>();
      });
}

}  // namespace Kelvo
