/*
 * Checks the icon cache on a real data folder: an icon is written under its alias, read back with
 * TryLoad and compared by size, pixels and filter mode. The failure cases check that a bad icon,
 * alias or file leaves no new image behind and is reported in the log.
 */
#include "framework/services/texture2d_utils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "framework/services/const_settings.h"
#include "tests/framework/services/data_folder_fixture.h"

namespace Kelvo {
namespace {

namespace fs = std::filesystem;

// Width and height differ and one corner has its own colour and alpha, so swapped sides, a flipped
// image or lost transparency would show up when the pixels are compared.
engine::Texture2D Icon(engine::Color32 color) {
  engine::Texture2D icon(3, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x)
      icon.SetPixel(x, y, color);
  }
  icon.SetPixel(0, 0, {1, 2, 3, 4});
  return icon;
}

class IconCacheTest : public ServiceTests::DataFolderTest {
 protected:
  std::string IconPath() const { return data_folder().string() + "/KelvoPromo/com.kelvo.cars.png"; }
  // Searching backwards from position 0 can match at the very start alone, so this does not scan
  // the rest of the text.
  bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.rfind(prefix, 0) == 0;
  }
};

TEST_F(IconCacheTest, ACachedIconReadsBackWithTrilinearFiltering) {
  const engine::Texture2D icon = Icon({200, 100, 50, 255});
  // The alias is cut at the slash: "com.kelvo.cars/store" is saved as com.kelvo.cars.png.
  Texture2DUtils::CacheLikeIconFor("com.kelvo.cars/store", icon);
  std::optional<engine::Texture2D> loaded;
  ASSERT_TRUE(Texture2DUtils::TryLoad(IconPath(), loaded));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->width(), 3);
  EXPECT_EQ(loaded->height(), 2);
  EXPECT_EQ(loaded->pixels(), icon.pixels());
  EXPECT_EQ(loaded->filterMode, engine::FilterMode::Trilinear);
  EXPECT_TRUE(ExceptionMessages().empty());
}

TEST_F(IconCacheTest, ANewIconReplacesTheOldThroughATemporaryFile) {
  Texture2DUtils::CacheLikeIconFor("com.kelvo.cars", Icon({255, 0, 0, 255}));
  Texture2DUtils::CacheLikeIconFor("com.kelvo.cars", Icon({0, 0, 255, 255}));
  std::optional<engine::Texture2D> loaded;
  ASSERT_TRUE(Texture2DUtils::TryLoad(IconPath(), loaded));
  EXPECT_EQ(loaded->GetPixel(2, 1), (engine::Color32{0, 0, 255, 255}));
  EXPECT_FALSE(fs::exists(IconPath() + ".tmp"));

  // With the temporary file's place blocked the write fails and the old icon stays whole.
  fs::create_directory(IconPath() + ".tmp");
  // The directory is given content so that a plain, non-recursive remove cannot clear it out of
  // the way.
  fs::create_directory(IconPath() + ".tmp/blocker");
  Texture2DUtils::CacheLikeIconFor("com.kelvo.cars", Icon({0, 255, 0, 255}));
  ASSERT_EQ(ExceptionMessages().size(), 1u);
  EXPECT_TRUE(StartsWith(ExceptionMessages()[0], "Save Icon. ")) << ExceptionMessages()[0];
  ASSERT_TRUE(Texture2DUtils::TryLoad(IconPath(), loaded));
  EXPECT_EQ(loaded->GetPixel(2, 1), (engine::Color32{0, 0, 255, 255}));
}

TEST_F(IconCacheTest, AnEmptyIconOrAnUnsafeAliasWritesNothing) {
  Texture2DUtils::CacheLikeIconFor("com.kelvo.cars", engine::Texture2D());
  EXPECT_FALSE(fs::exists(IconPath()));
  EXPECT_FALSE(fs::exists(IconPath() + ".tmp"));
  ASSERT_EQ(ExceptionMessages().size(), 1u);
  EXPECT_TRUE(StartsWith(ExceptionMessages()[0], "Save Icon. ")) << ExceptionMessages()[0];

  // Clearing the log here lets the last check show that a bad alias gives a "ConstSettings: "
  // message and no exception entry.
  log.Clear();
  Texture2DUtils::CacheLikeIconFor("../escape", Icon({1, 1, 1, 1}));
  EXPECT_TRUE(log.Contains("ConstSettings: "));
  // The "../" would climb out of the KelvoPromo folder, so this is where the file would land if
  // the alias were used as it stands.
  EXPECT_FALSE(fs::exists(data_folder() / "escape.png"));
  EXPECT_TRUE(ExceptionMessages().empty());
}

TEST_F(IconCacheTest, FilesThatAreNoImageOrMissingGiveFalseAndNoTexture) {
  const fs::path not_image = data_folder() / "not_image.png";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before TryLoad opens it.
  std::ofstream(not_image, std::ios::binary) << "<html>not found</html>";
  // The result starts with a texture in it to show that a failed load also empties it.
  std::optional<engine::Texture2D> result = Icon({9, 9, 9, 9});
  EXPECT_FALSE(Texture2DUtils::TryLoad(not_image, result));
  EXPECT_FALSE(result);
  EXPECT_FALSE(Texture2DUtils::TryLoad(data_folder() / "missing.png", result));
  EXPECT_FALSE(result);
  const std::vector<std::string> messages = ExceptionMessages();
  ASSERT_EQ(messages.size(), 2u);
  for (const std::string& message : messages) {
    EXPECT_TRUE(StartsWith(message, "Read texture ")) << message;
  }
}

TEST(Texture2DUtils, CreateOfBytesThatAreNoImageGivesATwoByTwoTexture) {
  engine::LogCapture log;
  const engine::Texture2D texture = Texture2DUtils::Create("not an image");
  EXPECT_EQ(texture.width(), 2);
  EXPECT_EQ(texture.height(), 2);
  EXPECT_EQ(texture.filterMode, engine::FilterMode::Trilinear);
}

}  // namespace
}  // namespace Kelvo
