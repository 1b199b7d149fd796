/*
 * Checks how a prefix, a postfix and a language become a resource path and a full bundle path. The
 * tests go from the constructors to the choice of root, then to the paths joined from it, and end
 * with text form, equality and hash. Results depend on static settings: the global storage path
 * stands in for the prefix "main", and the language list decides which languages go local, so both
 * must be set before a path is asked for.
 */
#include "framework/settings/path_info.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "framework/settings/kelvo_settings.h"

namespace Kelvo {
namespace {

using Languages::Language;

// Paths read only the settings record, so each test installs one of its own: the global storage
// and German kept in local storage.
class PathInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A new container before each test also drops what the previous one changed, such as an
    // emptied storage path.
    KelvoSettings::container = std::make_unique<Linker::ProjectSettingsContainer>();
    KelvoSettings::settings().global_bundle_storage_path = "https://cdn.example/store/bundles";
    KelvoSettings::settings().localized_local_storage = {Languages::German};
  }
};

TEST_F(PathInfoTest, ConstructorsTakePrefixAndPostfixOrAPostfixAlone) {
  // Two texts always name the prefix and the postfix, never a postfix and a flag.
  const PathInfo both("LanguageText/Text", "Bundles");
  EXPECT_EQ(both.prefix, "LanguageText/Text");
  EXPECT_EQ(both.postfix, "Bundles");

  EXPECT_EQ(PathInfo("Bundles"), PathInfo("", "Bundles"));
  EXPECT_EQ(PathInfo("Bundles", PathInfo::Unique{true}), PathInfo("", "Bundles"));
  // Unique{false} stores the prefix "main", which is swapped for the global storage path only when
  // a root is asked for.
  EXPECT_EQ(PathInfo("Bundles", PathInfo::Unique{false}), PathInfo("main", "Bundles"));
  EXPECT_EQ(AssetBundles::PathToBundle("Bundles", PathInfo::Unique{false}),
            PathInfo("main", "Bundles"));
  EXPECT_EQ(AssetBundles::PathToBundle("a", "b"), PathInfo("a", "b"));
}

TEST_F(PathInfoTest, GetRootResource) {
  const struct {
    const char* prefix;
    Language lang;
    bool allow_local_lang;
    bool force_local;
    std::optional<std::string> root;
  } cases[] = {
      // Local storage keeps the last two segments; a root of two segments stays whole.
      {"LanguageText/Text", Languages::English, true, true, "LanguageText/Text"},
      {"Text", Languages::English, true, true, "Text"},
      {"/Text", Languages::English, true, true, "/Text"},
      {"remote/lang/Text/Set", Languages::English, true, true, "Text/Set"},
      {"remote/lang/Text/Set", Languages::English, true, false, "remote/lang/Text/Set"},
      // A language listed in localized_local_storage goes local unless local languages are off.
      {"remote/lang/Text/Set", Languages::German, true, false, "Text/Set"},
      {"remote/lang/Text/Set", Languages::German, false, false, "remote/lang/Text/Set"},
      {"remote/lang/Text/Set", Languages::German, false, true, "Text/Set"},
      {"main", Languages::English, true, false, "https://cdn.example/store/bundles"},
      {"main", Languages::English, true, true, "store/bundles"},
      {"", Languages::English, true, false, std::nullopt},
      {"", Languages::German, true, true, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.prefix) + " " + Languages::ToString(c.lang) + " " +
                 std::to_string(c.allow_local_lang) + std::to_string(c.force_local));
    EXPECT_EQ(PathInfo(c.prefix, "").GetRootResource(c.lang, c.allow_local_lang, c.force_local),
              c.root);
  }
}

TEST_F(PathInfoTest, BuildResourceJoinsRootLanguageAndPostfix) {
  const PathInfo text = Linker::ProjectSettingsContainer().localized_text_path;
  // The parts are joined with no separator, so "LanguageText/Text" and "english" run together. A
  // prefix that means a folder must bring its own slash.
  EXPECT_EQ(text.BuildResource(Languages::English), "LanguageText/Textenglish");
  EXPECT_EQ(PathInfo("Fonts/Main", ".asset").BuildResource(Languages::None), "Fonts/Main.asset");
  // The empty piece after the trailing slash counts as a segment, so the last two are "Text" and
  // "", giving "Text/" before "german".
  EXPECT_EQ(PathInfo("remote/lang/Text/", ".json").BuildResource(Languages::German),
            "Text/german.json");
  EXPECT_EQ(PathInfo("remote/lang/Text/", ".json").BuildResource(Languages::German, false),
            "remote/lang/Text/german.json");
  EXPECT_EQ(PathInfo(".json").BuildResource(Languages::Belarusian), "belarusian.json");
}

// With a storage root the order is root, platform, version, language, postfix, and an empty
// platform or version is dropped with its slash. Without one the version is left out, so "123"
// does not appear in "Local/Android/englishBundles". A language kept locally starts from
// local_root, not from the shortened "store/bundles" that GetRootResource gives.
TEST_F(PathInfoTest, PathPutsTheStorageRootBeforePlatformAndVersion) {
  const struct {
    PathInfo path;
    Language lang;
    const char* local_root;
    const char* platform;
    const char* version;
    bool allow_local_lang;
    const char* expected;
  } cases[] = {
      // A storage root is followed by "/", then the platform and version folders.
      {PathInfo("https://cdn.example/b", "/scenes"), Languages::English, "Local", "Android", "123",
       true, "https://cdn.example/b/Android/123/english/scenes"},
      {PathInfo("Bundles", PathInfo::Unique{false}), Languages::None, "Local", "iOS", "", true,
       "https://cdn.example/store/bundles/iOS/Bundles"},
      {PathInfo("https://cdn.example/b", ""), Languages::None, "Local", "", "", true,
       "https://cdn.example/b/"},
      // Without a storage root: the local root and the platform.
      {PathInfo("Bundles"), Languages::English, "Local", "Android", "123", true,
       "Local/Android/english"
       "Bundles"},
      {PathInfo("Bundles"), Languages::None, "", "", "123", true, "Bundles"},
      // A language kept locally has no storage root, unless local languages are off.
      {PathInfo("Bundles", PathInfo::Unique{false}), Languages::German, "Local", "Android", "123",
       true, "Local/Android/germanBundles"},
      {PathInfo("Bundles", PathInfo::Unique{false}), Languages::German, "Local", "Android", "123",
       false, "https://cdn.example/store/bundles/Android/123/germanBundles"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    // The fifth argument is true here and false below with one expected text, so no row may depend
    // on it.
    EXPECT_EQ(c.path.Path(c.lang, c.local_root, c.platform, c.version, true, c.allow_local_lang),
              c.expected);
    EXPECT_EQ(c.path.Path(c.lang, c.local_root, c.platform, c.version, false, c.allow_local_lang),
              c.expected);
  }
}

TEST_F(PathInfoTest, PathWithEmptyGlobalStorageFallsBackToTheLocalRoot) {
  KelvoSettings::settings().global_bundle_storage_path = "";
  // An empty storage path counts as no root, so the version "9" disappears along with it.
  EXPECT_EQ(PathInfo("Bundles", PathInfo::Unique{false}).Path(Languages::None, "Local", "iOS", "9"),
            "Local/iOS/Bundles");
}

TEST_F(PathInfoTest, ToStringIsThePathWithoutLanguageOrSegments) {
  EXPECT_EQ(PathInfo("LanguageText/Text", "").ToString(), "LanguageText/Text/");
  EXPECT_EQ(PathInfo("Bundles").ToString(), "Bundles");
  EXPECT_EQ(PathInfo("Bundles", PathInfo::Unique{false}).ToString(),
            "https://cdn.example/store/bundles/Bundles");
}

TEST_F(PathInfoTest, EqualityAndHashUseBothParts) {
  EXPECT_EQ(PathInfo("a", "b"), PathInfo("a", "b"));
  EXPECT_NE(PathInfo("a", "b"), PathInfo("a", "c"));
  EXPECT_NE(PathInfo("a", "b"), PathInfo("c", "b"));
  // The parts swapped or moved across the boundary are other paths.
  EXPECT_NE(PathInfo("a", "b"), PathInfo("b", "a"));
  // Both pairs join to "ab", so comparing only the joined text would make them equal.
  EXPECT_NE(PathInfo("ab", ""), PathInfo("a", "b"));

  const std::hash<PathInfo> hash;
  EXPECT_EQ(hash(PathInfo("a", "b")), hash(PathInfo("a", "b")));
  // A symmetric mix of the two hashes, such as a plain XOR, would give both orders the same value.
  EXPECT_NE(hash(PathInfo("a", "b")), hash(PathInfo("b", "a")));
  const std::unordered_set<PathInfo> set = {PathInfo("a", "b"), PathInfo("a", "b"),
                                            PathInfo("b", "a"), PathInfo("ab", "")};
  EXPECT_EQ(set.size(), 3u);
}

}  // namespace
}  // namespace Kelvo
