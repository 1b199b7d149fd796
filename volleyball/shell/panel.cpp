#include "volleyball/shell/panel.h"

#include "engine/callback.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/time/time.h"
#include "volleyball/ui/menu_controller.h"

namespace volleyball {
namespace {

constexpr float kNear = 0.1f;

float Distance(engine::Vector3 a, engine::Vector3 b) {
  return (a - b).magnitude();
}

float Step(float speed) {
  return speed * static_cast<float>(engine::Time::deltaTime());
}

}  // namespace

void Panel::Awake() {
  CanShow = true;
  StartPos = transform().position();
  OnOpen += engine::Callback<void()>::Bind(this, [this] {
    CanHide = true;
    CanShow = false;
  });
  OnHide += engine::Callback<void()>::Bind(this, [this] {
    CanHide = false;
    CanShow = true;
  });
}

void Panel::ShowPanel() {
  CanShow = true;
  gameObject().SetActive(true);
  StartCoroutine(_ShowPanel());
}

void Panel::HidePanel() {
  if (!CanHide)
    return;
  // An open panel switched off from outside (the match's end switches off the pause panel a
  // second before it asks it to hide) is already out of sight: it rests at once and tells its
  // hide, so its opener, the ball and the countdown go on as after a slide.
  if (!gameObject().activeInHierarchy()) {
    transform().set_position(StartPos);
    OnHide.Invoke();
    return;
  }
  StartCoroutine(_HidePanel());
}

engine::Routine Panel::_ShowPanel() {
  const engine::Vector3 target =
      MenuController::IsGame ? engine::Vector3{0, 0, 0} : engine::Vector3{0, 8, 0};
  if (Effect == EffectKind::Standart || Effect == EffectKind::Sortie) {
    while (Distance(transform().position(), target) > kNear) {
      transform().set_position(engine::Lerp(transform().position(), target, Step(Speed)));
      co_yield nullptr;
    }
  }
  transform().set_position(target);
  OnOpen.Invoke();
}

engine::Routine Panel::_HidePanel() {
  while (true) {
    if (Distance(transform().position(), StartPos) <= kNear) {
      transform().set_position(StartPos);
      gameObject().SetActive(false);
      OnHide.Invoke();
      co_return;
    }
    transform().set_position(engine::Lerp(transform().position(), StartPos, Step(Speed)));
    if (CanShow) {
      CanHide = false;
      co_return;
    }
    co_yield nullptr;
  }
}

}  // namespace volleyball
