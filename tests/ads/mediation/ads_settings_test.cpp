// The mediation settings: the packaged record, the record built from the project settings' Google
// ad units, and the JSON form.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ads/mediation/ads_settings.h"
#include "framework/settings/kelvo_settings.h"
#include "tests/ads/ads_fixture.h"
#include "tests/support/files.h"
#include "tests/support/temporary_folder.h"

namespace Kelvo::ADS::Core {
namespace {

using ::testing::ElementsAre;

// A null entry is written as "(none)", so the list keeps its length and the positions that the
// orders refer to can still be checked.
std::vector<std::string> Identifiers(const AdsSettingsData& data) {
  std::vector<std::string> ids;
  for (const auto& info : data.providers)
    ids.push_back(info ? info->identifier() : "(none)");
  return ids;
}

class AdsSettingsTest : public ADS::testing::AdsTest {
 protected:
  // A record built from these project-settings parameters on Android.
  AdsSettingsData Built(std::vector<ProviderSettings> parameters) {
    // The project settings must be in place before OverwriteFromKelvoSettings, which takes its
    // parameters from them and not from an argument.
    KelvoSettings::settings().android_provider_settings = std::move(parameters);
    AdsSettingsData data;
    EXPECT_TRUE(data.OverwriteFromKelvoSettings(engine::Platform::Android));
    return data;
  }
};

// The banner and interstitial units tagged HIGHGAD are merged into one provider, AdMob_High at 0.
// The rewarded unit gets a provider of its own at 1. So the banner and interstitial orders both
// hold 0, and the rewarded order holds 1.
TEST_F(AdsSettingsTest, TheGoogleAdUnitsGiveProvidersAndOrders) {
  const AdsSettingsData data = Built({{0, "HIGHGAD_BANNER", "b-high"},
                                      {1, "HIGHGAD_INTERSTITIAL", "i-high"},
                                      {2, "REWARDED", "r-1"}});
  EXPECT_THAT(Identifiers(data), ElementsAre("AdMob_High", "AdMobRewarded"));
  EXPECT_THAT(*data.Banner, ElementsAre(0));
  EXPECT_THAT(*data.Interstitial, ElementsAre(0));
  EXPECT_THAT(*data.Rewarded, ElementsAre(1));
  // Compared as text, so the order of the keys counts, and units that were not given must appear
  // as empty strings.
  EXPECT_EQ(data.providers[0]->settings,
            R"({"AppID":"","banner_AdUnit":"b-high","inter_AdUnit":"i-high","reward_AdUnit":""})");
  EXPECT_EQ(data.providers[1]->settings,
            R"({"AppID":"","banner_AdUnit":"","inter_AdUnit":"","reward_AdUnit":"r-1"})");
}

// "SOMETHING" matches no tag: it adds AdMob_Low to the providers, but no order leads to it. The
// interstitial and rewarded orders are present and empty, which is not the same as missing.
TEST_F(AdsSettingsTest, AParameterWithoutATagListsTheLowProviderWithNoOrder) {
  const AdsSettingsData data = Built({{0, "MIDGAD_BANNER", "b-mid"}, {1, "SOMETHING", "x"}});
  EXPECT_THAT(Identifiers(data), ElementsAre("AdMob_Mid", "AdMob_Low"));
  EXPECT_THAT(*data.Banner, ElementsAre(0));
  EXPECT_TRUE(data.Interstitial->empty());
  EXPECT_TRUE(data.Rewarded->empty());
}

TEST_F(AdsSettingsTest, OnlyThePhoneBuildsFromParametersButEveryPlatformTakesTheFlags) {
  KelvoSettings::settings().android_provider_settings = {{0, "HIGHGAD_BANNER", "b"}};
  KelvoSettings::settings().advanced_ads_children_tagged = false;
  KelvoSettings::settings().advanced_ads_for_families = true;
  AdsSettingsData desktop;
  // False means that no providers were built; the two flags checked below have been copied all the
  // same. The orders stay unset and do not become empty lists.
  EXPECT_FALSE(desktop.OverwriteFromKelvoSettings(engine::Platform::Desktop));
  EXPECT_TRUE(desktop.providers.empty());
  EXPECT_FALSE(desktop.Interstitial.has_value());
  EXPECT_FALSE(desktop.childrenTagged());
  EXPECT_TRUE(desktop.forFamilies());
  KelvoSettings::settings().android_provider_settings.clear();
  AdsSettingsData no_parameters;
  EXPECT_FALSE(no_parameters.OverwriteFromKelvoSettings(engine::Platform::Android));
}

// The null provider keeps its place in the list, and the number 1 given for ask_consent is read as
// true.
TEST_F(AdsSettingsTest, JsonKeysThatAreAbsentLeaveTheFieldsAndAnAbsentOrderIsNotAnEmptyOne) {
  AdsSettingsData data;
  EXPECT_TRUE(data.ReadJson(nlohmann::json::parse(
      R"({"Interstitial": [], "providers": [{"net": "AdMob", "label": "High"}, null],
          "ask_consent": 1})")));
  EXPECT_TRUE(data.Interstitial.has_value());
  EXPECT_FALSE(data.Rewarded.has_value());
  EXPECT_THAT(Identifiers(data), ElementsAre("AdMob_High", "(none)"));
  EXPECT_TRUE(data.askConsent());
  EXPECT_TRUE(data.childrenTagged());  // a new record is tagged for children
  // A key of the wrong kind keeps its value; the others are read.
  EXPECT_FALSE(data.ReadJson(nlohmann::json::parse(R"({"Banner": "0", "Location": "UA"})")));
  // The false answer reports the bad Banner, but reading went on: the location in the same text
  // has been taken. A text whose top level is not an object is refused too.
  EXPECT_FALSE(data.Banner.has_value());
  EXPECT_EQ(data.Location, "UA");
  EXPECT_FALSE(data.ReadJson(nlohmann::json::parse("[1, 2]")));
}

class PackagedSettingsTest : public ADS::testing::AdsTest {
 protected:
  // Set in the constructor because the framework runs it before SetUp. `folder_` is already built
  // at this point and is destroyed after TearDown.
  PackagedSettingsTest() { options.resources_folder = folder_.path(); }

  engine::testing::TemporaryFolder folder_;
};

TEST_F(PackagedSettingsTest, TheRunningPlatformsRecordIsTakenAndABrokenOneIsLoggedAndRebuilt) {
  engine::testing::WriteFile(folder_.path() / "AdsSettingsAndroid.json",
                             R"({"Rewarded": [0], "providers": [{"net": "Dummy"}]})");
  EXPECT_THAT(Identifiers(*AdsSettings::PrepareDataForPlatform(engine::Platform::Android)),
              ElementsAre("Dummy"));
  // Off the phone the record's name has no platform part, and none is packaged.
  EXPECT_TRUE(AdsSettings::PrepareDataForPlatform(engine::Platform::Desktop)->providers.empty());
  // A record that is not packaged is an ordinary case and writes no error, unlike one that is
  // there but cannot be read.
  EXPECT_TRUE(log.Entries(engine::LogLevel::Error).empty());

  // This unit makes the rebuilt record recognisable: it yields AdMobRewarded, where the packaged
  // file gave Dummy.
  KelvoSettings::settings().android_provider_settings = {{0, "REWARDED", "r"}};
  // The first text is not JSON at all. The second parses but has providers of the wrong kind. In
  // both cases the packaged record is given up and replaced by the one built from the project
  // settings, with one log line.
  for (const char* broken : {"{not json", R"({"providers": 3})"}) {
    engine::testing::WriteFile(folder_.path() / "AdsSettingsAndroid.json", broken);
    log.Clear();
    EXPECT_THAT(Identifiers(*AdsSettings::PrepareDataForPlatform(engine::Platform::Android)),
                ElementsAre("AdMobRewarded"))
        << broken;
    EXPECT_EQ(log.Count("the settings are built from the project settings"), 1) << broken;
  }
}

}  // namespace
}  // namespace Kelvo::ADS::Core
