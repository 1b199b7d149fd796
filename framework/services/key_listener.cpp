/*
 * Polls the watched keys each frame and raises on_key_pressed for those that went down.
 * Subscribers and keys live in statics, so they can change while no agent exists. Losing the last
 * subscriber or the last key disables the agent, which stops the polling until a later add enables
 * it again.
 */
#include "framework/services/key_listener.h"

#include <algorithm>

#include "framework/scene_management/scene_loader_base.h"

namespace Kelvo {

engine::GameStatic<SafeEvent<void(engine::KeyCode)>> KeyListener::on_key_pressed;
engine::GameStatic<std::vector<engine::KeyCode>> KeyListener::keys_to_check{
    engine::KeyCode::Escape};

void KeyListener::AgentAwake() {
  if (!on_key_pressed)
    set_enabled(false);
}

void KeyListener::AddOnKeyPressed(const KeyCall& callback) {
  // Enabling comes last because an agent that wakes while there is no subscriber switches itself
  // off in AgentAwake.
  CheckAgent();
  on_key_pressed += callback;
  agent()->set_enabled(true);
}

void KeyListener::RemoveOnKeyPressed(const KeyCall& callback) {
  on_key_pressed -= callback;
  if (!on_key_pressed && agent())
    agent()->set_enabled(false);
}

void KeyListener::AddKey(engine::KeyCode key, const KeyCall& on_pressed) {
  // Tested before the key goes in, since only a list that was empty can have been switched off by
  // RemoveKey.
  if (keys_to_check.empty() && agent() && (!on_pressed.empty() || on_key_pressed)) {
    agent()->set_enabled(true);
  }
  if (std::find(keys_to_check.begin(), keys_to_check.end(), key) == keys_to_check.end()) {
    keys_to_check.push_back(key);
  }
  if (!on_pressed.empty())
    AddOnKeyPressed(on_pressed);
}

void KeyListener::RemoveKey(engine::KeyCode key) {
  std::erase(keys_to_check, key);
  if (keys_to_check.empty() && agent())
    agent()->set_enabled(false);
}

void KeyListener::Update() {
  if (SceneManagement::SceneLoaderBase::IsLoadingLevel())
    return;
  const engine::Input& input = engine::Input::Current();
  // A handler may change the list, so the keys are walked in a copy; made only in a frame with
  // one of them down, so a steady frame allocates nothing here.
  if (std::none_of(keys_to_check.begin(), keys_to_check.end(),
                   [&](engine::KeyCode key) { return input.GetKeyDown(key); })) {
    return;
  }
  // A key that a handler removes during this walk is still reported in this frame.
  for (engine::KeyCode key : std::vector(keys_to_check)) {
    if (input.GetKeyDown(key))
      on_key_pressed.Invoke(key);
  }
}

}  // namespace Kelvo
