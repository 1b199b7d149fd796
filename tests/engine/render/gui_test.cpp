// Immediate-mode elements: asked for during a frame, drawn over everything in that frame and
// forgotten after it; the drawers run once a frame before drawing, headless too; a button
// answers the release of the pointer over it.
#include "engine/gui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/callback.h"
#include "engine/input.h"
#include "tests/engine/render/render_fixture.h"

namespace engine::testing {
namespace {

class Overlay : public Component {
 public:
  Rect place = {100, 50, 320, 80};
  int presses = 0;
  int draws = 0;
  void Draw() {
    ++draws;
    Gui::Current().color = {1, 0, 0, 0.5f};
    if (Gui::Current().Button(place, "Close"))
      ++presses;
  }
};

class GuiTest : public RenderTest {
 protected:
  GuiTest() {
    overlay_ = GameObject::Create("Overlay")->AddComponent<Overlay>();
    Gui::Current().OnGUI += Callback<void()>(overlay_, &Overlay::Draw);
  }
  Overlay* overlay_ = nullptr;
};

// Drawn last, over the canvases, as a box of its colour under its caption, with the rectangle
// turned from the top-left origin into the screen's; gone after the frame.
TEST_F(GuiTest, ElementsDrawOverEverythingInTheirFrameAndAreForgottenAfterIt) {
  MakeBox(MakeCanvas("Menu", 100), "Panel", {0, 0, 1920, 1080})->GetComponent<Image>()->color = {
      0, 0, 1, 1};
  Gui::Current().RunDrawers();
  const DrawList frame = CollectDrawList();
  ASSERT_GE(frame.items.size(), 2u);
  const DrawItem& box = frame.items[frame.items.size() - 2];
  const DrawItem& caption = frame.items.back();
  EXPECT_EQ(box.rect, (Rect{100, 1080 - 50 - 80, 320, 80}));
  EXPECT_EQ(box.color, (Color32{255, 0, 0, 128}));
  EXPECT_EQ(caption.kind, DrawItem::Kind::Text);
  EXPECT_EQ(caption.text, "Close");
  Paint();
  EXPECT_TRUE(Near(PixelAt(104, 1080 - 128), Color32{128, 0, 127, 255}, 3))
      << "half red over the blue panel";
  Gui::Current().EndFrame();
  EXPECT_TRUE(Gui::Current().elements().empty());

  Tick();
  EXPECT_EQ(overlay_->draws, 2) << "once a frame, headless too";
  EXPECT_TRUE(Gui::Current().elements().empty()) << "the frame's own are forgotten";
}

TEST_F(GuiTest, AButtonAnswersTheReleaseOverItOnly) {
  Input& input = Input::Current();
  input.Tap({10, 10});  // the lower-left corner: not over the button
  Tick(2);
  EXPECT_EQ(overlay_->presses, 0);
  input.Tap({200, 1080 - 90});
  Tick();
  EXPECT_EQ(overlay_->presses, 0) << "the press alone";
  Tick();
  EXPECT_EQ(overlay_->presses, 1);
  Tick();
  EXPECT_EQ(overlay_->presses, 1);
}

}  // namespace
}  // namespace engine::testing
