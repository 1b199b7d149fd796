// A window's events as the engine's input: positions from the lower-left corner, keys by the
// engine's codes, fingers by small ids, and no click made up from a touch.
#include "engine/render/window_input.h"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

class WindowInputTest : public EngineTest {
 protected:
  // The window size is fixed at 1920 by 1080, so the expected positions follow from it: a pixel y
  // becomes 1080 - y, and a finger's fractions are multiplied by 1920 and 1080.
  WindowInput::Outcome Take(SDL_Event event) {
    return window_.Take(event, engine_.input(), 1920, 1080);
  }
  // The defaults describe a real mouse's left button, which SDL numbers 1; a click made up from a
  // touch needs `which` set to SDL_TOUCH_MOUSEID.
  static SDL_Event Button(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = 1) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    e.button.button = button;
    return e;
  }
  // SDL gives a finger's position as fractions of the window, from 0 to 1 and counted from the
  // top, unlike the pixels of a mouse event.
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
  }

  // One object serves the whole test, so finger ids given out in one Take() still hold in the
  // next.
  WindowInput window_;
};

TEST_F(WindowInputTest, TheMouseBecomesThePointerCountedFromTheBottom) {
  EXPECT_EQ(Take(Button(SDL_MOUSEBUTTONDOWN, 100, 80)), WindowInput::Taken);
  Tick();
  EXPECT_TRUE(engine_.input().GetMouseButtonDown(0));
  EXPECT_EQ(engine_.input().mousePosition(), (Vector2{100, 1000}));
  EXPECT_EQ(Take(Button(SDL_MOUSEBUTTONDOWN, 5, 5, 0, SDL_BUTTON_RIGHT)), WindowInput::Ignored);
  EXPECT_EQ(Take(Button(SDL_MOUSEBUTTONUP, 300, 1080)), WindowInput::Taken);
  Tick();
  EXPECT_TRUE(engine_.input().GetMouseButtonUp(0));
  EXPECT_EQ(engine_.input().mousePosition(), (Vector2{300, 0}));
}

TEST_F(WindowInputTest, TouchesAreFingersAndTheClicksMadeUpFromThemAreDropped) {
  EXPECT_EQ(Take(Finger(SDL_FINGERDOWN, 777, 0.5f, 0.25f)), WindowInput::Taken);
  // The click lies exactly where the finger does: 0.5 * 1920 = 960 and 0.25 * 1080 = 270. Its
  // mouse id sets it apart from a real press.
  EXPECT_EQ(Take(Button(SDL_MOUSEBUTTONDOWN, 960, 270, SDL_TOUCH_MOUSEID)), WindowInput::Ignored);
  Take(Finger(SDL_FINGERDOWN, 555, 0.1f, 0.1f));
  Tick();
  ASSERT_EQ(engine_.input().touchCount(), 2);
  EXPECT_EQ(engine_.input().GetTouch(0).fingerId, 0);
  EXPECT_EQ(engine_.input().GetTouch(0).position, (Vector2{960, 810}));
  EXPECT_EQ(engine_.input().GetTouch(1).fingerId, 1);
  EXPECT_FALSE(engine_.input().GetMouseButtonDown(0));

  // The first finger lifts; a new one takes the lowest free id again.
  Take(Finger(SDL_FINGERUP, 777, 0.5f, 0.25f));
  Tick();
  Take(Finger(SDL_FINGERDOWN, 999, 0.9f, 0.9f));
  Tick();
  Tick();
  ASSERT_EQ(engine_.input().touchCount(), 2);
  // Finger 555 is still down with id 1, so the newcomer takes id 0 yet stands second in the list:
  // a touch's index and its id are different things.
  EXPECT_EQ(engine_.input().GetTouch(1).fingerId, 0);
}

TEST_F(WindowInputTest, KeysBecomeTheEngineKeysAndClosingIsSaid) {
  struct Case {
    SDL_Keycode key;
    std::optional<KeyCode> engine_key;
  };
  // SDLK_AC_BACK shares Escape with the keyboard key, and a key without an engine counterpart
  // gives nullopt.
  for (const Case& c : {Case{SDLK_a, KeyCode::A}, Case{SDLK_z, KeyCode::Z},
                        Case{SDLK_7, KeyCode::Alpha7}, Case{SDLK_ESCAPE, KeyCode::Escape},
                        Case{SDLK_AC_BACK, KeyCode::Escape}, Case{SDLK_RETURN, KeyCode::Return},
                        Case{SDLK_SPACE, KeyCode::Space}, Case{SDLK_LEFT, KeyCode::LeftArrow},
                        Case{SDLK_F12, KeyCode::F12}, Case{SDLK_CAPSLOCK, std::nullopt}}) {
    EXPECT_EQ(WindowInput::KeyOf(c.key), c.engine_key) << "key " << c.key;
  }
  EXPECT_EQ(Take(Key(SDL_KEYDOWN, SDLK_ESCAPE)), WindowInput::Taken);
  EXPECT_EQ(Take(Key(SDL_KEYDOWN, SDLK_ESCAPE, 1)), WindowInput::Ignored) << "a held key's repeat";
  Tick();
  EXPECT_TRUE(engine_.input().GetKeyDown(KeyCode::Escape));
  Take(Key(SDL_KEYUP, SDLK_ESCAPE));
  Tick();
  EXPECT_TRUE(engine_.input().GetKeyUp(KeyCode::Escape));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(Take(quit), WindowInput::Closed);
}

}  // namespace
}  // namespace engine::testing
