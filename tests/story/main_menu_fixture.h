// A test fixture for the main menu: the story fixture's engine (10 frames a second) with the
// game's "MainMenu" layout and empty scenes for the levels, the packaged animators, and the
// menu's objects by name.
//
//   class MenuTest : public Bomsel::StoryTests::MainMenuTest {};
//   TEST_F(MenuTest, Opens) {
//     prefs().SetInt("Scene1_passed", 1);   // progress before the menu starts
//     OpenMenu();
//     PressAge(Age::younger);
//   }
#pragma once

#include <string>
#include <vector>

#include "content/main_menu_layout.h"
#include "engine/animation/animator.h"
#include "engine/camera.h"
#include "engine/device.h"
#include "engine/objects/game_object.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/selectable.h"
#include "framework/game/scene_loader.h"
#include "story/characters/player_controller.h"
#include "story/menu/main_menu_controller.h"
#include "story/relay/animator_event_targets.h"
#include "story/relay/on_animator_events.h"
#include "story/toolkit/helpers.h"
#include "tests/story/story_fixture.h"

namespace Bomsel::StoryTests {

class MainMenuTest : public StoryTest {
 public:
  enum class Age { younger, older };

 protected:
  void SetUp() override {
    StoryTest::SetUp();
    engine::Screen::SetResolution(1920, 1080);
    int position = 2;
    engine().scenes().Register("MainMenu", position++, content::BuildMainMenu);
    for (const char* level : {"Scene1", "Scene2", "Scene3", "Scene5", "Scene12"})
      engine().scenes().Register(level, position++, nullptr);
    AddClip("Кнопка нажималка", 0.3);
  }

  // Loads the menu and runs its first frame.
  MainMenuController& OpenMenu() {
    engine().scenes().LoadNow("MainMenu");
    Tick();
    return *MainMenuController::Instance;
  }
  MainMenuController& menu() { return *MainMenuController::Instance; }
  void PressAge(Age age) {
    Helpers::Find<engine::Button>(age == Age::younger ? "ButtonAge2" : "ButtonAge4")->Press();
  }

  // Taps the middle of the object as the main camera shows it, and runs the two frames of the
  // press and the release.
  void ClickAt(const std::string& name) {
    const engine::Vector3 world = Object(name).transform().position();
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
    engine().input().Tap({screen.x, screen.y});
    Tick(2);
  }

  static engine::GameObject& Object(const std::string& name) {
    engine::GameObject* object = Helpers::Find(name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
  }
  static bool Active(const std::string& name) { return Object(name).activeInHierarchy(); }
  static bool ColliderOn(const std::string& level) {
    return Object(level).GetComponent<engine::BoxCollider2D>()->enabled();
  }
  static float PhotoAlpha(const std::string& level) {
    return Helpers::Find<engine::SpriteRenderer>(level + "_photoPos")->color.a;
  }
  static std::string BookState() {
    return Helpers::Find<engine::Animator>("Book")->currentStateName();
  }
  // How many dots of the path to `level` are shown.
  static int DotsShown(const std::string& level) {
    const engine::Transform& path = Object("Way" + level).transform();
    int shown = 0;
    for (int i = 0; i < path.childCount(); ++i)
      shown += path.GetChild(i)->gameObject().activeSelf();
    return shown;
  }
  // Ticks until the menu is in `state`; the frames it took, or -1.
  int TicksUntil(MainMenuController::MenuState state, int limit = 200) {
    for (int i = 0; i < limit; ++i) {
      if (menu().currentMenuState == state)
        return i;
      Tick();
    }
    return -1;
  }
};

}  // namespace Bomsel::StoryTests
