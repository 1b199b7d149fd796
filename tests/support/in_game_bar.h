// The in-game bar's panel opened as a player opens it, for tests of what the open bar covers:
// its "..." pressed, and the panel's drop played to its end by the test's own frame step.
//
//   engine::testing::OpenInGameBar([&] { Tick(); });
//   const engine::testing::PaintedFrame frame;   // exit and pause where a player sees them
#pragma once

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/objects/game_object.h"
#include "engine/ui/selectable.h"

namespace engine::testing {

template <class Step>
void OpenInGameBar(Step&& step) {
  GameObject* button = GameObject::Find("ButtonMenu");
  GameObject* menu = GameObject::Find("Menu");
  ASSERT_TRUE(button && menu) << "no in-game bar";
  button->GetComponent<Button>()->onClick.Invoke();
  const Animator* panel = menu->GetComponent<Animator>();
  for (int frame = 0; frame < 600; ++frame) {
    if (panel->currentStateName() == "ButtonMenu" && panel->normalizedTime() >= 1)
      return;
    step();
  }
  ADD_FAILURE() << "the bar's panel did not open";
}

}  // namespace engine::testing
