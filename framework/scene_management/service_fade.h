// The full-screen cover that darkens and lights the screen around every scene switch, with its
// loading indicator and the notices to fade receivers.
//
// The cover is a copy of the packaged template "FadeScreen", placed first on the service canvas:
// a canvas group whose opacity is the cover's (0 clear, 1 dark), a full-screen graphic, and the
// loading indicator's objects as its direct children. Fades run on real time, so they go on
// while the game is paused. Without the template, fades become instant notices with their
// callbacks, so scene switches still work.
//
//   ServiceFade::FadeScreen(1, 0.5f, engine::Callback<void()>(this, &Handler::ChangeScene));
#pragma once

#include <vector>

#include "engine/callback.h"
#include "engine/math/math.h"
#include "engine/objects/game_static.h"
#include "engine/time/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "framework/scene_management/fade_callback_receiver.h"
#include "framework/services/agent_object.h"

namespace Kelvo {

class ServiceFade : public AgentObject<ServiceFade> {
 public:
  static constexpr const char* template_path = "FadeScreen";
  using Action = engine::Callback<void()>;

  // Fades the cover to `target_alpha` over `duration` seconds of real time, then runs
  // `callback`. A fully transparent black colour means the cover's own colour. Returns the
  // running fade, or an empty handle when the fade finished within the call.
  static engine::RoutineHandle FadeScreen(float target_alpha, float duration, Action callback,
                                          engine::Color background_color);
  static engine::RoutineHandle FadeScreen(float target_alpha, float duration, Action callback = {});
  // Stops the fade and sets the opacity at once; no notice, no callback.
  static void SetAlpha(float target_alpha);
  static void ShowLoadingUI();
  static void HideLoadingUI();
  static void StopAction();
  // `open` lights the screen, otherwise it darkens.
  static engine::RoutineHandle SceneTransition(bool open, Action callback, float fade_time);

  static void AddReceiver(IFadeCallbackReceiver* receiver);
  static void RemoveReceiver(IFadeCallbackReceiver* receiver);
  template <class T>
  static void RemoveReceiver() {
    std::erase_if(fade_receivers, [](IFadeCallbackReceiver* r) { return dynamic_cast<T*>(r); });
  }
  template <class T>
  static T* FindReceiver() {
    for (IFadeCallbackReceiver* r : fade_receivers) {
      if (auto* t = dynamic_cast<T*>(r))
        return t;
    }
    return nullptr;
  }
  static void CallEventBeganToGetDark();
  static void CallEventBecameFullyVisible();

  // The cover's current opacity (0 without a cover).
  static float alpha();

  static inline engine::GameStatic<std::vector<IFadeCallbackReceiver*>> fade_receivers;

  engine::Handle<engine::CanvasGroup> fade_group;
  std::vector<engine::Handle<engine::GameObject>> children;
  engine::Handle<engine::Graphic> background;
  engine::Color default_color;
  engine::RoutineHandle action;

 protected:
  void AgentAwake() override;

 private:
  static ServiceFade* Cover();
};

}  // namespace Kelvo
