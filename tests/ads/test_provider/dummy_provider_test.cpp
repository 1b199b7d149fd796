// The editor's test provider: made in the editor only, its loads after the delay with the chance
// of failure, and its mock rewarded video's buttons, tapped as a developer taps them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/test_provider/dummy_provider.h"
#include "engine/input.h"
#include "engine/objects/game_object.h"
#include "tests/ads/adapters/adapter_fixture.h"

namespace Kelvo::ADS::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TestProvider::DummyProvider;

// Plays the mock provider through the calls a mediation layer makes: create, init, bind, request,
// show. Started does the first three, and each test then drives time with Tick and reads what the
// listeners heard with Take. Take also empties the list, so every expectation covers just the
// events since the previous one.
class DummyProviderTest : public AdapterTest {
 protected:
  // Set before any test body runs, because Create gives null on a platform such as Android and
  // Started uses its result unchecked.
  DummyProviderTest() { options.platform = engine::Platform::Editor; }

  // A provider started for the entry labelled `label`, its listeners bound.
  std::shared_ptr<DummyProvider> Started(const std::string& label = "") {
    // The cast gives the tests the mock's own knobs and flags, such as request_delay and
    // rewarded_visible.
    auto provider = std::dynamic_pointer_cast<DummyProvider>(DummyProvider::Create());
    provider->Init(Core::MediationInfo("Dummy", label, ""), provider_listener, true, false);
    for (AdType type : {AdType::Small, AdType::Interstitial, AdType::Rewarded})
      EXPECT_TRUE(Bind(*provider, type));
    return provider;
  }
};

TEST_F(DummyProviderTest, OnlyTheEditorMakesOneAndItStartsAtOnce) {
  auto provider = Started("A");
  EXPECT_THAT(provider_listener->Take(), ElementsAre("started Dummy"));
  EXPECT_NE(engine::GameObject::Find("[Editor] Ads Provider A"), nullptr);
  provider->SetLocation("DE");
  provider->SetConsent(true);
  EXPECT_THAT(provider_listener->Take(),
              ElementsAre("log Dummy Update Location DE", "log Dummy Update consent True"));
  // Native is ready without a load, and a request for one is refused.
  EXPECT_TRUE(provider->IsAdReady(AdType::Native));
  EXPECT_FALSE(provider->RequestAd(AdType::Native, true, true));

  engine::Current<engine::ApplicationState>::Get().platform = engine::Platform::Android;
  EXPECT_EQ(DummyProvider::Create(), nullptr);
}

TEST_F(DummyProviderTest, LoadsAnswerAfterTheDelayWithTheirChanceOfFailure) {
  auto provider = Started();
  provider->request_delay = 2;
  // The two ends of the chance, 0 and 1, make a random outcome certain.
  for (const float fail_percent : {0.0f, 1.0f}) {
    provider->fail_percent = fail_percent;
    const char* heard = fail_percent == 0 ? "loaded" : "failed No Fill";
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(provider->RequestAd(AdType::Small, true, true));
      EXPECT_TRUE(provider->RequestAd(AdType::Rewarded, true, true));
      Tick(19);
      EXPECT_THAT(listener->Take(), IsEmpty());
      Tick(2);
      EXPECT_THAT(listener->Take(), ElementsAre(heard, heard));
      // In the second pass this also shows that a failed load withdraws the readiness left by the
      // first.
      EXPECT_EQ(provider->IsAdReady(AdType::Small), fail_percent == 0);
    }
  }
  // fail_percent is still 1 here and no tick follows, so an interstitial skips both the delay and
  // the chance of failure.
  EXPECT_TRUE(provider->RequestAd(AdType::Interstitial, true, true));
  EXPECT_THAT(listener->Take(), ElementsAre("loaded"));
  provider->ShowAd(AdType::Interstitial);
  EXPECT_FALSE(provider->interstitial_visible);
}

TEST_F(DummyProviderTest, TheRewardedVideosButtonsCloseOrComplete) {
  auto provider = Started();
  const struct {
    engine::Vector2 tap;  // from the screen's lower-left corner
    std::vector<std::string> heard;
  } cases[] = {
      {{960, 270}, {"shown", "click", "completed", "closed"}},
      {{960, 810}, {"shown", "closed"}},
  };
  for (const auto& c : cases) {
    provider->RequestAd(AdType::Rewarded, true, true);
    Tick();
    // Drops the load's answer, so that the events compared below begin with "shown".
    listener->Take();
    provider->ShowAd(AdType::Rewarded);
    Tick();
    engine().input().Tap(c.tap);
    Tick(3);
    EXPECT_EQ(listener->Take(), c.heard);
    EXPECT_FALSE(provider->rewarded_visible);
    // Showing uses the ad up even when it was closed early, so each case requests its own.
    EXPECT_FALSE(provider->IsAdReady(AdType::Rewarded));
  }
}

}  // namespace
}  // namespace Kelvo::ADS::testing
