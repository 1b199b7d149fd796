/*
 * Tests which key presses reach subscribers and when the listening service is switched on. A press
 * is injected into the engine's input and one frame is run, in which the service goes through
 * `keys_to_check` and raises `on_key_pressed`. The subscribers only append to local vectors, so
 * each test compares what was reported with what was pressed. A scene switch is imitated through
 * the loader's static handler, which the fixture clears again after each test.
 */
#include "framework/services/key_listener.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/scene_management/scene_loader_base.h"
#include "framework/scene_management/transition_handler.h"
#include "tests/framework/services/framework_fixture.h"

namespace Kelvo::ServiceTests {
namespace {

using engine::KeyCode;
using KeyCall = KeyListener::KeyCall;

// A switch that never begins: it only makes the loader report a switch under way.
class IdleHandler : public SceneManagement::TransitionHandler {
 public:
  // The three overrides do nothing: what the tests need is that a handler object exists, not that
  // it performs a transition.
  IdleHandler() : TransitionHandler(0) {}
  void PrepareTransition() override {}
  engine::Routine LoadAction() override { return {}; }
};

// Lets the tests say that a scene switch is under way.
class LoadingFlag {
 public:
  // The flag is the static handler pointer itself: non-null stands for a switch under way, null
  // for none.
  static void Set(bool loading) {
    SceneManagement::SceneLoaderBase::transition_handler =
        loading ? std::make_shared<IdleHandler>() : nullptr;
  }
};

class KeyListenerTest : public FrameworkTest {
 protected:
  // The handler is static and would outlive this test's engine, so it is cleared first; a leftover
  // one would make the next test start as if a scene were loading.
  void TearDown() override {
    LoadingFlag::Set(false);
    FrameworkTest::TearDown();
  }
  // Keeps the bare pointer, so the vector must outlive every frame in which the call can run.
  KeyCall Record(std::vector<KeyCode>* keys) {
    return KeyCall::FromLambda([keys](KeyCode key) { keys->push_back(key); });
  }
  // The press is seen only when a frame runs, so the two steps belong together.
  void Press(KeyCode key) {
    engine().input().PressKey(key);
    Tick();
  }
  // False both for a missing service and for a disabled one; a test that must tell them apart
  // checks `agent()` as well.
  static bool Enabled() { return KeyListener::agent() && KeyListener::agent()->enabled(); }
};

TEST_F(KeyListenerTest, EscapeDuringASceneLoadIsNotReported) {
  std::vector<KeyCode> first, second;
  KeyListener::AddOnKeyPressed(Record(&first));
  KeyListener::AddOnKeyPressed(Record(&second));
  Tick();

  LoadingFlag::Set(true);
  Press(KeyCode::Escape);
  // One more frame shows that the swallowed press is not kept back and reported late.
  Tick();
  EXPECT_TRUE(first.empty());
  EXPECT_TRUE(second.empty());

  LoadingFlag::Set(false);
  Press(KeyCode::Escape);
  EXPECT_EQ(first, std::vector<KeyCode>{KeyCode::Escape});
  EXPECT_EQ(second, std::vector<KeyCode>{KeyCode::Escape});
  Tick(3);  // a press is reported in the frame it went down only
  EXPECT_EQ(first.size(), 1u);
}

TEST_F(KeyListenerTest, EverySubscriberGetsEveryWatchedKeyInListOrder) {
  std::vector<KeyCode> keys;
  KeyListener::AddKey(KeyCode::Space, Record(&keys));
  EXPECT_EQ(KeyListener::keys_to_check, (std::vector<KeyCode>{KeyCode::Escape, KeyCode::Space}));
  Tick();
  // Pressed in the reverse of the list order, so the result shows that the list decides, not the
  // order of the presses.
  engine().input().PressKey(KeyCode::Space);
  engine().input().PressKey(KeyCode::A);  // not watched
  engine().input().PressKey(KeyCode::Escape);
  Tick();
  EXPECT_EQ(keys, (std::vector<KeyCode>{KeyCode::Escape, KeyCode::Space}));
}

TEST_F(KeyListenerTest, AddKeyForAListedKeyStillSubscribes) {
  std::vector<KeyCode> keys;
  const KeyCall call = Record(&keys);
  KeyListener::AddKey(KeyCode::Escape, call);
  // A second request for a listed key without a callback adds neither a duplicate key nor a
  // subscriber.
  KeyListener::AddKey(KeyCode::Escape);
  EXPECT_EQ(KeyListener::keys_to_check, std::vector<KeyCode>{KeyCode::Escape});
  EXPECT_TRUE(KeyListener::on_key_pressed.Contains(call));
  EXPECT_TRUE(Enabled());
  Tick();
  Press(KeyCode::Escape);
  EXPECT_EQ(keys, std::vector<KeyCode>{KeyCode::Escape});
}

TEST_F(KeyListenerTest, TheServiceRunsOnlyWhileItHasWork) {
  // Creates the service with no subscriber yet: it exists but stays disabled.
  KeyListener::CheckAgent();
  ASSERT_NE(KeyListener::agent(), nullptr);
  EXPECT_FALSE(Enabled());

  std::vector<KeyCode> keys;
  const KeyCall call = Record(&keys);
  KeyListener::AddOnKeyPressed(call);
  EXPECT_TRUE(Enabled());
  KeyListener::RemoveOnKeyPressed(call);
  EXPECT_FALSE(Enabled());
  // Subscribed again so that the missing key is the only reason left for the service to be off.
  KeyListener::AddOnKeyPressed(call);

  // Without keys it checks nothing; the first key added switches it on again.
  KeyListener::RemoveKey(KeyCode::Escape);
  EXPECT_TRUE(KeyListener::keys_to_check.empty());
  EXPECT_FALSE(Enabled());
  Tick();
  Press(KeyCode::Escape);
  EXPECT_TRUE(keys.empty());

  KeyListener::AddKey(KeyCode::Escape);
  EXPECT_TRUE(Enabled());
  Press(KeyCode::Escape);
  EXPECT_EQ(keys, std::vector<KeyCode>{KeyCode::Escape});
}

TEST_F(KeyListenerTest, UnsubscribingOrRemovingKeysNeverCreatesTheService) {
  KeyListener::RemoveOnKeyPressed(KeyCall::FromLambda([](KeyCode) {}));
  KeyListener::RemoveKey(KeyCode::Escape);
  // Escape is listed from the start and was removed above, so Space is left alone in the list. The
  // key list changes without any service existing.
  KeyListener::AddKey(KeyCode::Space);  // no callback: nothing to switch on
  EXPECT_EQ(KeyListener::agent(), nullptr);
  EXPECT_EQ(KeyListener::keys_to_check, std::vector<KeyCode>{KeyCode::Space});
}

}  // namespace
}  // namespace Kelvo::ServiceTests
