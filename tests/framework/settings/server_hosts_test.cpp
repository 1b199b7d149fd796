/*
 * Checks how server addresses are looked up by name, replaced at run time and accepted or refused.
 * The fixture writes a settings file, resets the static settings and then starts an engine on that
 * folder, so lookups find these two hosts. Overrides are dropped when the settings are reset,
 * while the last test judges addresses from their text alone.
 */
#include "framework/settings/server_hosts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/engine.h"
#include "engine/log.h"
#include "framework/settings/kelvo_settings.h"
#include "tests/support/temporary_folder.h"

namespace Kelvo {
namespace {

class ServerHostsTest : public ::testing::Test {
 protected:
  ServerHostsTest() {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // engine starts.
    std::ofstream(folder_ / "ProjectSettings.json")
        << R"({"hosts": {"store": "https://store.kelvo.example",
                         "promotion": "https://promo.kelvo.example/Scr/"}})";
    KelvoSettings::Reset();
    engine::EngineOptions options;
    options.resources_folder = folder_.path();
    engine_ = std::make_unique<engine::Engine>(options);
  }
  // The settings are static and outlive the fixture, so this record is dropped before the next
  // test can read it.
  ~ServerHostsTest() override { KelvoSettings::Reset(); }

  engine::testing::TemporaryFolder folder_{"hosts"};
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(ServerHostsTest, AHostIsLookedUpByNameInTheSettings) {
  engine::LogCapture log;
  EXPECT_EQ(ServerHosts::Address("promotion"), "https://promo.kelvo.example/Scr/");
  EXPECT_EQ(ServerHosts::Address("store"), "https://store.kelvo.example");
  EXPECT_TRUE(ServerHosts::Has("store"));
  EXPECT_TRUE(log.Entries().empty());

  EXPECT_FALSE(ServerHosts::Has("collection"));
  EXPECT_EQ(ServerHosts::Address("collection"), "");
  // Has and Address both missed, yet one error is logged for the two.
  ASSERT_EQ(log.Entries(engine::LogLevel::Error).size(), 1u);
  EXPECT_TRUE(log.Contains("ServerHosts: the settings name no host called 'collection'"));
}

TEST_F(ServerHostsTest, AnOverrideHoldsUntilTheSettingsAreLoadedAgain) {
  ServerHosts::Override("store", "https://127.0.0.1:8443");
  ServerHosts::Override("collection", "https://127.0.0.1:8444/");
  EXPECT_EQ(ServerHosts::Address("store"), "https://127.0.0.1:8443");
  EXPECT_EQ(ServerHosts::Address("collection"), "https://127.0.0.1:8444/");
  EXPECT_EQ(ServerHosts::Address("promotion"), "https://promo.kelvo.example/Scr/");

  KelvoSettings::Reset();  // as a new game does
  EXPECT_EQ(ServerHosts::Address("store"), "https://store.kelvo.example");
  EXPECT_FALSE(ServerHosts::Has("collection"));
}

TEST(ServerHostsRefusal, SaysWhyAnAddressCannotBeAHost) {
  const struct {
    const char* address;
    // An empty text means the address is accepted. The scheme is matched without regard to case,
    // and "http:/" lacks the second slash, so it is not taken for http.
    const char* refusal;
  } cases[] = {
      {"https://127.0.0.1:8443/Scr/", ""},
      {"HTTPS://promo.kelvo.example", ""},
      {"http://127.0.0.1/", "https is required"},
      {"Http://promo.kelvo.example/Scr/", "https is required"},
      {"http:/", "it is not an https address"},
      {"ftp://127.0.0.1/", "it is not an https address"},
      {"promo.kelvo.example/Scr/", "it is not an https address"},
      {"", "it is not an https address"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ServerHosts::Refusal(c.address), c.refusal) << c.address;
}

}  // namespace
}  // namespace Kelvo
