// What the promotion module offers that nothing in the game calls: the platform's name, the
// platform override the request carries, the diagnostic list of empty apps, and the publisher
// announced with every list read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engagement/promo/service_utils.h"
#include "framework/services/utils.h"
#include "framework/settings/kelvo_settings.h"
#include "tests/engagement/promo/promo_fixture.h"
#include "tests/support/files.h"

namespace Kelvo::EngagementTests {
namespace {

using PromoPlugin::PromoModule;
using PromoPlugin::ServiceUtils;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(PromoPlatformName, NamesTheThreePlatformsTheServerKnowsAndBelowZeroTheRunningOne) {
  const struct {
    int platform;
    const char* name;
  } cases[] = {{0, "Android"}, {1, "IOS"}, {2, "WP"}, {3, ""}, {99, ""}, {-1, "Android"}};
  for (const auto& c : cases)
    EXPECT_EQ(ServiceUtils::GetPlatformName(c.platform), c.name) << c.platform;

  // The running platform is the override while one is set.
  ServiceUtils::OverridePlatform(ServiceUtils::IOS_PLATFORM);
  EXPECT_EQ(ServiceUtils::GetPlatform(), 1);
  EXPECT_EQ(ServiceUtils::GetPlatformName(-5), "IOS");
  ServiceUtils::OverridePlatform(2);
  EXPECT_EQ(ServiceUtils::GetPlatformName(-1), "WP");
  ServiceUtils::OverridePlatform(-1);
  EXPECT_EQ(ServiceUtils::GetPlatform(), ServiceUtils::ANDROID_PLATFORM) << "lifted";
}

class PromoPlatformTest : public PromoTest {};

// The override reaches the server: the platform asked for and the hash made with it.
TEST_F(PromoPlatformTest, AnOverriddenPlatformIsThePlatformTheListIsAskedFor) {
  Serve(kList, List({}));
  ServiceUtils::OverridePlatform(ServiceUtils::IOS_PLATFORM);
  Boot();
  ASSERT_TRUE(TickUntil([this] { return ListRequests() == 1; }));
  const std::string hash =
      Utils::Md5Sum("com.kelvo.bomsel1English" + KelvoSettings::settings().promo_key);
  EXPECT_EQ(Requests()[0],
            std::string(kList) + "?bundle=com.kelvo.bomsel&platform=1&locale=English&hash=" + hash);

  // A platform named by the caller goes before the override.
  PromoModule::LoadPromoSet("", 2, /*ignore_timer=*/true);
  ASSERT_TRUE(TickUntil([this] { return ListRequests() == 2; }));
  EXPECT_THAT(Requests()[1], ::testing::HasSubstr("&platform=2&"));
}

TEST_F(PromoPlatformTest, TheDiagnosticListIsThreeEmptyAppsOfThePublisherPubAcc) {
  Start();
  PromoModule::test();
  const std::vector<std::string> lines = Messages(engine::LogLevel::Info);
  ASSERT_THAT(lines, ::testing::SizeIs(1));
  const nlohmann::json logged = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(logged["pub"], "pub_acc");
  ASSERT_EQ(logged["promo_set"].size(), 3u);
  for (const nlohmann::json& app : logged["promo_set"]) {
    EXPECT_EQ(app, (nlohmann::json{{"app_bundle", ""},
                                   {"app_alias", ""},
                                   {"app_name", ""},
                                   {"app_weight", 0.0},
                                   {"icon_url", ""}}));
  }
  // It reads back as a list the module takes.
  const std::optional<PromoPlugin::PromoData> read = PromoModule::ParsePromoData(lines[0]);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->pub, "pub_acc");
  EXPECT_EQ(read->promo_set.size(), 3u);
}

// Each list read names its publisher: the cached one at start, then the server's; a list without
// one announces nothing and keeps the publisher known.
TEST_F(PromoPlatformTest, ThePublisherOfEachListReadIsAnnounced) {
  engine::testing::WriteFile(CacheFile(), List({App{"com.kelvo.cars"}}, "Cached Games"));
  Serve(kList, List({App{"com.kelvo.cars"}}, "Kelvo Games"));
  std::vector<std::string> announced;
  Start();
  PromoModule::OnAccAliasReceived += engine::Callback<void(const std::string&)>::FromLambda(
      [&](const std::string& pub) { announced.push_back(pub); });
  engine().device().clock_start = kNow;
  ServerHosts::Override("promotion", Url("/Scr/"));
  PromoModule::StaticAwake();
  Tick(1, 1.0 / 60);
  EXPECT_THAT(announced, ElementsAre("Cached Games"));
  ASSERT_TRUE(TickUntil([this] { return ListRequests() == 1 && engine().http().pending() == 0; }));
  Tick(2, 1.0 / 60);
  EXPECT_THAT(announced, ElementsAre("Cached Games", "Kelvo Games"));

  Serve(kList, List({App{"com.kelvo.cars"}}, ""));
  PromoModule::LoadPromoSet("", -1, /*ignore_timer=*/true);
  ASSERT_TRUE(TickUntil([this] { return ListRequests() == 2 && engine().http().pending() == 0; }));
  Tick(2, 1.0 / 60);
  EXPECT_THAT(announced, ElementsAre("Cached Games", "Kelvo Games"));
  EXPECT_EQ(PromoModule::GetPublisher(), "Kelvo Games");
  EXPECT_THAT(Messages(engine::LogLevel::Error), IsEmpty());
}

}  // namespace
}  // namespace Kelvo::EngagementTests
