// Presses of watched hardware keys (the phone's back key arrives as Escape).
//
// The service runs only while it has work: a subscription switches it on, the last
// unsubscription (or the last key removed) switches it off. Every subscriber receives every
// watched key and filters by the key code itself. Nothing is reported while a scene loads.
//
//   KeyListener::AddOnKeyPressed(engine::Callback<void(engine::KeyCode)>(this, &Panel::OnKey));
#pragma once

#include <vector>

#include "engine/input.h"
#include "engine/objects/game_static.h"
#include "framework/services/agent_object.h"
#include "framework/services/safe_event.h"

namespace Kelvo {

class KeyListener : public AgentObject<KeyListener> {
 public:
  using KeyCall = engine::Callback<void(engine::KeyCode)>;

  // Subscribes to OnKeyPressed: ensures the service and switches it on.
  static void AddOnKeyPressed(const KeyCall& callback);
  // Unsubscribes; the service switches off when no subscriber is left.
  static void RemoveOnKeyPressed(const KeyCall& callback);
  // Watches `key` too (once), subscribing `on_pressed` when given.
  static void AddKey(engine::KeyCode key, const KeyCall& on_pressed = {});
  static void RemoveKey(engine::KeyCode key);

  static engine::GameStatic<SafeEvent<void(engine::KeyCode)>> on_key_pressed;
  static engine::GameStatic<std::vector<engine::KeyCode>> keys_to_check;

 protected:
  void AgentAwake() override;
  void Update() override;
};

}  // namespace Kelvo
