// A one-line service text on top of the screen (the waiting message while an update downloads).
//
// The message is a copy of the packaged template "ServiceMessage", placed last on the service
// canvas. Without the template the service works empty and shows nothing.
//
//   ServiceMessage::Show(" Please wait.", 0)->SetPosition(engine::TextAnchor::LowerCenter);
#pragma once

#include <string>

#include "engine/time/routine.h"
#include "engine/ui/graphic.h"
#include "framework/services/agent_object.h"

namespace Kelvo {

class ServiceMessage : public AgentObject<ServiceMessage> {
 public:
  static constexpr const char* template_path = "ServiceMessage";

  // Shows `message`; with a duration above 0 it hides itself after that many seconds of game
  // time. A pending hide is cancelled.
  static ServiceMessage* Show(const std::string& message, float duration);
  // Hides after `delay` seconds of game time, or at once.
  static void Hide(float delay);

  // Places the message's rectangle at one of the nine screen anchors.
  ServiceMessage* SetPosition(engine::TextAnchor anchor);
  ServiceMessage* SetAlligment(engine::TextAnchor anchor);
  ServiceMessage* SetMessage(const std::string& message);
  void HideDelay(float delay);
  void HideMessage();

  engine::Handle<engine::Text> message;
  bool is_empty_template = false;

 protected:
  void AgentAwake() override;

 private:
  void CancelHide();
  engine::RoutineHandle hide_;
};

}  // namespace Kelvo
