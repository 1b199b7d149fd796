/*
 * Passes the engine's pause, focus and quit calls on to static events and saves the preferences on
 * quit. The events exist apart from the service, so callbacks can be added or removed without an
 * instance, but the engine's calls reach them only through one.
 */
#include "framework/services/application_event_agent.h"

#include "engine/io/preferences.h"
#include "engine/log.h"
#include "engine/platform.h"

namespace Kelvo {

engine::GameStatic<SafeEvent<void(bool)>> ApplicationEventAgent::applicationPause;
engine::GameStatic<SafeEvent<void(bool)>> ApplicationEventAgent::applicationFocus;
engine::GameStatic<SafeEvent<void()>> ApplicationEventAgent::applicationQuit;

void ApplicationEventAgent::EnsureService() {
  // In the editor outside play mode no service is created, though the caller's callback is still
  // added to the event.
  if (engine::Application::isEditor() && !engine::Application::isPlaying())
    return;
  CheckAgent();
}

void ApplicationEventAgent::AddOnPause(const FlagCall& callback) {
  EnsureService();
  applicationPause += callback;
}

void ApplicationEventAgent::RemoveOnPause(const FlagCall& callback) {
  applicationPause -= callback;
}

void ApplicationEventAgent::AddOnFocus(const FlagCall& callback) {
  EnsureService();
  applicationFocus += callback;
}

void ApplicationEventAgent::RemoveOnFocus(const FlagCall& callback) {
  applicationFocus -= callback;
}

void ApplicationEventAgent::AddOnQuit(const Call& callback) {
  EnsureService();
  applicationQuit += callback;
}

void ApplicationEventAgent::RemoveOnQuit(const Call& callback) {
  applicationQuit -= callback;
}

void ApplicationEventAgent::OnApplicationPause(bool paused) {
  applicationPause.Invoke(paused);
}

void ApplicationEventAgent::OnApplicationFocus(bool focused) {
  applicationFocus.Invoke(focused);
}

void ApplicationEventAgent::OnApplicationQuit() {
  // Subscribers run before the save, so preferences they set while quitting are stored too. A
  // failed save is only logged.
  applicationQuit.Invoke();
  if (auto status = engine::Preferences::Current().Save(); !status) {
    engine::Log::Error(status.error().message);
  }
}

}  // namespace Kelvo
