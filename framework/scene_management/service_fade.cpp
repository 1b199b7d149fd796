/*
 * Darkens and clears the screen through one cover object, and tells receivers when darkening
 * begins and when the screen is fully visible again. FadeScreen finds or creates the cover, stops
 * the running fade, then sets the alpha at once or starts a routine kept in action. Without a
 * usable cover the events and the callback still happen, so a caller waiting on them is not left
 * hanging.
 */
#include "framework/scene_management/service_fade.h"

#include <cmath>
#include <utility>

#include "engine/memory/list_snapshot.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/utils.h"

namespace Kelvo {
namespace {

bool IsTransparentBlack(engine::Color c) {
  return c == engine::Color{0, 0, 0, 0};
}

}  // namespace

// The prefab's own colour is remembered because FadeScreen overwrites it, and the cover stays
// inactive until a fade needs it.
void ServiceFade::AgentAwake() {
  engine::GameObject& object = gameObject();
  for (engine::Transform* child : object.transform().children()) {
    children.emplace_back(&child->gameObject());
  }
  fade_group = object.GetComponent<engine::CanvasGroup>();
  background = object.GetComponent<engine::Graphic>();
  if (background)
    default_color = background->color;
  object.SetActive(false);
}

// Creates the cover on demand and answers null unless it has a fade group, so callers may use
// fade_group untested.
ServiceFade* ServiceFade::Cover() {
  if (!agent())
    CheckUIAgent(template_path, /*add_beginning=*/true);
  ServiceFade* cover = agent();
  return cover && cover->fade_group ? cover : nullptr;
}

engine::RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration, Action callback) {
  return FadeScreen(target_alpha, duration, std::move(callback), engine::Color{0, 0, 0, 0});
}

engine::RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration, Action callback,
                                              engine::Color background_color) {
  ServiceFade* cover = Cover();
  if (!cover) {
    if (target_alpha > 0.99f) {
      CallEventBeganToGetDark();
    } else if (target_alpha < 0.1f) {
      CallEventBecameFullyVisible();
    }
    if (callback)
      callback();
    return {};
  }
  // Transparent black means "no colour given", so it can't be requested as a real colour.
  if (IsTransparentBlack(background_color))
    background_color = cover->default_color;
  if (cover->background)
    cover->background->color = background_color;

  // The callback is moved along, not copied: a copy of a lambda's callback allocates.
  Action finish = std::move(callback);
  if (target_alpha > 0.9f) {
    CallEventBeganToGetDark();
  } else if (target_alpha < 0.1f) {
    // The caller's callback runs before the receivers hear that the screen is visible.
    finish = Action::FromLambda([callback = std::move(finish)] {
      if (callback)
        callback();
      CallEventBecameFullyVisible();
    });
  }
  // Comes after the darkening event, so a fade started by a receiver is stopped too and this one
  // wins.
  StopAction();

  // An immediate change has no routine, so the cover is switched on or off here, and the callback
  // runs before the return with an empty handle.
  if (std::fabs(duration) < 1e-6f) {
    if (target_alpha < 0.01f) {
      cover->gameObject().SetActive(false);
    } else if (target_alpha > 0.99f) {
      cover->gameObject().SetActive(true);
    }
    cover->fade_group->alpha = target_alpha;
    if (finish)
      finish();
    return {};
  }
  engine::RoutineHandle fade = CoroutineHandler::Start(
      Utils::FadeAction(cover->fade_group, target_alpha, duration, std::move(finish), true), false);
  // A fade that found its target at once has already run its callback, which may have started
  // the next fade: that one is the running action.
  if (fade.running())
    cover->action = fade;
  return fade;
}

// Raises no event and leaves the cover's active state as it is.
void ServiceFade::SetAlpha(float target_alpha) {
  ServiceFade* cover = Cover();
  if (!cover)
    return;
  StopAction();
  cover->fade_group->alpha = target_alpha;
}

void ServiceFade::ShowLoadingUI() {
  if (ServiceFade* cover = Cover()) {
    for (const auto& child : cover->children) {
      if (child)
        child->SetActive(true);
    }
  }
}

void ServiceFade::HideLoadingUI() {
  if (ServiceFade* cover = Cover()) {
    for (const auto& child : cover->children) {
      if (child)
        child->SetActive(false);
    }
  }
}

// Asks agent() rather than Cover(), so stopping does not create a cover just to find nothing
// running.
void ServiceFade::StopAction() {
  if (ServiceFade* cover = agent(); cover && cover->action) {
    CoroutineHandler::Stop(cover->action);
    cover->action = {};
  }
}

engine::RoutineHandle ServiceFade::SceneTransition(bool open, Action callback, float fade_time) {
  return FadeScreen(open ? 0.0f : 1.0f, fade_time, std::move(callback));
}

// Null and repeated receivers are ignored, so each is called once per event. The list holds plain
// pointers: a receiver must be removed before it is destroyed.
void ServiceFade::AddReceiver(IFadeCallbackReceiver* receiver) {
  if (!receiver)
    return;
  for (IFadeCallbackReceiver* r : fade_receivers) {
    if (r == receiver)
      return;
  }
  fade_receivers.push_back(receiver);
}

void ServiceFade::RemoveReceiver(IFadeCallbackReceiver* receiver) {
  auto it = std::find(fade_receivers.begin(), fade_receivers.end(), receiver);
  if (it != fade_receivers.end())
    fade_receivers.erase(it);
}

void ServiceFade::CallEventBeganToGetDark() {
  // As the receivers stood: one may add or remove receivers, or fade again.
  for (IFadeCallbackReceiver* r : engine::ListSnapshot<IFadeCallbackReceiver>(fade_receivers)) {
    // Caught per receiver, so one failure does not keep the others from being told.
    try {
      r->OnScreenBeganToGetDark();
    } catch (const std::exception& e) {
      Utils::LogException(e, "ServiceFade");
    }
  }
}

void ServiceFade::CallEventBecameFullyVisible() {
  // As the receivers stood: one may add or remove receivers, or fade again.
  for (IFadeCallbackReceiver* r : engine::ListSnapshot<IFadeCallbackReceiver>(fade_receivers)) {
    try {
      r->OnScreenBecameFullyVisible();
    } catch (const std::exception& e) {
      Utils::LogException(e, "ServiceFade");
    }
  }
}

// Reads 0, fully visible, while no cover exists, and does not create one.
float ServiceFade::alpha() {
  ServiceFade* cover = agent();
  return cover && cover->fade_group ? cover->fade_group->alpha : 0.0f;
}

}  // namespace Kelvo
