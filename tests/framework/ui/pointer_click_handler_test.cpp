/*
 * Taps boxes on a test canvas and checks which clicks PointerClickHandler passes to its
 * subscribers. Each subscriber writes its label and finger into heard_, so the sequence and number
 * of entries is the result. One test covers chaining and unsubscribing; the other puts a control
 * on the same object and expects a control that is not interactable to stop the click.
 */
#include "framework/ui/pointer_click_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/selectable.h"
#include "tests/framework/ui/tap_fixture.h"

namespace Kelvo::UiTests {
namespace {

using Action = PointerClickHandler::ClickAction;

class PointerClickHandlerTest : public TapTest {
 protected:
  // An action that notes `label` and the finger of each click it hears.
  Action Noting(std::string label) {
    // The label is copied into the action because the parameter is gone by the time a click
    // arrives, while this is needed to reach heard_.
    return Action::FromLambda([this, label](engine::PointerEventData& e) {
      heard_.push_back(label + " finger " + std::to_string(e.pointerId));
    });
  }

  std::vector<std::string> heard_;
};

TEST_F(PointerClickHandlerTest, ChainedSubscribersHearEachTapInOrder) {
  engine::GameObject* box = MakeBox("Picture", {0, 0, 100, 100});
  auto* handler = box->AddComponent<PointerClickHandler>();
  // Kept in a variable because -= needs the same action again to find what to remove.
  const Action a = Noting("a");

  EXPECT_EQ(handler->OnClick(a)->OnClick(Noting("b")), handler);
  TapOn(box);
  EXPECT_EQ(heard_, (std::vector<std::string>{"a finger 0", "b finger 0"}));

  handler->click -= a;
  TapOn(box);
  // The list is not emptied between the taps: two entries come from the first, and the second adds
  // b's alone.
  EXPECT_EQ(heard_, (std::vector<std::string>{"a finger 0", "b finger 0", "b finger 0"}));
}

// The control on the handler's object, made before the handler, and whether a tap gets through.
struct Control {
  const char* name;
  // A plain function pointer is enough, as the lambdas in the case list capture nothing.
  void (*make)(engine::GameObject& object);
  bool raised;
  friend void PrintTo(const Control& c, std::ostream* out) { *out << c.name; }
};

class ControlTest : public PointerClickHandlerTest,
                    public ::testing::WithParamInterface<Control> {};

TEST_P(ControlTest, InteractableControlOrNoneLetsTheClickThrough) {
  engine::GameObject* box = MakeBox("Box", {0, 0, 100, 100});
  GetParam().make(*box);
  box->AddComponent<PointerClickHandler>()->OnClick(Noting("a"));

  TapOn(box);

  EXPECT_EQ(heard_.size(), GetParam().raised ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ui, ControlTest,
    ::testing::Values(Control{"NoControl", [](engine::GameObject&) {}, true},
                      Control{"InteractableButton",
                              [](engine::GameObject& o) { o.AddComponent<engine::Button>(); },
                              true},
                      Control{"DisabledButton",
                              [](engine::GameObject& o) {
                                // The object stays active and can still be hit; the button's own
                                // flag is what must hold the click back.
                                o.AddComponent<engine::Button>()->interactable = false;
                              },
                              false},
                      Control{"DisabledToggle",
                              [](engine::GameObject& o) {
                                o.AddComponent<engine::Toggle>()->interactable = false;
                              },
                              false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Kelvo::UiTests
