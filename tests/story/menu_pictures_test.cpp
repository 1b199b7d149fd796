// What the main menu shows a child, painted off-screen: the pressed age button goes with the
// page it stood on, every dotted path joins the two things it leads between, and a photo that
// comes home shows the level it was taken in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/objects/sprite_renderer.h"
#include "tests/story/main_menu_fixture.h"
#include "tests/support/painted_frame.h"

namespace Bomsel::StoryTests {
namespace {

using MenuState = MainMenuController::MenuState;

class MenuPicturesTest : public MainMenuTest {
 protected:
  // The world box an object's sprite covers.
  static engine::Rect BoxOf(const std::string& name) {
    const auto* sprite = Helpers::Find<engine::SpriteRenderer>(name);
    const engine::Vector3 at = sprite->transform().position();
    const engine::Vector3 scale = sprite->transform().lossyScale();
    const float w = sprite->size.x * std::abs(scale.x);
    const float h = sprite->size.y * std::abs(scale.y);
    return {at.x - w / 2, at.y - h / 2, w, h};
  }
  // How far a point lies outside a box (0 inside).
  static float Gap(engine::Rect box, engine::Vector3 p) {
    const float dx = std::max({box.x - p.x, 0.0f, p.x - (box.x + box.width)});
    const float dy = std::max({box.y - p.y, 0.0f, p.y - (box.y + box.height)});
    return std::hypot(dx, dy);
  }
};

TEST_F(MenuPicturesTest, ThePressedAgeButtonGoesBeforeThePageTurns) {
  OpenMenu();
  PressAge(Age::younger);
  Tick();
  EXPECT_TRUE(Active("ButtonAge2Pressed")) << "the press shows";
  TicksUntil(MenuState::map);
  Tick(2);
  EXPECT_FALSE(Active("ButtonAge2Pressed"));
  EXPECT_EQ(engine::testing::PaintedFrame().Item("ButtonAge2Pressed"), nullptr);
}

// Each path's dots lie on the album page, clear of every box, and run from what the path
// leaves (the map's start for the first level, the level before for the others) to its level:
// its first dot near the one, its last near the other.
TEST_F(MenuPicturesTest, EveryPathLeadsFromTheBoxBeforeItToItsLevel) {
  OpenMenu();
  ASSERT_NE(Helpers::Find("MapStart"), nullptr) << "the map's start, where the first path begins";
  const engine::Rect page = BoxOf("Album");
  std::string from = "MapStart";
  for (const auto& level : menu().mas_levelsSequence) {
    const std::string name = level.goSceneElement->name();
    SCOPED_TRACE(name);
    std::string path = name;
    std::erase(path, '_');
    const engine::Transform& way = Object("Way" + path).transform();
    ASSERT_EQ(way.childCount(), 4);
    for (int i = 0; i < way.childCount(); ++i) {
      const engine::Vector3 dot = way.GetChild(i)->position();
      EXPECT_EQ(Gap(page, dot), 0) << "dot " << i << " on the page";
      EXPECT_GT(Gap(BoxOf(from), dot), 0.1f) << "dot " << i;
      EXPECT_GT(Gap(BoxOf(name), dot), 0.1f) << "dot " << i;
    }
    EXPECT_LT(Gap(BoxOf(from), way.GetChild(0)->position()), 0.8f);
    EXPECT_LT(Gap(BoxOf(name), way.GetChild(3)->position()), 0.8f);
    from = name;
  }
  EXPECT_EQ(Gap(page, Object("MapStart").transform().position()), 0) << "the start is shown";
}

// The print stands in the middle of the album, then flies to its slot: all along it shows a
// picture with the name of its level's frame on it, not a white card.
TEST_F(MenuPicturesTest, AComingHomePhotoShowsItsLevel) {
  prefs().SetInt("Scene2_passed", 1);
  prefs().SetInt("Scene3", 1);
  MainMenuController::sIsReturnPhotoNeed = true;
  MainMenuController::sScenePhotoName = "Scene2";
  OpenMenu();
  for (int ticks : {5, 25}) {
    Tick(ticks);
    const engine::testing::PaintedFrame frame;
    const engine::DrawItem* print = frame.Item("Scene2_isPhoto");
    ASSERT_NE(print, nullptr);
    const int title = frame.OrderOf("Scene_2", engine::DrawItem::Kind::Text);
    EXPECT_GT(title, frame.OrderOf("Scene2_isPhoto")) << "the title is drawn over the print";
    const engine::Rect r = print->rect;
    int white = 0;
    int all = 0;
    for (int y = static_cast<int>(r.y) + 1; y < static_cast<int>(r.y + r.height) - 1; y += 3) {
      for (int x = static_cast<int>(r.x) + 1; x < static_cast<int>(r.x + r.width) - 1; x += 3) {
        ++all;
        white += engine::testing::Near(frame.At(x, y), {255, 255, 255, 255}, 8) ? 1 : 0;
      }
    }
    EXPECT_LT(white * 2, all) << "mostly picture, a white border round it";
  }
}

}  // namespace
}  // namespace Bomsel::StoryTests
