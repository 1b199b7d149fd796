/*
 * Checks keyboard, mouse and touch input by injecting events, running frames with Tick and reading
 * the state each frame shows. Injected events stay invisible until the next Tick, so the tests
 * inject first, tick, and then look. Touch tests turn the whole touch list into plain values, so
 * one expectation covers order, position, movement and phase together. Most tests run with the
 * fixture's default options, one on a phone platform, and the last ones parse key names without
 * running a frame.
 */
#include "engine/input.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "engine/log.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

class InputTest : public EngineTest {
 protected:
  Input& input() { return engine_.input(); }
};

TEST_F(InputTest, PressedKeyIsDownForExactlyTheNextFrameAndUpTheFrameAfter) {
  input().PressKey(KeyCode::Escape);
  EXPECT_FALSE(Input::Current().GetKeyDown(KeyCode::Escape)) << "not before the next frame";

  Tick();
  EXPECT_TRUE(input().GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(input().GetKey(KeyCode::Escape));
  EXPECT_FALSE(input().GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(input().GetKeyDown(KeyCode::Space));

  // No release was injected: the single PressKey call also supplies the up, one frame after the
  // down.
  Tick();
  EXPECT_FALSE(input().GetKeyDown(KeyCode::Escape));
  EXPECT_FALSE(input().GetKey(KeyCode::Escape));
  EXPECT_TRUE(input().GetKeyUp(KeyCode::Escape));

  Tick();
  EXPECT_FALSE(input().GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, HeldKeyStaysDownUntilReleased) {
  input().KeyDown(KeyCode::A);
  Tick();
  EXPECT_TRUE(input().GetKeyDown(KeyCode::A));
  // Three frames without events: the down edge has passed, while the held state lasts until KeyUp.
  Tick(3);
  EXPECT_FALSE(input().GetKeyDown(KeyCode::A));
  EXPECT_TRUE(input().GetKey(KeyCode::A));
  input().KeyUp(KeyCode::A);
  Tick();
  EXPECT_TRUE(input().GetKeyUp(KeyCode::A));
  EXPECT_FALSE(input().GetKey(KeyCode::A));
}

// A finger's state this frame, compared as one value.
struct Finger {
  int id;
  Vector2 position;
  Vector2 delta;
  TouchPhase phase;
  friend bool operator==(const Finger&, const Finger&) = default;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Finger. Failed
// comparisons then show readable values, with the phase as its number.
void PrintTo(const Finger& f, std::ostream* out) {
  *out << "finger " << f.id << " at (" << f.position.x << ", " << f.position.y << ") moved ("
       << f.delta.x << ", " << f.delta.y << ") phase " << static_cast<int>(f.phase);
}

// Keeps the order of GetTouch, so comparing the vectors also checks the order of the touches.
// Where the mouse counts as a touch, it is in this list too.
std::vector<Finger> Fingers(const Input& input) {
  std::vector<Finger> fingers;
  for (int i = 0; i < input.touchCount(); ++i) {
    const Touch t = input.GetTouch(i);
    fingers.push_back({t.fingerId, t.position, t.deltaPosition, t.phase});
  }
  return fingers;
}

TEST_F(InputTest, TappedFingerBeginsNextFrameEndsTheFrameAfterThenLeaves) {
  input().Tap({10, 20}, 0);
  EXPECT_EQ(input().touchCount(), 0) << "not before the next frame";

  Tick();
  EXPECT_EQ(Fingers(input()), (std::vector<Finger>{{0, {10, 20}, {}, TouchPhase::Began}}));
  // A lifted finger stays in the list for the frame in which it ends, and is gone one frame later.
  Tick();
  EXPECT_EQ(Fingers(input()), (std::vector<Finger>{{0, {10, 20}, {}, TouchPhase::Ended}}));
  Tick();
  EXPECT_EQ(input().touchCount(), 0);
  EXPECT_FALSE(input().mousePresent()) << "fingers are not the mouse";
}

TEST_F(InputTest, FingerMovesOncePerFrameAndStandsStillWithoutEvents) {
  input().PointerDown(0, {0, 0});
  Tick();
  // Moves of one frame add up to one move.
  input().PointerMove(0, {5, 0});
  // Positions are absolute: going from (0, 0) over (5, 0) to (5, 7) gives a delta of (5, 7), not
  // the sum (10, 7).
  input().PointerMove(0, {5, 7});
  Tick();
  EXPECT_EQ(Fingers(input()), (std::vector<Finger>{{0, {5, 7}, {5, 7}, TouchPhase::Moved}}));
  Tick();
  EXPECT_EQ(Fingers(input()), (std::vector<Finger>{{0, {5, 7}, {}, TouchPhase::Stationary}}));
  // A move back to the same point is no move.
  input().PointerMove(0, {6, 7});
  // The delta compares the ends of two frames, so the detour over (6, 7) leaves no trace and the
  // phase is Stationary.
  input().PointerMove(0, {5, 7});
  Tick();
  EXPECT_EQ(Fingers(input()), (std::vector<Finger>{{0, {5, 7}, {}, TouchPhase::Stationary}}));
  // The lift carries its own position. From (5, 7) to (8, 7) the delta is (3, 0), and the phase is
  // Ended although the finger also moved.
  input().PointerUp(0, {8, 7});
  Tick();
  EXPECT_EQ(Fingers(input()), (std::vector<Finger>{{0, {8, 7}, {3, 0}, TouchPhase::Ended}}));
}

TEST_F(InputTest, EventsAfterAPhaseChangeWaitForTheNextFrame) {
  // All injected at once: each frame shows at most one down or up of a pointer.
  input().PointerDown(1, {0, 0});
  input().PointerMove(1, {4, 0});
  input().PointerUp(1, {4, 0});
  input().PointerDown(1, {9, 9});
  // Injected last, yet it begins in the first frame: the waiting events of pointer 1 don't hold
  // back pointer 2.
  input().PointerDown(2, {1, 1});
  Tick();
  EXPECT_EQ(Fingers(input()), (std::vector<Finger>{{1, {0, 0}, {}, TouchPhase::Began},
                                                   {2, {1, 1}, {}, TouchPhase::Began}}));
  // The move and the up of pointer 1 fit into one frame, hence Ended with a delta of (4, 0). Its
  // second down has to wait for the third frame.
  Tick();
  EXPECT_EQ(Fingers(input()), (std::vector<Finger>{{1, {4, 0}, {4, 0}, TouchPhase::Ended},
                                                   {2, {1, 1}, {}, TouchPhase::Stationary}}));
  Tick();
  EXPECT_EQ(Fingers(input()), (std::vector<Finger>{{2, {1, 1}, {}, TouchPhase::Stationary},
                                                   {1, {9, 9}, {}, TouchPhase::Began}}))
      << "fingers are listed in the order they went down";
}

// Without an earlier down, a move or an up creates no finger.
TEST_F(InputTest, FingerThatIsNotDownNeitherMovesNorLifts) {
  input().PointerMove(3, {1, 1});
  input().PointerUp(3, {1, 1});
  Tick();
  EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(InputTest, MouseIsPointerMinusOneWithItsLeftButton) {
  EXPECT_FALSE(input().mousePresent());
  input().PointerMove(Input::kMousePointer, {30, 40});
  Tick();
  EXPECT_TRUE(input().mousePresent());
  EXPECT_EQ(input().mousePosition(), (Vector2{30, 40}));
  EXPECT_FALSE(input().GetMouseButton(0)) << "the mouse moves without its button";

  // Without a pointer argument, Tap uses the mouse. It also moves the mouse to (50, 60), with no
  // PointerMove needed.
  input().Tap({50, 60});
  Tick();
  EXPECT_TRUE(input().GetMouseButtonDown(0));
  EXPECT_TRUE(input().GetMouseButton(0));
  EXPECT_FALSE(input().GetMouseButtonUp(0));
  EXPECT_FALSE(input().GetMouseButtonDown(1)) << "only the left button exists";
  EXPECT_EQ(input().mousePosition(), (Vector2{50, 60}));
  Tick();
  EXPECT_FALSE(input().GetMouseButtonDown(0));
  EXPECT_FALSE(input().GetMouseButton(0));
  EXPECT_TRUE(input().GetMouseButtonUp(0));
  Tick();
  EXPECT_FALSE(input().GetMouseButtonUp(0));
  EXPECT_TRUE(input().fingers().empty()) << "the mouse is not a finger";
}

TEST_F(InputTest, OnAComputerTheHeldMouseIsTouchZeroBeforeTheFingers) {
  input().PointerMove(Input::kMousePointer, {1, 1});
  Tick();
  EXPECT_EQ(input().touchCount(), 0) << "a mouse without its button touches nothing";

  input().PointerDown(Input::kMousePointer, {10, 10});
  // The mouse shows up with finger id 0, while a real finger keeps the id it was injected with.
  input().PointerDown(3, {70, 70});
  Tick();
  EXPECT_EQ(Fingers(input()), (std::vector<Finger>{{0, {10, 10}, {}, TouchPhase::Began},
                                                   {3, {70, 70}, {}, TouchPhase::Began}}));
  input().PointerMove(Input::kMousePointer, {14, 10});
  input().PointerMove(Input::kMousePointer, {14, 13});
  Tick();
  EXPECT_EQ(Fingers(input()), (std::vector<Finger>{{0, {14, 13}, {4, 3}, TouchPhase::Moved},
                                                   {3, {70, 70}, {}, TouchPhase::Stationary}}));
  Tick();
  EXPECT_EQ(Fingers(input()), (std::vector<Finger>{{0, {14, 13}, {}, TouchPhase::Stationary},
                                                   {3, {70, 70}, {}, TouchPhase::Stationary}}));
  input().PointerUp(Input::kMousePointer, {20, 13});
  Tick();
  EXPECT_EQ(Fingers(input()), (std::vector<Finger>{{0, {20, 13}, {6, 0}, TouchPhase::Ended},
                                                   {3, {70, 70}, {}, TouchPhase::Stationary}}));
  // In this same frame the touch list still holds two entries, the ending mouse and finger 3;
  // fingers() leaves the mouse out.
  EXPECT_EQ(input().fingers().size(), 1u) << "routers see the finger alone";
  Tick();
  EXPECT_EQ(Fingers(input()), (std::vector<Finger>{{3, {70, 70}, {}, TouchPhase::Stationary}}));

  // A tap of the mouse is a touch that begins and ends in consecutive frames.
  input().Tap({5, 5});
  // Finger 3 is still down from before, yet index 0 is the mouse again, although it was pressed
  // later.
  Tick();
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Began);
  Tick();
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Ended);
}

class PhoneInputTest : public EngineTest {
 protected:
  PhoneInputTest() : EngineTest(PhoneOptions()) {}

  // Static because it runs before the base class is constructed, which needs the platform among
  // its options.
  static EngineOptions PhoneOptions() {
    EngineOptions options;
    options.platform = Platform::Android;
    return options;
  }
};

// The press that is touch zero with the default options sets only the mouse button here.
TEST_F(PhoneInputTest, TheMouseIsNoTouch) {
  engine_.input().PointerDown(Input::kMousePointer, {10, 10});
  Tick();
  EXPECT_TRUE(engine_.input().GetMouseButtonDown(0));
  EXPECT_EQ(engine_.input().touchCount(), 0);
}

TEST_F(InputTest, CancelledFingerLeavesWithoutAnEnd) {
  input().PointerDown(2, {5, 5});
  Tick();
  input().PointerCancel(2);
  // Must neither add a touch nor make the mouse present, which the last expectation checks.
  input().PointerCancel(Input::kMousePointer);  // the mouse is never cancelled
  Tick();
  EXPECT_EQ(Fingers(input()), (std::vector<Finger>{{2, {5, 5}, {}, TouchPhase::Canceled}}));
  // The finger was Canceled for a single frame and is now gone, without a frame in which it is
  // Ended.
  Tick();
  EXPECT_EQ(input().touchCount(), 0);
  EXPECT_FALSE(input().mousePresent());
}

TEST_F(InputTest, TouchOutsideTheListIsLoggedAndDefault) {
  LogCapture log;
  input().Tap({1, 2}, 0);
  Tick();

  // One finger is down, so 1 is the first index past the end. The real finger also has id 0, so it
  // is the position, (0, 0) instead of (1, 2), that shows a default touch came back.
  const Touch none = input().GetTouch(1);

  EXPECT_EQ(none.fingerId, 0);
  EXPECT_EQ(none.position, (Vector2{}));
  EXPECT_TRUE(log.Contains("Input: no touch at index 1 (1 touches)"));
}

// An empty code means that the text must be refused.
struct KeyName {
  const char* text;
  std::optional<KeyCode> code;
};

// The quotes keep the empty name visible in test output.
void PrintTo(const KeyName& name, std::ostream* out) {
  *out << '"' << name.text << '"';
}

class ParseKeyCodeTest : public ::testing::TestWithParam<KeyName> {};

// Compares optionals, so the same body covers names that parse and names that must not.
TEST_P(ParseKeyCodeTest, ParsesKeyNames) {
  EXPECT_EQ(ParseKeyCode(GetParam().text), GetParam().code);
}

// The pairs "Escape" and "escape", "A" and "z" show that case does not matter. F keys run from 1
// to 12 with nothing after the number, and a number too large for an int is refused too. "F" alone
// is the letter key, whereas "Alpha" without its digit is no key.
INSTANTIATE_TEST_SUITE_P(
    Names, ParseKeyCodeTest,
    ::testing::Values(KeyName{"Escape", KeyCode::Escape}, KeyName{"escape", KeyCode::Escape},
                      KeyName{"Space", KeyCode::Space}, KeyName{"Return", KeyCode::Return},
                      KeyName{"A", KeyCode::A}, KeyName{"z", KeyCode::Z},
                      KeyName{"Alpha7", KeyCode::Alpha7}, KeyName{"F1", KeyCode::F1},
                      KeyName{"F12", KeyCode::F12}, KeyName{"F", KeyCode::F},
                      KeyName{"LeftArrow", KeyCode::LeftArrow}, KeyName{"Esc", std::nullopt},
                      KeyName{"F13", std::nullopt}, KeyName{"F0", std::nullopt},
                      KeyName{"F1x", std::nullopt}, KeyName{"F99999999999", std::nullopt},
                      KeyName{"Alpha", std::nullopt}, KeyName{"", std::nullopt},
                      KeyName{"Enter", std::nullopt}));

// Pins the numeric values, so reordering or renumbering the enum fails here. Escape, Alpha0 and Z
// equal the ASCII codes of escape, '0' and lowercase 'z'.
TEST(KeyCodeTest, CodesMatchTheStoredNumbers) {
  EXPECT_EQ(static_cast<int>(KeyCode::Escape), 27);
  EXPECT_EQ(static_cast<int>(*ParseKeyCode("Escape")), 27);
  EXPECT_EQ(static_cast<int>(*ParseKeyCode("F12")), 293);
  EXPECT_EQ(static_cast<int>(KeyCode::Alpha0), 48);
  EXPECT_EQ(static_cast<int>(KeyCode::Z), 122);
}

}  // namespace
}  // namespace engine::testing
