#include "engine/objects/game_static.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

enum class Phase { Menu, Play };

// Fields of every kind a game keeps, as a class declares them.
struct Fields {
  static inline GameStatic<bool> playing{false};
  static inline GameStatic<int> count{3};
  static inline GameStatic<float> speed{0.95f};
  static inline GameStatic<Phase> phase{Phase::Menu};
  static inline GameStatic<const char*> label{"start"};
  static inline GameStatic<std::string> scene{"None"};
  static inline GameStatic<std::vector<int>> keys{1, 2};
  static inline GameStatic<std::optional<std::string>> target;
  static inline GameStatic<std::unique_ptr<int>> owned;
  static inline GameStatic<Handle<GameObject>> instance;
  static inline GameStatic<Event<void(int)>> on_changed{EventOptions{.log_prefix = "Fields"}};
};

// A class whose state is more than its fields puts itself back with its own function.
struct Ring {
  static inline int nodes = 0;
  static void Reset() { nodes = 0; }
};
const GameStaticReset kRingReset(&Ring::Reset);

// A function's static registers on the function's first call.
GameStatic<int>& Calls() {
  static GameStatic<int> calls{0};
  return calls;
}

class GameStaticTest : public EngineTest {};

TEST_F(GameStaticTest, EveryKindOfFieldIsUsedAsItsOwnTypeAndGoesBackToItsInitialValue) {
  Fields::playing = true;
  Fields::count += 4;
  Fields::count++;
  Fields::speed = Fields::speed * 2;
  Fields::phase = Phase::Play;
  Fields::label = "later";
  Fields::scene = "MainMenu";
  Fields::keys.push_back(3);
  Fields::target = "Scene5";
  Fields::owned = std::make_unique<int>(7);
  Fields::instance = GameObject::Create("Player");
  int heard = 0;
  Fields::on_changed += Callback<void(int)>::FromLambda([&heard](int value) { heard = value; });
  Ring::nodes = 5;
  ++Calls();

  // Read as their own types.
  EXPECT_TRUE(Fields::playing);
  EXPECT_EQ(Fields::count, 8);
  EXPECT_FLOAT_EQ(Fields::speed, 1.9f);
  EXPECT_TRUE(Fields::phase == Phase::Play);
  EXPECT_EQ(std::string(Fields::label), "later");
  EXPECT_EQ(Fields::scene.size(), 8u);
  EXPECT_EQ(Fields::keys, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(*Fields::target, "Scene5");
  EXPECT_EQ(*Fields::owned, 7);
  EXPECT_EQ(Fields::instance->name(), "Player");
  Fields::on_changed.Invoke(4);
  EXPECT_EQ(heard, 4);

  ResetGameStatics();
  EXPECT_FALSE(Fields::playing);
  EXPECT_EQ(Fields::count, 3);
  EXPECT_FLOAT_EQ(Fields::speed, 0.95f);
  EXPECT_TRUE(Fields::phase == Phase::Menu);
  EXPECT_EQ(std::string(Fields::label), "start");
  EXPECT_EQ(Fields::scene, "None");
  EXPECT_EQ(Fields::keys, (std::vector<int>{1, 2}));
  EXPECT_FALSE(Fields::target);
  EXPECT_FALSE(Fields::owned);
  EXPECT_FALSE(Fields::instance);
  Fields::on_changed.Invoke(9);
  EXPECT_EQ(heard, 4) << "the event's subscribers are gone";
  EXPECT_EQ(Ring::nodes, 0);
  EXPECT_EQ(Calls(), 0);
}

TEST_F(GameStaticTest, AnEventKeepsItsOptionsWhenItIsCleared) {
  LogCapture log;
  Fields::on_changed +=
      Callback<void(int)>::FromLambda([](int) { throw std::runtime_error("first game"); });
  ResetGameStatics();
  Fields::on_changed +=
      Callback<void(int)>::FromLambda([](int) { throw std::runtime_error("second game"); });
  Fields::on_changed.Invoke(1);
  EXPECT_EQ(log.Count("Fields: second game"), 1) << "told with the event's own prefix";
  EXPECT_FALSE(log.Contains("first game"));
}

// A field that is gone leaves the list: the next reset must not write to its memory (the
// sanitizer build would catch it).
TEST_F(GameStaticTest, AFieldThatIsDestroyedIsNoLongerReset) {
  auto field = std::make_unique<GameStatic<std::string>>("first");
  *field = "changed";
  ResetGameStatics();
  EXPECT_EQ(*field, "first");
  field.reset();
  ResetGameStatics();
  Fields::count = 1;
  ResetGameStatics();
  EXPECT_EQ(Fields::count, 3);
}

// Fields leave the list in whatever order they go, each taking out its own entry alone.
TEST_F(GameStaticTest, FieldsDestroyedOutOfOrderEachLeaveOnlyTheirOwnEntry) {
  auto a = std::make_unique<GameStatic<int>>(1);
  auto b = std::make_unique<GameStatic<int>>(2);
  auto c = std::make_unique<GameStatic<int>>(3);
  b.reset();
  *a = 10;
  *c = 30;
  ResetGameStatics();
  EXPECT_EQ(*a, 1);
  EXPECT_EQ(*c, 3);
  a.reset();
  *c = 30;
  ResetGameStatics();
  EXPECT_EQ(*c, 3);
  c.reset();
  ResetGameStatics();
}

}  // namespace
}  // namespace engine::testing
