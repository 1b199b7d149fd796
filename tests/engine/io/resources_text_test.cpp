/*
 * Checks how Resources finds text in its folder and what it reports on a miss. LoadTextAsset takes
 * a path without extension and tries several in a fixed order, while LoadText takes the file's
 * full name. The tests write files into a temporary folder first, then compare the loaded text or
 * the error's code and message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/io/resources.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

class TextAssetTest : public ::testing::Test {
 protected:
  // Creates the parent folders first, as the stream would not, and closes the file at the end of
  // its statement so that a load right after sees the whole text.
  void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((folder_ / path).parent_path());
    std::ofstream(folder_ / path, std::ios::binary) << text;
  }

  // Has to be declared before resources_, which is initialised from its path.
  testing::TemporaryFolder folder_{"texts"};
  Resources resources_{folder_.path()};
};

TEST_F(TextAssetTest, FindsTheTextUnderAnyOfItsExtensionsInOrder) {
  Write("LanguageText/Textenglish.xml", "<LocalizationText/>");
  Write("LanguageText/Textrussian.csv", "Keys,Russian\n");
  Write("LanguageText/Textgerman.txt", "plain");
  Write("LanguageText/Textfrench.csv", "csv");
  // Written after the .csv of the same name, so the two compete and the extension order decides.
  Write("LanguageText/Textfrench.json", "{}");
  // A directory whose name fits an earlier extension must be passed over, so that the search goes
  // on to the .txt file.
  std::filesystem::create_directories(folder_ / "LanguageText/Textdutch.json");
  Write("LanguageText/Textdutch.txt", "not the folder");

  const std::pair<const char*, const char*> found[] = {
      {"LanguageText/Textenglish", "<LocalizationText/>"},
      {"LanguageText/Textrussian", "Keys,Russian\n"},
      {"LanguageText/Textgerman", "plain"},
      {"LanguageText/Textfrench", "{}"},  // .json before .csv
      {"LanguageText/Textdutch", "not the folder"},
  };
  for (auto [path, text] : found) {
    auto loaded = resources_.LoadTextAsset(path);
    ASSERT_TRUE(loaded) << path;
    EXPECT_EQ(*loaded, text) << path;
  }
}

TEST_F(TextAssetTest, AMissingTextIsNotFound) {
  Write("LanguageText/Textenglish.xml", "<x/>");
  // The first has no file, the second differs in one letter's case, and the third already carries
  // the extension that the search would add.
  for (const char* path :
       {"LanguageText/Textitalian", "LanguageText/textenglish", "LanguageText/Textenglish.xml"}) {
    auto loaded = resources_.LoadTextAsset(path);
    ASSERT_FALSE(loaded) << path;
    EXPECT_EQ(loaded.error().code, ErrorCode::NotFound);
    EXPECT_NE(loaded.error().message.find(std::string("no text resource ") + path),
              std::string::npos);
  }
}

// An engine started without a resources folder reads nothing, not even what lies in the working
// folder under the same names.
TEST_F(TextAssetTest, WithoutAFolderNothingIsPackaged) {
  Write("ProjectSettings.json", "{}");
  Write("LanguageText/Textenglish.xml", "<x/>");
  const std::filesystem::path was = std::filesystem::current_path();
  // An empty folder joined with a relative path leaves that path relative, so a plain join would
  // find these two files from here.
  std::filesystem::current_path(folder_);
  Resources none{std::filesystem::path()};
  const auto record = none.LoadRecord("ProjectSettings");
  const auto text = none.LoadTextAsset("LanguageText/Textenglish");
  // The working folder is restored before the assertions, because a failing ASSERT leaves the test
  // at once and would strand later tests in a temporary folder.
  std::filesystem::current_path(was);
  ASSERT_FALSE(record);
  EXPECT_EQ(record.error().code, ErrorCode::NotFound);
  ASSERT_FALSE(text);
  EXPECT_EQ(text.error().code, ErrorCode::NotFound);
}

// A text's file is named as `folder / path` names it, whether the folder ends in a separator or
// not, and a path from the root stands alone: what is read and what a miss names agree with it.
TEST_F(TextAssetTest, ATextIsNamedAsTheFolderJoinedWithItsPath) {
  Write("Animators/Door.json", "{\"door\": 1}");
  const std::string folder = folder_.path().string();
  // Joining a folder with an absolute path yields the absolute path alone, so both bases must
  // reach the same file.
  const std::string absolute = (folder_.path() / "Animators/Door.json").string();
  for (const std::string& base : {folder, folder + "/"}) {
    const Resources resources{std::filesystem::path(base)};
    for (const std::string& path : {std::string("Animators/Door.json"), absolute}) {
      auto text = resources.LoadText(path);
      ASSERT_TRUE(text) << base << " " << path;
      EXPECT_EQ(*text, "{\"door\": 1}");
    }
    // The doubled slash has to appear unchanged in the message, since joining paths does not
    // normalise them.
    for (const std::string& path : {std::string("Animators/Gate.json"),
                                    std::string("Animators//Gate.json"), absolute + ".old"}) {
      auto text = resources.LoadText(path);
      ASSERT_FALSE(text) << base << " " << path;
      // The join adds a separator only where the base lacks one, so "base" and "base/" lead to the
      // same expected name.
      EXPECT_EQ(text.error().message,
                "no resource at " + (std::filesystem::path(base) / path).string());
    }
  }
}

}  // namespace
}  // namespace engine
