// Forwarders to the scene loader's offer list for game code.
#pragma once

#include <memory>

#include "framework/scene_management/scene_loader_base.h"

namespace Kelvo {

// Holds no state of its own: an offer added here and one added through SceneLoaderBase are in the
// same list.
class OffersManager {
 public:
  static void AddOffer(std::shared_ptr<ISceneOffer> offer) {
    SceneManagement::SceneLoaderBase::AddOffer(std::move(offer));
  }
  static void RemoveOffer(const std::shared_ptr<ISceneOffer>& offer) {
    SceneManagement::SceneLoaderBase::RemoveOffer(offer);
  }
  // Removes by type, with no offer object at hand; T cannot be deduced, so callers must write it.
  template <class T>
  static void RemoveOffer() {
    SceneManagement::SceneLoaderBase::RemoveOffers<T>();
  }
  template <class T>
  static std::shared_ptr<T> Find() {
    return SceneManagement::SceneLoaderBase::FindOffer<T>();
  }
};

}  // namespace Kelvo
