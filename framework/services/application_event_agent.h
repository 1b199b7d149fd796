// The application's pause, focus and quit notices as framework events, and the save of the
// preferences store on quit.
//
// The service exists once something subscribed; from then on the store is saved when the
// application quits, with or without subscribers.
//
//   ApplicationEventAgent::AddOnPause(engine::Callback<void(bool)>(&PauseManager::OnAppPause));
#pragma once

#include "engine/objects/game_static.h"
#include "framework/services/agent_object.h"
#include "framework/services/safe_event.h"

namespace Kelvo {

class ApplicationEventAgent : public AgentObject<ApplicationEventAgent> {
 public:
  using FlagCall = engine::Callback<void(bool)>;
  using Call = engine::Callback<void()>;

  // Subscribing ensures the service; unsubscribing never creates it.
  static void AddOnPause(const FlagCall& callback);
  static void RemoveOnPause(const FlagCall& callback);
  static void AddOnFocus(const FlagCall& callback);
  static void RemoveOnFocus(const FlagCall& callback);
  static void AddOnQuit(const Call& callback);
  static void RemoveOnQuit(const Call& callback);

  static engine::GameStatic<SafeEvent<void(bool)>> applicationPause;
  static engine::GameStatic<SafeEvent<void(bool)>> applicationFocus;
  static engine::GameStatic<SafeEvent<void()>> applicationQuit;

 protected:
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 private:
  static void EnsureService();
};

}  // namespace Kelvo
