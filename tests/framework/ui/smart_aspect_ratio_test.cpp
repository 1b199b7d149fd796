#include "framework/ui/smart_aspect_ratio.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "tests/framework/ui/screen_fixture.h"

namespace Kelvo {
namespace {

class SmartAspectRatioTest : public UiTests::ScreenTest {
 protected:
  // A camera of size 5 with a SmartAspectRatio set up by `configure`, on a w x h screen.
  engine::Camera* Fitted(int w, int h,
                         const std::function<void(SmartAspectRatio&)>& configure = {}) {
    engine::Screen::SetResolution(w, h);
    engine::Camera* camera = nullptr;
    Build<SmartAspectRatio>(
        "Main Camera",
        [&](SmartAspectRatio& fit) {
          if (configure)
            configure(fit);
        },
        [&](engine::GameObject& go) { camera = go.AddComponent<engine::Camera>(); });
    return camera;
  }
  static bool Attached(const engine::Camera* camera) {
    return camera->gameObject().GetComponent<SmartAspectRatio>() != nullptr;
  }
};

struct ScreenCase {
  std::string name;
  int width, height;
  float size;  // the orthographic size after fitting one of 5
  bool stays;  // the component is still attached after the frame
  friend std::ostream& operator<<(std::ostream& os, const ScreenCase& c) { return os << c.name; }
};

class SmartAspectRatioScreensTest : public SmartAspectRatioTest,
                                    public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(SmartAspectRatioScreensTest, FitsOnceThenLeaves) {
  const ScreenCase& c = GetParam();
  engine::Camera* camera = Fitted(c.width, c.height);
  EXPECT_NEAR(camera->orthographicSize, c.size, 1e-4);
  Tick();
  EXPECT_EQ(Attached(camera), c.stays);
  EXPECT_NEAR(camera->orthographicSize, c.size, 1e-4) << "fitted once, not every frame";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SmartAspectRatioScreensTest,
    ::testing::Values(
        // The default aspect: nothing to do, and the component stays.
        ScreenCase{"Default1920x1080", 1920, 1080, 5, true},
        // Wider than the default: 18:9 and 37:18 keep half the default width.
        ScreenCase{"Wider2160x1080", 2160, 1080, 4.705882f, false},
        ScreenCase{"Wider2340x1080", 2340, 1080, 4.507042f, false},
        ScreenCase{"Just16x9Rounded1921x1080", 1921, 1080, 5, false},
        // Narrower: 17:10 and 16:10 keep the whole default width, 4:3 half of it.
        ScreenCase{"Narrower1024x600", 1024, 600, 5.208333f, false},
        ScreenCase{"Narrower800x480", 800, 480, 5.333333f, false},
        ScreenCase{"Narrower1280x800", 1280, 800, 5.555556f, false},
        ScreenCase{"Narrower2048x1536", 2048, 1536, 5.714286f, false},
        // Narrower than every record: the camera stays as it is.
        ScreenCase{"Square1280x1024", 1280, 1024, 5, false},
        // Portrait screens look up tall over wide, which never equals the default turned on its
        // side, so the component always leaves; 16:10 keeps the width of a 9:16 screen.
        ScreenCase{"Portrait1080x1920", 1080, 1920, 5, false},
        ScreenCase{"Portrait800x1280", 800, 1280, 4.5f, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(SmartAspectRatioTest, SceneSettingsReplaceTheDefaultAspectAndTable) {
  engine::Camera* four_three = Fitted(2048, 1536, [](SmartAspectRatio& fit) {
    fit.defaultAspectX = 4;
    fit.defaultAspectY = 3;
  });
  Tick();
  EXPECT_EQ(four_three->orthographicSize, 5);
  EXPECT_TRUE(Attached(four_three)) << "the screen has the scene's default aspect";

  engine::Camera* own_table = Fitted(1280, 1024, [](SmartAspectRatio& fit) {
    fit.aspects = {{5, 4, 2}};
  });
  EXPECT_NEAR(own_table->orthographicSize, 5 * (16.0f / 9) / 1.25f, 1e-4);

  engine::Camera* empty_table = Fitted(2160, 1080, [](SmartAspectRatio& fit) { fit.aspects = {}; });
  Tick();
  EXPECT_EQ(empty_table->orthographicSize, 5);
  EXPECT_FALSE(Attached(empty_table));
}

TEST_F(SmartAspectRatioTest, UsesTheCamerasOwnAspectAndSize) {
  engine::Camera* camera = nullptr;
  engine::Screen::SetResolution(1280, 800);
  Build<SmartAspectRatio>(
      "Main Camera", [](SmartAspectRatio&) {},
      [&](engine::GameObject& go) {
        camera = go.AddComponent<engine::Camera>();
        camera->orthographicSize = 3;
        camera->set_aspect(2);
      });
  EXPECT_NEAR(camera->orthographicSize, 3 * (16.0f / 9) / 2, 1e-5);
}

TEST_F(SmartAspectRatioTest, WithoutACameraItOnlyLeaves) {
  engine::Screen::SetResolution(1280, 800);
  SmartAspectRatio* fit = Build<SmartAspectRatio>("Empty", [](SmartAspectRatio&) {});
  engine::GameObject* go = &fit->gameObject();
  Tick();
  EXPECT_EQ(go->GetComponent<SmartAspectRatio>(), nullptr);
  EXPECT_TRUE(log.Entries(engine::LogLevel::Exception).empty());
}

TEST(SizeForAspectTest, FractionMixesTheHeightAndTheDefaultWidth) {
  const float d = 16.0f / 9;
  EXPECT_FLOAT_EQ(SmartAspectRatio::SizeForAspect(5, 1.6f, 0, d), 5) << "0 keeps the height";
  EXPECT_FLOAT_EQ(SmartAspectRatio::SizeForAspect(5, 1.6f, 2, d) * 1.6f, 5 * d)
      << "2 keeps the default width";
  EXPECT_FLOAT_EQ(SmartAspectRatio::SizeForAspect(5, 1.6f, 1, d), 5 * d / ((d + 1.6f) / 2));
  EXPECT_FLOAT_EQ(SmartAspectRatio::SizeForAspect(5, d, 1, d), 5) << "the default aspect keeps";
}

}  // namespace
}  // namespace Kelvo
