/*
 * Covers the event lists of the interface, the buttons and toggles that raise them, and the choice
 * of the current event system. The UIEvent tests run without an engine, since an event needs only
 * its callbacks. The others boot one through UiTest, because they attach components to game
 * objects. Listeners mostly append to a local vector or counter, and the tests compare the whole
 * record, so a missing, extra or misplaced call shows up.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/objects/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {
namespace {

// Boots an engine with a single scene registered under the name that Boot is given. The scene must
// be registered first for the name to be found. GoogleTest makes a new fixture for each test, so
// every test starts with a fresh engine.
class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    engine_.scenes().Register("Test", 0, nullptr);
    engine_.Boot("Test");
  }

  static GameObject* NewUiObject(std::string name) {
    return GameObject::Create(std::move(name), TransformKind::Rect);
  }

  Engine engine_;
};

// Records calls by name, so tests can check which listener ran and in what order.
struct Recorder {
  // Each entry holds the method's name and its argument, as in "first 4", so one comparison checks
  // listener, order and value together.
  std::vector<std::string> calls;
  void First(int value) { calls.push_back("first " + std::to_string(value)); }
  void Second(int value) { calls.push_back("second " + std::to_string(value)); }
};

TEST(UIEventTest, CallsListenersInOrderWithTheArguments) {
  Recorder recorder;
  UIEvent<int> event;
  // Second is added before First, so the result shows the order of adding. It is also added twice,
  // and a duplicate is kept and called once for each time it was added.
  event.AddListener(Callback<void(int)>(&recorder, &Recorder::Second));
  event.AddListener(Callback<void(int)>(&recorder, &Recorder::First));
  event.AddListener(Callback<void(int)>(&recorder, &Recorder::Second));

  event.Invoke(4);

  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"second 4", "first 4", "second 4"}));
  EXPECT_EQ(event.listenerCount(), 3);
}

TEST(UIEventTest, RemoveListenerFindsAnEqualCallbackBuiltAnew) {
  Recorder recorder, other;
  UIEvent<int> event;
  event.AddListener(Callback<void(int)>(&recorder, &Recorder::First));
  event.AddListener(Callback<void(int)>(&recorder, &Recorder::Second));
  event.AddListener(Callback<void(int)>(&other, &Recorder::First));
  // The same pair of object and method as the first entry. One RemoveListener call takes out both,
  // which is why four listeners drop to two.
  event.AddListener(Callback<void(int)>(&recorder, &Recorder::First));

  // Same method on another object, and another method on the same object, stay.
  event.RemoveListener(Callback<void(int)>(&recorder, &Recorder::First));
  event.Invoke(1);

  EXPECT_EQ(event.listenerCount(), 2);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"second 1"}));
  EXPECT_EQ(other.calls, (std::vector<std::string>{"first 1"}));
}

TEST(UIEventTest, LambdaListenersAreRemovedOnlyThroughTheirOwnCopies) {
  int calls = 0;
  UIEvent<> event;
  // Two lambdas with the same text are still different callbacks. Code that wants to remove a
  // lambda later must keep the Callback it added, or a copy of it.
  auto count = Callback<void()>::FromLambda([&] { ++calls; });
  auto same_body = Callback<void()>::FromLambda([&] { ++calls; });
  event.AddListener(count);

  // Nothing matches, so this does nothing, and the listener still runs once.
  event.RemoveListener(same_body);
  event.Invoke();
  EXPECT_EQ(calls, 1);

  event.RemoveListener(count);
  event.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(event.listenerCount(), 0);
}

TEST(UIEventTest, RemoveAllListenersAndEmptyCallbacksLeaveNothingToCall) {
  Recorder recorder;
  UIEvent<int> event;
  // An empty callback is not stored, so Invoke has no empty entry to call.
  event.AddListener({});
  EXPECT_EQ(event.listenerCount(), 0);
  event.AddListener(Callback<void(int)>(&recorder, &Recorder::First));
  event.RemoveAllListeners();

  event.Invoke(2);

  EXPECT_EQ(event.listenerCount(), 0);
  EXPECT_TRUE(recorder.calls.empty());
}

TEST(UIEventTest, ListenerExceptionReachesTheCallerAndStopsTheRest) {
  bool later_called = false;
  UIEvent<> event;
  // Invoke does not catch what a listener throws. The exception leaves it at once, and listeners
  // further down the list miss that call.
  event.AddListener(Callback<void()>::FromLambda([] { throw std::runtime_error("broken"); }));
  event.AddListener(Callback<void()>::FromLambda([&] { later_called = true; }));

  EXPECT_THROW(event.Invoke(), std::runtime_error);
  EXPECT_FALSE(later_called);
}

// The event rule: a listener added during an Invoke is reached by it, one removed before its turn
// is skipped.
TEST(UIEventTest, ChangesMadeByListenersCountInTheSameInvoke) {
  UIEvent<> event;
  std::vector<std::string> calls;
  auto late = Callback<void()>::FromLambda([&] { calls.push_back("late"); });
  auto skipped = Callback<void()>::FromLambda([&] { calls.push_back("skipped"); });
  // Declared before it is filled, because the lambda captures this variable by reference to remove
  // itself. By the time Invoke runs it, the variable holds the very callback that was added.
  Callback<void()> once;
  once = Callback<void()>::FromLambda([&] {
    calls.push_back("once");
    event.RemoveListener(once);
    event.RemoveListener(skipped);
    event.AddListener(late);
  });
  event.AddListener(once);
  event.AddListener(Callback<void()>::FromLambda([&] { calls.push_back("stays"); }));
  event.AddListener(skipped);

  // The first call runs once, which removes itself and skipped and adds late; stays must still get
  // its turn although the entry before it is gone. That gives once, stays, late. The second call
  // finds only stays and late.
  event.Invoke();
  event.Invoke();

  EXPECT_EQ(calls, (std::vector<std::string>{"once", "stays", "late", "stays", "late"}));
}

TEST_F(UiTest, ButtonPressCallsEveryClickListener) {
  auto* button = NewUiObject("Button")->AddComponent<Button>();
  std::vector<std::string> calls;
  button->onClick.AddListener(Callback<void()>::FromLambda([&] { calls.push_back("a"); }));
  button->onClick.AddListener(Callback<void()>::FromLambda([&] { calls.push_back("b"); }));

  button->Press();
  button->Press();

  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a", "b"}));
}

// Each way a tap cannot reach an element: a press then does nothing.
struct Unreachable {
  const char* name;
  // Takes the base type Selectable, so the same change works on a button and a toggle.
  void (*make)(Selectable& element, GameObject& parent);
  // Lets GoogleTest print the case's name when a test fails.
  friend void PrintTo(const Unreachable& c, std::ostream* out) { *out << c.name; }
};

class UnreachableTest : public UiTest, public ::testing::WithParamInterface<Unreachable> {};

TEST_P(UnreachableTest, PressIsIgnored) {
  GameObject* parent = NewUiObject("Panel");
  GameObject* object = NewUiObject("Element");
  object->transform().SetParent(&parent->transform(), false);
  auto* button = object->AddComponent<Button>();
  auto* toggle = object->AddComponent<Toggle>();
  int clicks = 0;
  button->onClick.AddListener(Callback<void()>::FromLambda([&] { ++clicks; }));
  // Applied once to each component, because interactable and enabled belong to a single component.
  // The cases that deactivate an object merely repeat themselves the second time.
  GetParam().make(*button, *parent);
  GetParam().make(*toggle, *parent);

  button->Press();
  toggle->Press();

  EXPECT_EQ(clicks, 0);
  // A toggle starts off, so a press that got through would have turned it on.
  EXPECT_FALSE(toggle->isOn());
}

// The parent case leaves the element itself untouched, so Press must take the state of the objects
// above into account as well.
INSTANTIATE_TEST_SUITE_P(
    Ui, UnreachableTest,
    ::testing::Values(
        Unreachable{"NotInteractable", [](Selectable& e, GameObject&) { e.interactable = false; }},
        Unreachable{"Disabled", [](Selectable& e, GameObject&) { e.set_enabled(false); }},
        Unreachable{"ObjectInactive",
                    [](Selectable& e, GameObject&) { e.gameObject().SetActive(false); }},
        Unreachable{"ParentInactive", [](Selectable&, GameObject& p) { p.SetActive(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, ToggleRaisesValueChangedOnlyOnChange) {
  auto* toggle = NewUiObject("Toggle")->AddComponent<Toggle>();
  std::vector<bool> heard;
  toggle->onValueChanged.AddListener(
      Callback<void(bool)>::FromLambda([&](bool on) { heard.push_back(on); }));

  // Starting from off, only the second, fourth and sixth values differ from the state before them,
  // so six calls raise three events: true, false, true.
  for (bool value : {false, true, true, false, false, true})
    toggle->set_isOn(value);

  EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(toggle->isOn());
}

TEST_F(UiTest, ToggleSetWithoutNotifyChangesStateSilently) {
  auto* toggle = NewUiObject("Toggle")->AddComponent<Toggle>();
  int heard = 0;
  toggle->onValueChanged.AddListener(Callback<void(bool)>::FromLambda([&](bool) { ++heard; }));

  // A state change and its event are separate: this call makes the first without the second.
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(toggle->isOn());
  // The silent change counts: setting the same value again is no change.
  toggle->set_isOn(true);

  EXPECT_EQ(heard, 0);
}

TEST_F(UiTest, TogglePressFlipsTheStateAndReportsIt) {
  auto* toggle = NewUiObject("Toggle")->AddComponent<Toggle>();
  std::vector<bool> heard;
  toggle->onValueChanged.AddListener(Callback<void(bool)>::FromLambda([&](bool on) {
    // The state must be stored before the event is raised, or a listener that reads isOn would see
    // the old value.
    EXPECT_EQ(toggle->isOn(), on) << "listeners see the new state";
    heard.push_back(on);
  }));

  toggle->Press();
  toggle->Press();
  toggle->Press();

  EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
}

TEST_F(UiTest, EventSystemCurrentIsTheFirstEnabledOne) {
  // With no event system in the scene, the result tests as false, so callers must check it before
  // use.
  EXPECT_FALSE(EventSystem::current());
  GameObject* first = NewUiObject("EventSystem");
  GameObject* second = NewUiObject("EventSystem");
  auto* first_system = first->AddComponent<EventSystem>();
  auto* second_system = second->AddComponent<EventSystem>();
  EXPECT_EQ(EventSystem::current().get(), first_system);

  // Destroy is followed by a Tick so that the removal has been carried out before the check. The
  // second system then moves up without any call to choose it.
  Destroy(first);
  engine_.Tick(0.1);
  EXPECT_EQ(EventSystem::current().get(), second_system);

  Destroy(second);
  engine_.Tick(0.1);
  EXPECT_FALSE(EventSystem::current());
}

TEST_F(UiTest, EventSystemOnAnInactiveObjectIsNotCurrentUntilActivated) {
  GameObject* shown = NewUiObject("EventSystem");
  GameObject* hidden = NewUiObject("EventSystem");
  hidden->SetActive(false);
  // Added first, so it would be the current one if the inactive object did not rule it out.
  auto* hidden_system = hidden->AddComponent<EventSystem>();
  auto* shown_system = shown->AddComponent<EventSystem>();
  EXPECT_EQ(EventSystem::current().get(), shown_system);

  hidden->SetActive(true);
  // With the shown system disabled, the newly activated one is the only candidate left. Both an
  // object's active state and a component's enabled flag therefore decide who is current.
  shown_system->set_enabled(false);
  EXPECT_EQ(EventSystem::current().get(), hidden_system);
}

}  // namespace
}  // namespace engine
