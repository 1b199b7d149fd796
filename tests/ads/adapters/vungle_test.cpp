// The Vungle adapter against a fake SDK: one provider a run, started 1.5 seconds after the SDK,
// the consent statuses, the application's pause and the effects' mute reaching the SDK, and the
// SDK's events going to the agent of their placement, and the play options nothing asks for.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/adapters/vungle/vungle_provider.h"
#include "ads/sdk/sdk_slot.h"
#include "engine/device.h"
#include "framework/audio/audio_controller_base.h"
#include "framework/services/application_event_agent.h"
#include "tests/ads/adapters/adapter_fixture.h"
#include "tests/support/ads/fake_vungle_sdk.h"

namespace Kelvo::ADS::testing {
namespace {

using Adapters::VungleAdFinishedEventArgs;
using Adapters::VungleProvider;
using Adapters::VungleSdk;
using Sdk::SdkSlot;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The SDK has one set of events for all placements, which the cases raise on the fake by hand. The
// adapter's calls are read from the journal and its reports from the listeners.
class VungleTest : public AdapterTest {
 protected:
  void SetUp() override {
    AdapterTest::SetUp();
    SdkSlot<VungleSdk>::Install(sdk);
  }
  // The provider waits for the SDK's own initialisation, so that event has to be raised before the
  // ticks. Sixteen frames are just enough to pass the delay after it. Both records are then
  // emptied; whether the start succeeded is not checked.
  std::shared_ptr<VungleProvider> Started(const std::string& settings) {
    auto provider = Start<VungleProvider>(VungleProvider::Create(), settings);
    sdk->onInitializeEvent.Raise();
    Tick(16);
    provider_listener->Take();
    sdk->journal.Take();
    return provider;
  }
  std::shared_ptr<FakeVungleSdk> sdk = std::make_shared<FakeVungleSdk>();
};

TEST_F(VungleTest, TheStartFollowsTheSdksByOneAndAHalfSeconds) {
  auto provider = VungleProvider::Create();
  // A second provider is refused with null as long as `instance` is set, which is why it is
  // cleared near the end of this case.
  EXPECT_EQ(VungleProvider::Create(), nullptr);
  provider->SetConsent(true);
  // Consent given before the start goes out as status 0. Once started, the same call sends 1, and
  // a refusal sends 2.
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("updateConsentStatus 0 1.0"));
  Start(provider, "DEMO");
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("init 59f2dc9463f1408b3e006122"));
  EXPECT_THAT(provider_listener->Take(),
              ElementsAre("log Vungle :: processing JSON params",
                          "log Vungle :: initializing with [ ApplicationID  inter_PlacementID  "
                          "reward_PlacementID ]"));
  // The delay runs from the SDK's event and not from Start: thirty frames without that event bring
  // no report.
  Tick(30);
  EXPECT_THAT(provider_listener->Reports(), IsEmpty());
  // Raised from another thread, as the SDK may do. Fourteen frames later the start is still
  // pending, and two more carry it past the delay.
  OnOtherThread([&] { sdk->onInitializeEvent.Raise(); });
  Tick(14);
  EXPECT_THAT(provider_listener->Reports(), IsEmpty());
  Tick(2);
  EXPECT_THAT(provider_listener->Reports(), ElementsAre("started"));
  provider->SetConsent(true);
  provider->SetConsent(false);
  EXPECT_THAT(sdk->journal.Take(),
              ElementsAre("updateConsentStatus 1 1.0", "updateConsentStatus 2 1.0"));
  EXPECT_EQ(provider->GetMediationName(AdType::Interstitial), "6.4.0");

  VungleProvider::instance = nullptr;
  // An application id without any placement is not enough to start.
  Start(VungleProvider::Create(), R"({"ApplicationID": "app"})");
  EXPECT_THAT(provider_listener->Reports(),
              ElementsAre("failed init failure, not all params received"));
}

TEST_F(VungleTest, ThePausedApplicationAndTheMutedEffectsReachTheSdk) {
  auto provider = Started(R"({"ApplicationID": "app", "inter_PlacementID": "pi"})");
  ApplicationEventAgent::applicationPause.Invoke(true);
  ApplicationEventAgent::applicationPause.Invoke(false);
  // The sense is turned round on the way: muting the group disables the SDK's sound, and unmuting
  // it enables the sound again.
  Audio::AudioControllerBase::GetGroup(0)->Mute(true);
  Audio::AudioControllerBase::GetGroup(0)->Mute(false);
  EXPECT_THAT(sdk->journal.Take(),
              ElementsAre("onPause", "onResume", "setSoundEnabled 0", "setSoundEnabled 1"));
}

TEST_F(VungleTest, EachEventGoesToTheAgentOfItsPlacement) {
  auto provider =
      Started(R"({"ApplicationID": "app", "inter_PlacementID": "pi", "reward_PlacementID": "pr"})");
  auto interstitial = std::make_shared<RecordingListener>();
  auto rewarded = std::make_shared<RecordingListener>();
  EXPECT_FALSE(provider->TrySetBannerListener(interstitial));
  ASSERT_TRUE(provider->TrySetInterListener(interstitial));
  ASSERT_TRUE(provider->TrySetRewardedListener(rewarded));
  // Each row raises one SDK event and names the one listener that may hear it. A null `to` means
  // that nobody may, as for a placement the settings do not contain.
  const struct {
    std::function<void()> raise;
    RecordingListener* to;
    std::vector<std::string> heard;
  } cases[] = {
      {[&] { sdk->adPlayableEvent.Raise("pi", true); }, interstitial.get(), {"loaded"}},
      {[&] { sdk->adPlayableEvent.Raise("pr", false); }, rewarded.get(), {"failed NoFill"}},
      {[&] { sdk->onAdStartedEvent.Raise("pr"); }, rewarded.get(), {"shown"}},
      {[&] {
         // The first flag becomes "click" and the second "completed". Here it is false, true, so
         // the rewarded video reports "completed" and then "closed".
         sdk->onAdFinishedEvent.Raise("pr", VungleAdFinishedEventArgs{false, true});
       },
       rewarded.get(),
       {"completed", "closed"}},
      {[&] {
         // Both flags are set, yet the interstitial reports only "click" and "closed": it has no
         // reward to complete.
         sdk->onAdFinishedEvent.Raise("pi", VungleAdFinishedEventArgs{true, true});
       },
       interstitial.get(),
       {"click", "closed"}},
      {[&] { sdk->adPlayableEvent.Raise("elsewhere", true); }, nullptr, {}},
  };
  for (const auto& c : cases) {
    OnOtherThread(c.raise);
    // Both recorders are emptied on every pass, so an event that also reached the wrong agent
    // fails in its own row and does not spill into the next.
    for (RecordingListener* each : {interstitial.get(), rewarded.get()})
      EXPECT_EQ(each->Take(), each == c.to ? c.heard : std::vector<std::string>{});
  }
  provider->RequestAd(AdType::Rewarded, true, true);
  provider->RequestAd(AdType::Rewarded, true, true);
  sdk->available.insert("pr");
  provider->ShowAd(AdType::Rewarded);
  // Two requests in a row give a single "loadAd pr"; the second adds nothing.
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("loadAd pr", "playAd pr"));
  EXPECT_TRUE(provider->IsAdReady(AdType::Rewarded));
}

TEST_F(VungleTest, TwoEqualPlacementsSendEveryEventToTheInterstitial) {
  auto provider =
      Started(R"({"ApplicationID": "app", "inter_PlacementID": "p", "reward_PlacementID": "p"})");
  auto rewarded = std::make_shared<RecordingListener>();
  ASSERT_TRUE(provider->TrySetInterListener(listener));
  ASSERT_TRUE(provider->TrySetRewardedListener(rewarded));
  // With equal placements the interstitial is matched first and takes the event. The rewarded
  // video hears nothing, although its listener was bound as well.
  sdk->adPlayableEvent.Raise("p", true);
  EXPECT_THAT(listener->Take(), ElementsAre("loaded"));
  EXPECT_THAT(rewarded->Take(), IsEmpty());
}

TEST_F(VungleTest, ThePlayOptionsTurnWithTheScreenWhenItMayTurnAtAll) {
  auto provider =
      Started(R"({"ApplicationID": "app", "inter_PlacementID": "pi", "reward_PlacementID": "pr"})");
  // The rewarded video's agent is an interstitial's that also earns its reward.
  for (AdType type : {AdType::Interstitial, AdType::Rewarded})
    ASSERT_TRUE(Bind(*provider, type)) << ToString(type);
  const std::map<std::string, bool> turning{{"orientation", true}};
  // Members left out of a row keep their defaults. One landscape side or portrait upside down is
  // enough to ask for turning; with both landscape sides off and nothing else changed, the options
  // stay empty.
  const struct {
    engine::Autorotation allowed;
    std::map<std::string, bool> options;
  } screens[] = {
      {{.landscape_left = false, .landscape_right = false}, {}},
      {{.landscape_left = false, .landscape_right = true}, turning},
      {{.portrait_upside_down = true, .landscape_left = false, .landscape_right = false}, turning},
      {{.portrait = true, .landscape_left = true, .landscape_right = true}, turning},
  };
  for (const auto& screen : screens) {
    // Set while the agents already exist: the options are worked out on each call, not when the
    // agent is made.
    engine().device().autorotation = screen.allowed;
    for (const std::shared_ptr<Core::IAdAgent>& agent :
         {provider->GetAdAgent(AdType::Interstitial), provider->GetAdAgent(AdType::Rewarded)}) {
      const auto* vungle = dynamic_cast<const VungleProvider::InterstitialAgent*>(agent.get());
      ASSERT_NE(vungle, nullptr);
      EXPECT_EQ(vungle->GetPlayOptions(), screen.options);
    }
  }
  // Ads are still played without them.
  provider->ShowAd(AdType::Interstitial);
  // The journal shows the placement alone, although the last screen above would have given the
  // turning option.
  EXPECT_THAT(sdk->journal.Take(), ElementsAre("playAd pi"));
}

}  // namespace
}  // namespace Kelvo::ADS::testing
