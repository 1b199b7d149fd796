// What the editor's test provider draws, with the engine's immediate-mode drawing each frame:
// the banner and the native ad as labelled rectangles where the provider was asked to place them
// (the ads facade's banner rectangle), and the rewarded video as two full-screen buttons, "Close"
// above and "Complete" below. Only the editor draws them.
//
//   object->AddComponent<DummyAdsView>()->Bind(provider);
#pragma once

#include <memory>

#include "ads/test_provider/dummy_provider.h"
#include "engine/objects/component.h"

namespace Kelvo::ADS::TestProvider {

class DummyAdsView : public engine::Component {
 public:
  void Bind(std::weak_ptr<DummyProvider> provider) { provider_ = std::move(provider); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnGUI();

  std::weak_ptr<DummyProvider> provider_;
};

}  // namespace Kelvo::ADS::TestProvider
