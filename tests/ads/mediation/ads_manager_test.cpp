// The ads manager behind the facade: registration, the ad-type managers it makes from the
// settings, providers found by network and carried over, and its answers to the facade.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ads/mediation/ads_manager.h"
#include "ads/mediation/ads_settings.h"
#include "ads/mediation/provider_registry.h"
#include "engine/io/preferences.h"
#include "framework/ads_interop/ads_interop.h"
#include "framework/ads_interop/ads_wrapper.h"
#include "framework/settings/kelvo_settings.h"
#include "framework/startup/awake_static.h"
#include "tests/ads/ads_fixture.h"
#include "tests/ads/mediation/fake_provider.h"

namespace Kelvo::ADS::Core {
namespace {

using ::testing::ElementsAre;
using testing::FakeProvider;

// The edition's layer as the manager sees it: counts its interstitials.
class CountingEdition : public IEditionAdLayer {
 public:
  void CloseBanner() override {}
  // ShowAd gives the same answer whether or not it passed the request on, so this count is how a
  // test sees that the edition was reached.
  void ShowInterstitial() override { ++interstitials; }
  int interstitials = 0;
};

// What the registered fake network's Create made, in order.
std::vector<std::shared_ptr<FakeProvider>>& Made() {
  // CreateFake is a free function that cannot reach the fixture, so what it makes is collected in
  // a static list. The list outlives a test, which is why SetUp and TearDown both clear it.
  static std::vector<std::shared_ptr<FakeProvider>> made;
  return made;
}

std::shared_ptr<IAdProvider> CreateFake() {
  auto provider = std::make_shared<FakeProvider>(FakeProvider::Serves{.interstitial = true});
  // Lets the provider report its own start, so that a test reaches Idle with Init and one frame.
  provider->report_at_init = true;
  Made().push_back(provider);
  return provider;
}

// Stands for a network whose creation fails. The manager has to catch this and leave the
// provider's place null.
std::shared_ptr<IAdProvider> CreateBroken() {
  throw std::runtime_error("no such SDK");
}

// Keys missing from the text leave their fields unset. That matters for the orders, where a
// missing one and an empty one have different effects.
std::shared_ptr<AdsSettingsData> Settings(const char* json) {
  auto data = std::make_shared<AdsSettingsData>();
  EXPECT_TRUE(data->ReadJson(nlohmann::json::parse(json)));
  return data;
}

class AdsManagerTest : public ADS::testing::AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    Made().clear();
    AdsServices::edition = edition;
  }
  void TearDown() override {
    // The fakes are let go while the base fixture still stands.
    Made().clear();
    AdsTest::TearDown();
  }

  std::shared_ptr<CountingEdition> edition = std::make_shared<CountingEdition>();
  // Called directly and not installed in the facade. The ad-type managers and the provider list
  // are static members of AdsManager, so they are read through the class and not through this
  // object.
  AdsManager manager;
};

// With the hooks off, StaticAwake leaves by an exception before it registers anything, so the
// facade's manager is still null. The same call registers one when the hooks are on.
TEST_F(AdsManagerTest, TheHookRegistersTheManagerUnlessStartUpHooksAreOff) {
  KelvoSettings::settings().static_awake_initialization = false;
  EXPECT_THROW(AdsManager::StaticAwake(), AwakeStatic::SkipAwakeStatic);
  EXPECT_EQ(AdsInterop::manager, nullptr);
  KelvoSettings::settings().static_awake_initialization = true;
  AdsManager::StaticAwake();
  EXPECT_NE(std::dynamic_pointer_cast<AdsManager>(AdsInterop::manager), nullptr);
}

// ShowAd answers false even for the interstitial it has just handed to the edition, so a caller
// cannot take false to mean that nothing was asked.
TEST_F(AdsManagerTest, AnInterstitialGoesToTheEditionAndNothingElseIsEverShownOrLoaded) {
  manager.CreateOrUpdateProviders(Settings(R"({"Interstitial": [], "Rewarded": []})"));
  for (AdType type :
       {AdType::Small, AdType::Interstitial, AdType::Rewarded, AdType::Native, AdType::None}) {
    EXPECT_FALSE(manager.ShowAd(type)) << ToString(type);
    EXPECT_FALSE(manager.HideAd(type)) << ToString(type);
    EXPECT_FALSE(manager.IsAdLoaded(type)) << ToString(type);
  }
  EXPECT_EQ(edition->interstitials, 1);
  EXPECT_EQ(log.Count("AdsManager  ShowAd!!!!!!!!!!!!!!!!!!!!!!!!!!!!!! AdType ="
                      "<color=#15AFFF>Native</color>"),
            1);
  // Without the edition's layer an interstitial request only answers.
  AdsServices::edition.reset();
  EXPECT_FALSE(manager.ShowAd(AdType::Interstitial));
}

// An order that is missing from the settings gives no manager, while an empty list gives one with
// no places. GetStatus must cope with both and answer with an empty list.
TEST_F(AdsManagerTest, ManagersAreMadeForTheOrdersGivenEvenEmptyOnes) {
  manager.CreateOrUpdateProviders(Settings(R"({"Rewarded": []})"));
  EXPECT_EQ(AdsManager::interstitial_manager, nullptr);
  ASSERT_NE(AdsManager::rewarded_manager, nullptr);
  EXPECT_TRUE(manager.GetStatus(AdType::Interstitial).empty());
  EXPECT_TRUE(manager.GetStatus(AdType::Small).empty());
  EXPECT_EQ(AdsManager::banner_manager, nullptr);  // no banner manager in this edition
}

TEST_F(AdsManagerTest, NetworksWithoutARegisteredClassAreSkippedWithOneLine) {
  ProviderRegistry::Register({"Broken", {.network = "BrokenNet"}, &CreateBroken});
  manager.CreateOrUpdateProviders(Settings(R"({"Interstitial": [0, 1],
      "providers": [{"net": "AdMob", "label": "High"}, {"net": "BrokenNet"}]})"));
  // Both places stay in the list as null. The numbers in an order are positions in this list, so
  // dropping an entry would make the later numbers point to the wrong provider.
  EXPECT_THAT(AdsManager::all_providers, ElementsAre(nullptr, nullptr));
  EXPECT_EQ(log.Count("AdsManager: no provider is registered for the network AdMob; AdMob_High "
                      "is skipped"),
            1);
  EXPECT_EQ(log.Count("BrokenNet"), 0);  // a creator's failure is dropped silently
  // The order's places keep their listeners, but a place no provider fills has no status.
  ASSERT_EQ(AdsManager::interstitial_manager->status.size(), 2u);
  EXPECT_EQ(AdsManager::interstitial_manager->status[0]->status(), AdStatus::Pending);
  EXPECT_TRUE(manager.GetStatus(AdType::Interstitial).empty());
}

// The order 0, 1, 2, 0 has four places. Provider 1 is AdMob, which has no class here, so three
// remain: A, B and A again. A provider may fill two places, and each place has its own status.
TEST_F(AdsManagerTest, OnlyThePlacesAProviderFillsHaveAStatus) {
  ProviderRegistry::Register({"Fake", {.network = "FakeNet"}, &CreateFake});
  manager.CreateOrUpdateProviders(Settings(R"({"Interstitial": [0, 1, 2, 0],
      "providers": [{"net": "FakeNet", "label": "A"}, {"net": "AdMob", "label": "High"},
                    {"net": "FakeNet", "label": "B"}]})"));
  const auto statuses = manager.GetStatus(AdType::Interstitial);
  ASSERT_EQ(statuses.size(), 3u);
  EXPECT_EQ(statuses[0]->GetIdentifier(), "FakeNet_A");
  EXPECT_EQ(statuses[1]->GetIdentifier(), "FakeNet_B");
  EXPECT_EQ(statuses[2]->GetIdentifier(), "FakeNet_A");
  // The list holds the manager's own objects: B is second in the answer but sits at place 2 of the
  // order.
  EXPECT_EQ(statuses[1], AdsManager::interstitial_manager->status[2]);
}

// Providers are matched by network and label, not by position. FakeNet_A moves from 0 to 1 and
// must stay the same object, or its finished start would be lost.
TEST_F(AdsManagerTest, ASecondCompletionKeepsTheStatusOfAnUnchangedProvider) {
  ProviderRegistry::Register({"Fake", {.network = "FakeNet"}, &CreateFake});
  manager.CreateOrUpdateProviders(Settings(R"({"Interstitial": [0], "Location": "UA",
      "providers": [{"net": "FakeNet", "label": "A", "settings": "first"}]})"));
  const std::shared_ptr<ProviderStatus> first = AdsManager::all_providers.at(0);
  ASSERT_NE(first, nullptr);
  EXPECT_THAT(Made().at(0)->journal, ElementsAre("SetLocation UA"));
  first->Init();
  Tick();
  EXPECT_EQ(manager.GetStatus(AdType::Interstitial).at(0)->status(), AdStatus::Idle);

  manager.CreateOrUpdateProviders(Settings(R"({"Interstitial": [1, 0], "providers": [
      {"net": "FakeNet", "label": "B", "settings": "x"},
      {"net": "FakeNet", "label": "A", "settings": ""}]})"));
  EXPECT_EQ(AdsManager::all_providers.at(1), first);
  EXPECT_EQ(first->info->settings, "first");  // an empty text does not replace it
  // One A and one B were made in all; a second A would make this three.
  EXPECT_EQ(Made().size(), 2u);
  // The new interstitial manager binds the provider that has already started.
  Tick();
  const auto statuses = manager.GetStatus(AdType::Interstitial);
  // The order 1, 0 puts A first. It is Idle without another Init because it has already started,
  // while B, which was never started, is Pending.
  EXPECT_EQ(statuses.at(0)->GetIdentifier(), "FakeNet_A");
  EXPECT_EQ(statuses.at(0)->status(), AdStatus::Idle);
  EXPECT_EQ(statuses.at(1)->status(), AdStatus::Pending);

  manager.CreateOrUpdateProviders(Settings(R"({"providers": [
      {"net": "FakeNet", "label": "A", "settings": "second"}]})"));
  EXPECT_EQ(first->info->settings, "second");
}

// The consent goes into the settings as well, while B, not started yet, still holds "false" after
// the call.
TEST_F(AdsManagerTest, ConsentIsStoredAndReachesOnlyStartedProviders) {
  ProviderRegistry::Register({"Fake", {.network = "FakeNet"}, &CreateFake});
  manager.CreateOrUpdateProviders(Settings(R"({"providers": [
      {"net": "FakeNet", "label": "A"}, {"net": "FakeNet", "label": "B"}]})"));
  AdsManager::all_providers.at(0)->Init();
  manager.SetConsent(true);
  EXPECT_TRUE(AdsSettings::settings().askConsent());
  EXPECT_EQ(Made().at(0)->GetConsent(), "true");
  EXPECT_EQ(Made().at(1)->GetConsent(), "false");
}

TEST_F(AdsManagerTest, TheLastInfoComesFromTheStoredKeyWithoutAnActiveProvider) {
  std::string label = "x", mediation = "y";
  manager.GetLastInfo(AdType::Interstitial, label, mediation);
  EXPECT_EQ(label + mediation, "");  // no manager of the type
  // An empty order is enough here: the manager of the type exists but has no active provider, so
  // the stored text is given back whole as the label and the mediation stays empty.
  manager.CreateOrUpdateProviders(Settings(R"({"Interstitial": []})"));
  engine::Preferences::Current().SetString("lastadsinfoshowmediationInterstitial", "AdMob_High X");
  manager.GetLastInfo(AdType::Interstitial, label, mediation);
  EXPECT_EQ(label, "AdMob_High X");
  EXPECT_EQ(mediation, "");
}

// A second InitAds must not subscribe again. `enabled` is a static that follows the facade's
// switch through that one subscription.
TEST_F(AdsManagerTest, StartingSubscribesToTheSwitchOnceAndLoadsTheSettings) {
  manager.InitAds(true);
  manager.InitAds(true);
  EXPECT_EQ(AdsInterop::OnAdsEnabled.count(), 1);
  EXPECT_TRUE(AdsManager::enabled);
  AdsInterop::EnableAds(false);
  EXPECT_FALSE(AdsManager::enabled);
}

}  // namespace
}  // namespace Kelvo::ADS::Core
