// A framework test with dialogue panels on a screen-space canvas, tapped as a player would.
//
// MakePanel builds a panel as a scene would: an object stretched over the canvas holding the
// panel component, with a full-screen background ("<name>Blocker") and an 800 by 600 content
// rectangle in the middle of the screen ("<name>Content"), the fields set before the object
// wakes.
//
//   class PanelBehaviour : public Kelvo::UiTests::PanelTest {};
//   TEST_F(PanelBehaviour, ...) { auto* panel = MakePanel<DialoguePanel>(); Tick(); ... }
#pragma once

#include <string>

#include "engine/input.h"
#include "engine/objects/game_object.h"
#include "engine/time/time.h"
#include "framework/services/application_event_agent.h"
#include "framework/services/key_listener.h"
#include "framework/services/pause_manager.h"
#include "framework/ui/dialogue_panel.h"
#include "tests/framework/ui/tap_fixture.h"

namespace Kelvo::UiTests {

class PanelTest : public TapTest {
 protected:
  template <class Panel>
  Panel* MakePanel(const std::string& name = "Dialog", float anim_duration = 0.2f) {
    engine::GameObject* root = engine::GameObject::Create(name, engine::TransformKind::Rect);
    root->transform().SetParent(&canvas_->transform(), false);
    engine::RectTransform* rect = root->rectTransform();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    root->SetActive(false);
    engine::GameObject* blocker = MakeBox(name + "Blocker", {0, 0, 1920, 1080});
    blocker->transform().SetParent(&root->transform(), false);
    engine::GameObject* content = MakeBox(name + "Content", {560, 240, 800, 600});
    content->transform().SetParent(&root->transform(), false);
    auto* panel = root->AddComponent<Panel>();
    panel->pannel = content->rectTransform();
    panel->blocker = blocker;
    panel->anim_duration = anim_duration;
    root->SetActive(true);
    return panel;
  }

  // A finger taps the background in the lower-left corner, beside the content.
  void TapBackground() {
    engine().input().Tap({100, 100}, 0);
    Tick(2);
  }
  void PressEscape() {
    engine().input().PressKey(engine::KeyCode::Escape);
    Tick();
  }

  static bool ObjectsActive(const DialoguePanel& panel) {
    return panel.pannel->gameObject().activeSelf() && panel.blocker->activeSelf();
  }
  static float Scale(const DialoguePanel& panel) { return panel.pannel->localScale.x; }
};

}  // namespace Kelvo::UiTests
