/*
 * Keeps one shared message object, made by the first Show call, and sets its text, place and hide
 * timer. When the template is missing, a bare component takes its place with is_empty_template
 * set, and the instance methods then change nothing, so callers can still chain them. At most one
 * hide is pending, held in hide_.
 */
#include "framework/scene_management/service_message.h"

#include "framework/services/coroutine_handler.h"

namespace Kelvo {

void ServiceMessage::AgentAwake() {
  message = gameObject().GetComponentInChildren<engine::Text>(/*include_inactive=*/true);
}

ServiceMessage* ServiceMessage::Show(const std::string& text, float duration) {
  // The bare component sits on the shared service container, so the flag also keeps HideMessage
  // from deactivating the container.
  if (!agent() && !CheckUIAgent(template_path, /*add_beginning=*/false)) {
    CheckAgent();
    agent()->is_empty_template = true;
  }
  ServiceMessage* service = agent();
  if (service->is_empty_template)
    return service;
  service->gameObject().SetActive(true);
  service->SetMessage(text);
  // With a duration of 0 no new timer starts, so an older one left running would hide this text.
  service->CancelHide();
  if (duration > 0)
    service->HideDelay(duration);
  return service;
}

void ServiceMessage::Hide(float delay) {
  ServiceMessage* service = agent();
  if (!service || service->is_empty_template)
    return;
  if (delay > 0) {
    service->HideDelay(delay);
  } else {
    service->HideMessage();
  }
}

ServiceMessage* ServiceMessage::SetPosition(engine::TextAnchor anchor) {
  if (is_empty_template)
    return this;
  if (engine::RectTransform* rect = gameObject().rectTransform()) {
    const int a = static_cast<int>(anchor);
    // Anchors are numbered row by row: value 7 gives column 1 and row 2, so the point is (0.5, 0).
    const engine::Vector2 point{(a % 3) * 0.5f, 1.0f - (a / 3) * 0.5f};
    rect->pivot = point;
    rect->anchorMin = point;
    rect->anchorMax = point;
  }
  return this;
}

ServiceMessage* ServiceMessage::SetAlligment(engine::TextAnchor anchor) {
  if (!is_empty_template && message)
    message->alignment = anchor;
  return this;
}

ServiceMessage* ServiceMessage::SetMessage(const std::string& text) {
  if (!is_empty_template && message)
    message->text = text;
  return this;
}

void ServiceMessage::HideDelay(float delay) {
  if (is_empty_template)
    return;
  CancelHide();
  hide_ = CoroutineHandler::Start(engine::Instruction(engine::WaitForSeconds(delay)),
                                  engine::Callback<void()>(this, &ServiceMessage::HideMessage),
                                  /*bindOnScene=*/false);
}

void ServiceMessage::HideMessage() {
  if (is_empty_template)
    return;
  CancelHide();
  gameObject().SetActive(false);
}

void ServiceMessage::CancelHide() {
  if (hide_)
    CoroutineHandler::Stop(hide_);
  hide_ = {};
}

}  // namespace Kelvo
