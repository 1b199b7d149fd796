// Pictures of frames written as PNG files, and the last frame of a run kept for its picture.
#include "engine/render/screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/support/files.h"
#include "tests/support/temporary_folder.h"

namespace engine::testing {
namespace {

// file_ is made from folder_, so folder_ must stay declared above it: members are initialised in
// that order.
class ScreenshotTest : public RenderTest {
 protected:
  TemporaryFolder folder_{"screenshot"};
  const std::filesystem::path file_ = folder_.path() / "menu.png";
};

TEST_F(ScreenshotTest, APictureHoldsThePaintedPixels) {
  MakeSprite("Front", {0, 0}, {4, 4}, {1, 0, 0, 1});
  ASSERT_TRUE(SaveScreenshot(file_).ok());
  Texture2D picture;
  ASSERT_TRUE(picture.LoadImage(ReadFile(file_)));
  // Saving needed no Paint before it. This one draws the same scene for comparison, and since PNG
  // loses nothing the pixels must match exactly.
  Paint();
  EXPECT_EQ(picture.width(), 1920);
  EXPECT_EQ(picture.height(), 1080);
  EXPECT_EQ(picture.pixels(), picture_.pixels());
  EXPECT_EQ(picture.GetPixel(960, 540), (Color32{255, 0, 0, 255}));
}

TEST_F(ScreenshotTest, TheRecorderKeepsTheLastFrameDrawn) {
  FrameRecorder recorder;
  EXPECT_EQ(recorder.lastFrame().width, 0) << "nothing drawn yet";
  // From here on each Tick hands its frame to the recorder; the fixture's Paint plays no part.
  engine_.drawTargets().Open(recorder);
  SpriteRenderer* sprite = MakeSprite("Front", {0, 0}, {4, 4}, {1, 0, 0, 1});
  Tick();
  ASSERT_EQ(recorder.lastFrame().items.size(), 1u);
  // The recorded frame holds its own copy of the colour, so this change shows only after the next
  // Tick.
  sprite->color = {0, 0, 1, 1};
  EXPECT_EQ(recorder.lastFrame().items[0].color, (Color32{255, 0, 0, 255})) << "as drawn";
  Tick();
  EXPECT_EQ(recorder.lastFrame().items[0].color, (Color32{0, 0, 255, 255}));
  Destroy(&sprite->gameObject());
  Tick();
  EXPECT_TRUE(recorder.lastFrame().items.empty()) << "a destroyed object is not drawn";
}

TEST_F(ScreenshotTest, AnUnwritablePlaceIsAnError) {
  const Status status = SaveScreenshot("/nonexistent-folder/menu.png");
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().code, ErrorCode::IoError);
  EXPECT_EQ(status.error().message,
            "screenshot: cannot write /nonexistent-folder/menu.png: No such file or directory");

  LogCapture capture;
  // A recorder that has drawn nothing gives a frame of width 0. Saving it fails and leaves no file
  // behind, although the folder exists.
  EXPECT_FALSE(SaveScreenshot(FrameRecorder().lastFrame(), file_).ok()) << "no frame yet";
  EXPECT_FALSE(std::filesystem::exists(file_));
}

}  // namespace
}  // namespace engine::testing
