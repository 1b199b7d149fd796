/*
 * Draws a dummy provider's visible ads in immediate mode and turns clicks on them into calls on
 * the provider. Its flags, sizes and positions are read anew in each OnGUI, so nothing has to be
 * synchronised here.
 */
#include "ads/test_provider/dummy_ads_view.h"

#include "engine/device.h"
#include "engine/gui.h"
#include "engine/platform.h"
#include "framework/ads_interop/ad_utils.h"

namespace Kelvo::ADS::TestProvider {
namespace {

constexpr engine::Color kBanner{0.2f, 0.8f, 0.2f, 1};
constexpr engine::Color kNative{0.2f, 0.5f, 0.9f, 1};
constexpr engine::Color kFullScreen{0.9f, 0.9f, 0.9f, 0.9f};

}  // namespace

void DummyAdsView::OnEnable() {
  engine::Gui::Current().OnGUI += engine::Callback<void()>(this, &DummyAdsView::OnGUI);
}

// Names the same object and method as OnEnable, so the subscription made there is the one removed.
void DummyAdsView::OnDisable() {
  engine::Gui::Current().OnGUI -= engine::Callback<void()>(this, &DummyAdsView::OnGUI);
}

void DummyAdsView::OnGUI() {
  const std::shared_ptr<DummyProvider> provider = provider_.lock();
  // The mock ads are the editor's: a phone draws its networks' own.
  if (!provider || !engine::Application::isEditor())
    return;
  if (provider->banner_visible && provider->banner_ready) {
    AdUtils::DrawBannerRectGUI(provider->banner_size, provider->banner_position, 0, kBanner,
                               provider->label + " BANNER_AD ");
  }
  if (provider->native_visible) {
    AdUtils::DrawBannerRectGUI(provider->native_size, provider->native_position, 0, kNative,
                               provider->label + " NATIVE_AD ");
  }
  engine::Gui& gui = engine::Gui::Current();
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  gui.color = kFullScreen;
  // Button both draws and reports a click, so the flag is tested first: a hidden interstitial is
  // neither drawn nor clickable.
  if (provider->interstitial_visible &&
      gui.Button({0, 0, width, height}, provider->label + "Close\n\ninterstitial")) {
    provider->CloseInterstitial();
  }
  if (provider->rewarded_visible) {
    // The upper half closes, the lower half completes: at height 1000 they meet at 500. The
    // else-if lets one pass make at most one of the two calls.
    if (gui.Button({0, 0, width, height / 2}, provider->label + "Close\n\nrewarded"))
      provider->CloseRewarded();
    else if (gui.Button({0, height / 2, width, height / 2},
                        provider->label + "Complete\n\nrewarded"))
      provider->CompleteRewarded();
  }
}

}  // namespace Kelvo::ADS::TestProvider
