/*
 * Pins down the values the framework derives from its settings: the number read from a version
 * text, the store links with their referral query, and the path of a cached icon. The functions
 * under test are static and take platform, identifier and version from the engine alive at the
 * time, so each case builds its engine before calling them. Table rows vary one input at a time
 * where the outcome depends on it. Input that cannot be used gives an empty text, or 1 for a
 * version, and the log tells an error from a plain "not here".
 */
#include "framework/services/const_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "tests/framework/services/data_folder_fixture.h"

namespace Kelvo {
namespace {

namespace fs = std::filesystem;
using ADS::AdType;
using engine::Platform;

// Characters other than digits are skipped, so "v1.0-beta2" gives 1, 0, 2 and thus 102. The
// largest value that fits is 4294967295; one more, or eleven digits spread over dots, falls back
// to 1. So does text without a digit, whereas "0.0" has digits and stays 0.
TEST(ConstSettings, VersionNumberReadsEveryDigitInOrder) {
  const struct {
    const char* version;
    uint32_t number;
  } cases[] = {
      {"1.2.3", 123}, {"2.10", 210},     {"1.0.1.0", 1010},           {"v1.0-beta2", 102},
      {"007", 7},     {"0.0", 0},        {"4294967295", 4294967295u}, {"", 1},
      {"beta", 1},    {"4294967296", 1}, {"99999999999", 1},          {"1.2.3.4.5.6.7.8.9.0.1", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ConstSettings::GetVersionNumber(c.version), c.number) << '"' << c.version << '"';
  }
}

TEST(ConstSettings, VersionNumberOfTheRunningApplication) {
  engine::EngineOptions options;
  // A two-digit last part shows that digits are strung together: 3, 4 and 15 make 3415.
  options.version = "3.4.15";
  engine::Engine engine(options);
  EXPECT_EQ(ConstSettings::GetVersionNumber(), 3415u);
}

engine::EngineOptions On(Platform platform) {
  engine::EngineOptions options;
  options.platform = platform;
  // Differs from the alias the links point to, so the expectations can tell the linked application
  // from the one named in utm_term.
  options.identifier = "com.kelvo.bomsel";
  return options;
}

// The whole referral query is one value of the referrer parameter, so its own = and & appear as
// %3D and %26. An empty source drops the query altogether, while an empty medium or campaign and
// AdType::None drop just their own part.
TEST(ConstSettingsStoreLinks, ReferralQueryPerPlatform) {
  const std::string android = "market://details?id=com.kelvo.cars";
  const struct {
    Platform platform;
    const char* source;
    const char* medium;
    AdType content;
    const char* campaign;
    // The row that sets this expects a link without utm_term.
    bool self_refferel;
    std::string link;
  } cases[] = {
      {Platform::Android, "Promo", "banner", AdType::None, "", false,
       android +
           "&referrer=utm_source%3DPromo%26utm_medium%3Dbanner%26utm_term%3Dcom.kelvo.bomsel"},
      {Platform::Android, "Promo", "banner", AdType::Interstitial, "spring", false,
       android + "&referrer=utm_source%3DPromo%26utm_medium%3Dbanner%26utm_term%3Dcom.kelvo.bomsel"
                 "%26utm_content%3DInterstitial%26utm_campaign%3Dspring"},
      {Platform::Android, "Promo", "", AdType::Rewarded, "", true,
       android + "&referrer=utm_source%3DPromo%26utm_content%3DRewarded"},
      {Platform::Android, "", "banner", AdType::Interstitial, "spring", false, android},
      {Platform::Editor, "Promo", "banner", AdType::None, "", false,
       android +
           "&referrer=utm_source%3DPromo%26utm_medium%3Dbanner%26utm_term%3Dcom.kelvo.bomsel"},
      {Platform::Editor, "", "banner", AdType::None, "", false, android},
      {Platform::Desktop, "Promo", "banner", AdType::Interstitial, "spring", false, ""},
  };
  for (const auto& c : cases) {
    // The platform is an engine option, so each row needs an engine of its own.
    engine::Engine engine(On(c.platform));
    engine::LogCapture log;
    EXPECT_EQ(ConstSettings::GetUTMLink("com.kelvo.cars", c.source, c.medium, c.content, c.campaign,
                                        c.self_refferel),
              c.link)
        << engine::ToString(c.platform) << " source \"" << c.source << '"';
    // Holds for the desktop row as well: having no store link there is a normal result, not an
    // error.
    EXPECT_TRUE(log.Entries().empty());
  }
}

TEST(ConstSettingsStoreLinks, OwnStorePageAsTheUpdateButtonOpensIt) {
  const struct {
    Platform platform;
    std::string link;
  } cases[] = {
      {Platform::Android,
       "market://details?id=com.kelvo.bomsel&referrer=utm_source%3DOpenSelf"
       "%26utm_medium%3Dkelvo_referral"},
      {Platform::Editor,
       "market://details?id=com.kelvo.bomsel&referrer=utm_source%3DOpenSelf"
       "%26utm_medium%3Dkelvo_referral"},
      {Platform::Desktop, ""},
  };
  for (const auto& c : cases) {
    engine::Engine engine(On(c.platform));
    // The alias is the identifier given in the options, on desktop too, where the link is empty.
    EXPECT_EQ(ConstSettings::GetApplicationAlias(), "com.kelvo.bomsel");
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), c.link) << engine::ToString(c.platform);
  }
}

// An alias needs at least two characters. The length is judged even on desktop, where "ab" yields
// an empty link without an error but "a" is reported.
TEST(ConstSettingsStoreLinks, TooShortAnAliasIsAnErrorOnEveryPlatform) {
  const struct {
    Platform platform;
    const char* alias;
    bool error;
  } cases[] = {
      {Platform::Android, "a", true},   {Platform::Android, "", true},
      {Platform::Editor, "a", true},    {Platform::Desktop, "a", true},
      {Platform::Desktop, "ab", false},
  };
  for (const auto& c : cases) {
    engine::Engine engine(On(c.platform));
    engine::LogCapture log;
    EXPECT_EQ(ConstSettings::GetMarketURL(c.alias), "");
    EXPECT_EQ(ConstSettings::GetUTMLink(c.alias, "Promo", "banner"), "");
    // Both calls above log the error once, which makes two per row.
    const int errors = c.error ? 2 : 0;
    EXPECT_EQ(log.Count("ConstSettings: GetApplicationMarketURL( app_alias ) is empty"), errors)
        << engine::ToString(c.platform) << " \"" << c.alias << '"';
    // Counting by level as well rules out further errors with a different text.
    EXPECT_EQ(log.Entries(engine::LogLevel::Error).size(), static_cast<size_t>(errors));
  }
}

// Letters, digits and the characters - . _ ~ stay as they are; the rest is encoded byte by byte,
// so a space becomes %20 and a two-byte UTF-8 character becomes %C3%BC. The identifier used for
// utm_term goes through the same step, turning + into %2B.
TEST(ConstSettingsStoreLinks, AliasAndValuesArePercentEncoded) {
  engine::EngineOptions options = On(Platform::Android);
  options.identifier = "com.kelvo.bomsel+beta";
  engine::Engine engine(options);
  EXPECT_EQ(ConstSettings::GetMarketURL("com.a b/c?d=e&f#g"),
            "market://details?id=com.a%20b%2Fc%3Fd%3De%26f%23g");
  EXPECT_EQ(ConstSettings::GetUTMLink("Com.Kelvo-Cars_2~x", "a&utm_term=evil", "x y%",
                                      AdType::Native, "\xC3\xBC/\n"),
            "market://details?id=Com.Kelvo-Cars_2~x&referrer=utm_source%3Da%26utm_term%3Devil"
            "%26utm_medium%3Dx%20y%25%26utm_term%3Dcom.kelvo.bomsel%2Bbeta"
            "%26utm_content%3DNative%26utm_campaign%3D%C3%BC%2F%0A");
}

class StorageIconPathTest : public ServiceTests::DataFolderTest {
 protected:
  // Ends with a slash so that a file name can be appended directly.
  std::string Folder() const { return data_folder().string() + "/KelvoPromo/"; }
};

// What follows the first slash is cut off, so two aliases that differ only there share one icon
// file. A single character is enough here, unlike for store links.
TEST_F(StorageIconPathTest, NamedAfterTheAliasUpToItsFirstSlashInACreatedFolder) {
  const struct {
    const char* alias;
    const char* file;
  } cases[] = {
      {"com.kelvo.cars", "com.kelvo.cars.png"},
      {"com.kelvo.cars/extra/more", "com.kelvo.cars.png"},
      {"id1234-x_y", "id1234-x_y.png"},
      {"a", "a.png"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ConstSettings::GetStorageIconPath(c.alias), Folder() + c.file) << c.alias;
  }
  // The folder did not have to exist: asking for a path creates it.
  EXPECT_TRUE(fs::is_directory(Folder()));
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(StorageIconPathTest, AnAliasThatIsNoPlainPackageNameIsNotCached) {
  // The leading slash leaves an empty name after the cut, and "../../etc/passwd" leaves "..". The
  // others start with a dot or contain a character beyond the letters, digits, dots, dashes and
  // underscores accepted above.
  for (const char* alias : {"", "/com.kelvo.cars", "..", "../../etc/passwd", ".hidden", "a b",
                            "a\\..\\b", "~user", "com:kelvo", "\xC3\xBC"}) {
    // Cleared per alias, so that the single expected error belongs to this one.
    log.Clear();
    EXPECT_EQ(ConstSettings::GetStorageIconPath(alias), "") << alias;
    const std::vector<engine::LogEntry> errors = log.Entries(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << alias;
    // Finding the prefix at position 0 makes this a check that the message starts with it.
    EXPECT_EQ(errors[0].message.rfind("ConstSettings: ", 0), 0u) << errors[0].message;
  }
  // Refused names are turned down before the folder is made.
  EXPECT_FALSE(fs::exists(Folder()));
}

TEST_F(StorageIconPathTest, AFolderThatCannotBeMadeIsLoggedAndGivesNoPath) {
  // The temporary stream closes at the end of this statement, so the file already blocks the
  // folder's path when the icon path is asked for.
  std::ofstream(data_folder() / "KelvoPromo") << "a file where the folder belongs";
  EXPECT_EQ(ConstSettings::GetStorageIconPath("com.kelvo.cars"), "");
  const std::vector<std::string> messages = ExceptionMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("Create storage icon ", 0), 0u) << messages[0];
}

TEST(ConstSettingsStorageIcon, WithoutADataFolderNothingIsCached) {
  engine::Engine engine;  // preferences in memory, no data folder
  engine::LogCapture log;
  EXPECT_EQ(ConstSettings::GetStorageIconPath("com.kelvo.cars"), "");
  const std::vector<engine::LogEntry> entries = log.Entries(engine::LogLevel::Exception);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].message.rfind("Create storage icon ", 0), 0u) << entries[0].message;
  // An empty data folder joined with the subfolder would point to the file system root, so this
  // makes sure nothing was created there.
  EXPECT_FALSE(fs::exists("/KelvoPromo"));
}

}  // namespace
}  // namespace Kelvo
