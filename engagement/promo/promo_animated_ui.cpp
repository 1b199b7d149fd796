// The animated promotion strip: the speed it hands its movers, swipes with inertia, and which
// app a cell shows when it wraps around.
#include <algorithm>
#include <cmath>

#include "engagement/promo/promo_button.h"
#include "engagement/promo/promo_ui.h"
#include "engine/objects/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/screen_rect.h"

namespace PromoPlugin {
namespace {

// The sign as +1 or -1; zero counts as +1.
float SignOf(float value) {
  // The test is `>=`, so a resting scale or a purely sideways swipe still yields a direction
  // rather than 0, which would cancel whatever it multiplies.
  return value >= 0 ? 1.0f : -1.0f;
}

}  // namespace

// Clears the list before filling it, so a repeated call does not enter a mover twice. UpdateSpeed
// reaches only the movers found here; one added to the strip later gets no speed until this runs
// again.
void PromoAnimatedUI::Awake() {
  PromoUI::Awake();
  movable_objects.clear();
  for (IMovable* movable : gameObject().GetComponentsInChildren<IMovable>(true))
    movable_objects.push_back(movable);
}

void PromoAnimatedUI::OnPackageReceived(const PackageData& data) {
  PromoUI::OnPackageReceived(data);
  RefreshUI();
}

void PromoAnimatedUI::RefreshUI() {
  for (engine::Transform* child : transform().children())
    child->gameObject().SetActive(true);
  CreateLink();
}

// With 5 apps, -1 becomes (-1 + 5) % 5 = 4 and 5 becomes 0. The added n is needed because % keeps
// the sign of a negative position. An empty order gives 0, which is no valid position, so callers
// check for that first.
int PromoAnimatedUI::FixIndex(int position) const {
  const int n = static_cast<int>(items_order.size());
  if (n == 0)
    return 0;
  // A floor modulo: -1 is the last position.
  return ((position % n) + n) % n;
}

// The cells show the stretch of the order from head to tail, and a wrap shifts that stretch by
// one. With 10 apps, head 0 and tail 4, a forward wrap gives head 1, tail 5 and shows app 5; a
// backward one gives head 9, tail 3 and shows app 9.
void PromoAnimatedUI::OnItemRepositioned(PromoButton* cell, int total) {
  if (!cell || items_order.empty())
    return;
  // The direction comes from the speed last handed to the movers, since that is what carried the
  // cell out of the mask.
  const int s = saved_speed >= 0 ? 1 : -1;
  const bool can_move = total >= 2 && items_order.size() > 1;
  int position = head;
  // A cell without an app yet only extends the stretch at its tail. Init then gives it an index,
  // so its later wraps take the branches below.
  if (cell->item_index < 0) {
    tail = FixIndex(tail + 1);
    position = tail;
  } else if (head != tail) {
    const int next_head = FixIndex(head + s);
    if (s > 0) {
      if (next_head != tail || can_move)
        tail = FixIndex(tail + 1);
      head = next_head;
      position = tail;
    } else {
      if (next_head != tail)
        tail = FixIndex(tail - 1);
      head = next_head;
      position = head;
    }
  } else if (can_move) {
    if (s > 0) {
      tail = FixIndex(tail + 1);
      position = tail;
    } else {
      const int next_head = FixIndex(head - 1);
      if (next_head != tail)
        tail = FixIndex(tail - 1);
      head = next_head;
      position = head;
    }
  }
  cell->Init(GetItem(position), position);
}

void PromoAnimatedUI::Update() {
  // Eases the scale back to +1 or -1, keeping its direction, unless a press holds it. At scale 3
  // and t 0.1 the next value is 3 - 2 * 0.1 = 2.8. The clamp on t keeps a long frame from
  // overshooting the target.
  if (!focus && my_time_scale != 1) {
    const float target = SignOf(my_time_scale);
    const auto t = static_cast<float>(engine::Time::deltaTime()) * scroll_inertia;
    my_time_scale += (target - my_time_scale) * std::clamp(t, 0.0f, 1.0f);
    // Steps proportional to the remaining gap only creep towards the target, so a value this near
    // is set to it.
    if (std::abs(my_time_scale) < 1.01f)
      my_time_scale = SignOf(my_time_scale);
  }
  UpdateSpeed();
}

void PromoAnimatedUI::UpdateSpeed() {
  // Movers take pixels a frame, so the rate is multiplied by the frame's time: 100 a second at
  // scale 1 over 0.02 seconds is 2.
  const float speed = scroll_speed * my_time_scale * static_cast<float>(engine::Time::deltaTime());
  if (speed == saved_speed)
    return;
  saved_speed = speed;
  for (IMovable* movable : movable_objects)
    movable->SetSpeed(speed);
}

engine::Vector2 PromoAnimatedUI::LocalPoint(engine::Vector2 screen) const {
  if (!scroller)
    return screen;
  const RectGeometry area = GeometryOf(*scroller);
  const engine::Vector2 pivot = area.position();
  return {screen.x - pivot.x, screen.y - pivot.y};
}

// The distance from the pivot sets the scale. With the pivot in the middle of a 400-high area, top
// is 200, and a touch 100 above the pivot gives -0.5 * scroll_acceleration.
void PromoAnimatedUI::FollowTouchPosition(engine::Vector2 point) {
  if (!scroller)
    return;
  const RectGeometry area = GeometryOf(*scroller);
  const float top = area.ToTop(), bottom = -area.ToBottom();
  const float y = std::clamp(LocalPoint(point).y, bottom, top);
  // top is 0 when the pivot sits on the upper edge; the scale then stays as it was.
  if (top != 0)
    my_time_scale = -y / top * scroll_acceleration;
}

// While focus is set, Update leaves the scale alone, so the inertia waits for the release or for a
// completed swipe.
void PromoAnimatedUI::OnPointerDown(engine::PointerEventData& eventData) {
  focus = true;
  if (use_swipe)
    touch_pos = LocalPoint(eventData.position);
  else
    FollowTouchPosition(eventData.position);
}

void PromoAnimatedUI::OnDrag(engine::PointerEventData& eventData) {
  if (!focus)
    return;
  if (use_swipe)
    ProcessSwipe(eventData.position);
  else
    FollowTouchPosition(eventData.position);
}

void PromoAnimatedUI::OnPointerUp(engine::PointerEventData& eventData) {
  if (!focus)
    return;
  ProcessSwipe(eventData.position);
  focus = false;
}

// Clears focus once the threshold is passed, so one press gives at most one kick and the rest of
// the drag is ignored.
void PromoAnimatedUI::ProcessSwipe(engine::Vector2 point) {
  const engine::Vector2 local = LocalPoint(point);
  const float dx = local.x - touch_pos.x, dy = local.y - touch_pos.y;
  const float distance = std::sqrt(dx * dx + dy * dy);
  if (distance <= swipe_threshold)
    return;
  focus = false;
  // The kick grows with the distance and reaches its cap at ten times the threshold: with
  // acceleration 5 and threshold 20, a swipe of 100 gives 2.5 and one of 200 or more gives 5.
  // scroll_acceleration must not be negative, as std::clamp needs ordered limits.
  const float kick = std::clamp(scroll_acceleration * 0.1f * distance / swipe_threshold, 0.0f,
                                scroll_acceleration);
  my_time_scale = std::clamp(my_time_scale + kick * SignOf(dy), -max_swipe_forse, max_swipe_forse);
}

}  // namespace PromoPlugin
