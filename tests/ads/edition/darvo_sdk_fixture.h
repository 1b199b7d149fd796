// The edition ad layer on a scriptable SDK: a layer object in the test scene with one code id
// per slot ("s-ia" the express interstitial, "s-rv" the rewarded video, "s-fs0" / "s-fs1" the
// full-screen slots, "s-bn" the banner, "s-fd" the feed), started and initialised (Started()).
//
//   class LayerTest : public EditionTest {};
//   TEST_F(LayerTest, ...) { DarvoSdk& layer = Started(); sdk->reward_load->OnAdLoad(7); ... }
#pragma once

#include <memory>

#include "ads/adapters/sdk_slot.h"
#include "ads/edition/darvo_sdk.h"
#include "engine/objects/game_object.h"
#include "tests/ads/ads_fixture.h"
#include "tests/support/ads/fake_edition_sdk.h"

namespace Kelvo::ADS::testing {

class EditionTest : public AdsTest {
 protected:
  using AdType = DarvoSdk::AdType;

  explicit EditionTest(engine::Platform platform = engine::Platform::Android) : AdsTest(platform) {}
  void SetUp() override {
    AdsTest::SetUp();
    Adapters::SdkSlot<Sdk::EditionAdSdk>::Install(sdk);
  }

  DarvoSdk& Made() {
    DarvoSdk* layer = engine::GameObject::Create("DarvoSdk")->AddComponent<DarvoSdk>();
    layer->InterstitialID = "s-ia";
    layer->RewardVideoID = "s-rv";
    layer->FullScreenVideoID = "s-fs0";
    layer->NewInterstitialID = "s-fs1";
    layer->BannerID = "s-bn";
    layer->FeedID = "s-fd";
    layer->AnalysisID = "key";
    layer->PackageName = "channel";
    return *layer;
  }
  // Made, started, and the SDK's start reported.
  DarvoSdk& Started() {
    DarvoSdk& layer = Made();
    Tick();
    if (sdk->init_done)
      sdk->init_done(true, "ok");
    Tick();
    sdk->journal.Take();
    log.Clear();
    return layer;
  }
  // Answers the full-screen slot's load with a new ad, and its cache when `cached`.
  Sdk::AdHandle LoadFullScreen(const char* code_id, bool cached) {
    const Sdk::AdHandle ad = sdk->NextAd();
    sdk->full_screen_load.at(code_id)->OnAdLoad(ad);
    if (cached)
      sdk->full_screen_load.at(code_id)->OnVideoCached();
    Tick();
    return ad;
  }

  std::shared_ptr<FakeEditionSdk> sdk = std::make_shared<FakeEditionSdk>();
};

}  // namespace Kelvo::ADS::testing
