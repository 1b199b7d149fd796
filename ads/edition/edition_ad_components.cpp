/*
 * Drives the ad layer from component lifecycle calls: a timer asks for interstitials, and a
 * control shows and swaps banner ads, each doing nothing with the layer while it has no instance.
 */
#include "ads/edition/edition_ad_components.h"

#include "ads/edition/darvo_sdk.h"
#include "engine/platform.h"
#include "engine/time/time.h"

namespace Kelvo::ADS {
namespace {

// Android alone counts, which is narrower than the ad layer's own mobile platform test.
bool OnPhone() {
  return engine::Application::platform() == engine::Platform::Android;
}

constexpr float kFirstSceneFeedWidth = 300, kFirstSceneFeedHeight = 200;

}  // namespace

void MyAds::Awake() {
  // Every scene load that brings a timer along would add one more: the first one runs alone.
  if (MyAds* running = Running(); running && running != this) {
    engine::Destroy(&gameObject());
    return;
  }
  running_ = this;
  engine::DontDestroyOnLoad(&gameObject());
}

void MyAds::Update() {
  if (Running() != this)
    return;
  timer += static_cast<float>(engine::Time::deltaTime());
  if (timer < _time)
    return;
  // Reset before the layer is looked up, so a missing layer costs a whole period. The excess is
  // dropped too: 180.01 restarts at 0, not 0.01.
  timer = 0;
  if (DarvoSdk* sdk = DarvoSdk::Instance())
    sdk->ShowInterstitial();
}

void MyAds::OnDestroy() {
  if (Running() == this)
    running_ = nullptr;
}

// The size is set in Awake because Start may already load the feed.
void MyBannerControl::Awake() {
  if (isFirstScene)
    DarvoSdk::SetFeedSize(kFirstSceneFeedWidth, kFirstSceneFeedHeight);
}

void MyBannerControl::Start() {
  if (!OnPhone())
    return;
  if (DarvoSdk* sdk = DarvoSdk::Instance()) {
    if (isBigBanner)
      sdk->ShowFeed();
    else
      sdk->ShowBanner();
  }
}

void MyBannerControl::OnContinueBtnClick() {
  if (OnPhone()) {
    if (DarvoSdk* sdk = DarvoSdk::Instance()) {
      sdk->CloseFeed();
      sdk->ShowBanner();
    }
  }
  // Outside the platform test, so the button hides the control everywhere.
  gameObject().SetActive(false);
}

}  // namespace Kelvo::ADS
