/*
 * Pins down how a text's address becomes the path of its cache file. PlainFileName turns bytes it
 * does not accept into underscores, and PathFor puts the address's last segment, the application
 * version and ".t", cleaned the same way, under "CachedText". Without a cache folder PathFor gives
 * no path and logs why.
 */
#include "framework/localization/text_cache.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/framework/localization/localization_fixture.h"

namespace Kelvo::LocalizationTests {
namespace {

using Localization::TextCache;

TEST(TextCacheName, OnlyPlainCharactersAndNoLeadingDotSurvive) {
  EXPECT_EQ(TextCache::PlainFileName("Textenglish1.0.0.t"), "Textenglish1.0.0.t");
  EXPECT_EQ(TextCache::PlainFileName("Text_en-GB.t"), "Text_en-GB.t");
  // Just the first dot of the name is replaced: ".." becomes "_.", the slash "_", and the second
  // ".." stays as it is.
  EXPECT_EQ(TextCache::PlainFileName("../../etc/passwd"), "_._.._etc_passwd");
  EXPECT_EQ(TextCache::PlainFileName(".hidden.t"), "_hidden.t");
  EXPECT_EQ(TextCache::PlainFileName("a\\b:c d?.t"), "a_b_c_d_.t");
  EXPECT_EQ(TextCache::PlainFileName("Текст.t"), "__________.t");  // every byte of the letters
  // The explicit length keeps the zero byte and the "b"; the bare literal would end at "a".
  EXPECT_EQ(TextCache::PlainFileName(std::string("a\0b", 3)), "a_b");
}

class TextCachePathTest : public LocalizationTest {
 protected:
  TextCachePathTest() { options.version = "1.2/3"; }
};

TEST_F(TextCachePathTest, TheFileIsTheLastSegmentAndTheVersionInsideCachedText) {
  const std::filesystem::path folder = options.cache_folder / "CachedText";
  EXPECT_EQ(TextCache::PathFor("https://h.org:8443/a/Textenglish"), folder / "Textenglish1.2_3.t");
  // The escape is not decoded, so its "%" alone becomes "_". The query has to go before the last
  // segment is taken, or its slash would start a new one.
  EXPECT_EQ(TextCache::PathFor("https://h.org/a/Text%20ru?v=/x#y"), folder / "Text_20ru1.2_3.t");
  EXPECT_EQ(TextCache::PathFor("https://h.org/a/.."), folder / "_.1.2_3.t");
  EXPECT_EQ(TextCache::PathFor("https://h.org"), folder / "1.2_3.t");
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

class NoCacheFolderTest : public LocalizationTest {
 protected:
  NoCacheFolderTest() { options.cache_folder.clear(); }
};

TEST_F(NoCacheFolderTest, WithoutATemporaryCacheFolderNothingIsCached) {
  EXPECT_FALSE(TextCache::PathFor("https://h.org/a/Textenglish"));
  EXPECT_TRUE(log.Contains("LoadableLangText: there is no temporary cache folder"));
}

}  // namespace
}  // namespace Kelvo::LocalizationTests
