// bomsel run on settings of its own, as a packager edits them: a copy of the packaged resources
// whose ProjectSettings.json has some fields replaced. A run on the phone asks its servers, so
// every case there leaves them empty or on this machine. What the run says of delays out of range
// and of a "hosts" object that names a few servers or one over plain http.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/child_program.h"
#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

using app::testing::Outcome;
using app::testing::RunProgram;

struct SettingsCase {
  const char* name;
  const char* patch;  // fields that replace the packaged ProjectSettings.json's own
  const char* platform;
  // Lines the run writes exactly once each, and texts it never writes.
  std::vector<std::string> said_once;
  std::vector<std::string> never;
};

void PrintTo(const SettingsCase& c, std::ostream* out) {
  *out << c.name;
}

class ProgramOnSettings : public testing::TestWithParam<SettingsCase> {
 protected:
  // The packaged resources with the case's patch in their settings.
  fs::path PatchedResources() {
    const fs::path resources = folder_ / "resources";
    fs::copy(BOMSEL_SOURCE_DIR "/content/resources", resources, fs::copy_options::recursive);
    nlohmann::json settings =
        nlohmann::json::parse(std::ifstream(resources / "ProjectSettings.json"));
    const nlohmann::json patch = nlohmann::json::parse(GetParam().patch);
    for (const auto& [field, value] : patch.items())
      settings[field] = value;
    std::ofstream(resources / "ProjectSettings.json", std::ios::trunc) << settings.dump(2);
    return resources;
  }

  engine::testing::TemporaryFolder folder_{"settings_program"};
};

size_t Count(const std::string& output, const std::string& text) {
  size_t count = 0;
  for (size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + 1))
    ++count;
  return count;
}

TEST_P(ProgramOnSettings, SaysEachProblemOnceAndRunsOnTheRest) {
  const fs::path resources = PatchedResources();
  const Outcome outcome =
      RunProgram({"--data", (folder_ / "data").string(), "--resources", resources.string(),
                  "--platform", GetParam().platform, "--seconds", "5"});
  EXPECT_EQ(outcome.signal, 0) << outcome.output;
  EXPECT_EQ(outcome.exit_status, 0) << outcome.output;
  EXPECT_NE(outcome.output.find("scene MainMenu is active"), std::string::npos) << outcome.output;
  for (const std::string& line : GetParam().said_once)
    EXPECT_EQ(Count(outcome.output, line), 1u) << line << "\n" << outcome.output;
  for (const std::string& text : GetParam().never)
    EXPECT_EQ(outcome.output.find(text), std::string::npos) << text << "\n" << outcome.output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramOnSettings,
    testing::Values(
        // Kept as they came, -1 paced nothing and 2^63 meant no interstitial ever.
        SettingsCase{"AdDelaysOutOfRange",
                     R"({"ads_interstitial_delay": -1,
                         "ads_rewarded_vidoe_delay": 9223372036854775808})",
                     "desktop",
                     {"ERROR KelvoSettings: record ProjectSettings has fields out of range "
                      "(ads_interstitial_delay = -1, not from 0 to 86400, "
                      "ads_rewarded_vidoe_delay = 9223372036854775808, not from 0 to 86400); "
                      "their defaults are used"},
                     {}},
        // The names left out used to be unknown: an error each time one was asked.
        SettingsCase{"HostsNamingOneServer",
                     R"({"hosts": {"store": "https://127.0.0.1:9/"}})",
                     "desktop",
                     {"GoogleAnalytics: no collection host is set; no hits are sent"},
                     {"ServerHosts:", "ERROR"}},
        // On the phone every server is asked for something; left empty, each says once that it
        // asks nothing (the ad rules went to a bare path).
        SettingsCase{"HostsLeftEmptyOnThePhone",
                     R"({"hosts": {"promotion": "", "analytics": ""}})",
                     "android",
                     {"PromoModule: no promotion server is set; the cached list stays",
                      "AdsSettings: no promotion server is set; the ad rules are not asked for",
                      "GoogleAnalytics: no collection host is set; no hits are sent"},
                     {"ServerHosts:", "getmediationrules"}},
        // A plain http server took the whole table down as "a field of the wrong type".
        SettingsCase{"HostOverPlainHttp",
                     R"({"hosts": {"analytics": "http://127.0.0.1:9/"}})",
                     "desktop",
                     {"ERROR KelvoSettings: record ProjectSettings names host analytics at an "
                      "address that is refused: https is required; it stays unset",
                      "GoogleAnalytics: no collection host is set; no hits are sent"},
                     {"wrong type", "ServerHosts:"}}),
    [](const testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

}  // namespace
