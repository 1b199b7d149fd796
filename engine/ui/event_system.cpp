#include "engine/ui/event_system.h"

#include <algorithm>
#include <vector>

#include "engine/device.h"
#include "engine/input.h"
#include "engine/objects/change_counts.h"
#include "engine/objects/game_object.h"
#include "engine/objects/handlers.h"
#include "engine/ui/ui_raycast.h"

namespace engine {
namespace {

// The first object from `from` upwards with a handler of type H, or null.
template <class H>
GameObject* FindTarget(GameObject* from) {
  for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
    if (HasHandler<H>(&t->gameObject()))
      return &t->gameObject();
  }
  return nullptr;
}

// Whether the system behind `system` is still there and enabled. A handler may disable it or
// load a scene that destroys it (and with it the event record): routing then stops at once.
bool Live(const Handle<EventSystem>& system) {
  return system && system->isActiveAndEnabled();
}

// Handlers are game code: an exception is logged and the others still hear the event. False
// when `system` stopped being live.
template <class H>
bool Send(const Handle<EventSystem>& system, GameObject* target, PointerEventData& data,
          void (H::*method)(PointerEventData&)) {
  const HandlerHandles handlers = HandlersOn<H>(target);
  for (const Handle<Component>& handle : handlers) {
    if (!Live(system))
      return false;
    Component* component = handle.get();
    if (!component || !component->isActiveAndEnabled())
      continue;
    try {
      (ComponentAs<H>(component)->*method)(data);
    } catch (...) {
      LogCaughtException();
    }
  }
  return Live(system);
}

// Objects gathered before their handlers run (a handler may move or destroy what is above). An
// interface is seldom deeper than this, so the pointer entering another element costs no
// allocation.
using Chain = InPlaceHandles<GameObject, 16>;

// `object` and its ancestors, nearest first, up to (not including) `stop`.
Chain ChainUpTo(GameObject* object, const Transform* stop) {
  Chain chain;
  for (Transform* t = object ? &object->transform() : nullptr; t && t != stop; t = t->parent())
    chain.push_back(&t->gameObject());
  return chain;
}

bool IsSelfOrAncestor(const Transform* ancestor, const Transform* of) {
  for (const Transform* t = of; t; t = t->parent()) {
    if (t == ancestor)
      return true;
  }
  return false;
}

}  // namespace

Handle<EventSystem> EventSystemList::current() const {
  for (const Handle<EventSystem>& system : enabled_) {
    if (system)
      return system;
  }
  return {};
}

void EventSystemList::Enabled(EventSystem* system) {
  enabled_.emplace_back(system);
}

void EventSystemList::Disabled(EventSystem* system) {
  const Handle<EventSystem> gone(system);
  std::erase_if(enabled_, [&](const Handle<EventSystem>& h) { return h == gone || !h; });
}

Handle<EventSystem> EventSystem::current() {
  return EventSystemList::Current().current();
}

inline std::pair<EventSystem::PointerState*, bool> EventSystem::StateOf(int pointer) {
  if (pointer == Input::kMousePointer) {
    const bool is_new = !mouse_known_;
    mouse_known_ = true;
    return {&mouse_, is_new};
  }
  auto [it, is_new] = pointers_.try_emplace(pointer);
  return {&it->second, is_new};
}

inline EventSystem::HitAsked EventSystem::AskedAt(Vector2 position) {
  return {LayoutChanges::count(), RectChanges::count(), position, Screen::width(),
          Screen::height()};
}

inline bool EventSystem::Resting(const PointerState& state, const Sample& sample) {
  if (sample.pressed || sample.released || sample.position != state.data.position)
    return false;
  const Handle<GameObject>* hit = state.kept.Find(AskedAt(sample.position));
  return hit && state.data.pointerEnter == *hit;
}

// Inline: a resting mouse, the usual frame on a desktop, is answered without a call.
inline bool EventSystem::Route(const Sample& sample) {
  const auto [state, is_new] = StateOf(sample.pointerId);
  if (!is_new && Resting(*state, sample)) {
    // It entered what is under it already and drags nothing further: no handler hears of it.
    state->data.delta = {};
    return true;
  }
  return RouteChanged(*state, sample, is_new);
}

void EventSystem::RouteInput() {
  const Handle<EventSystem> system = current();
  // Looked up once: until a handler runs nothing can take the system or its module away.
  EventSystem* self = system.get();
  if (!self)
    return;
  const StandaloneInputModule* module = self->module_.get();
  if (!module || !module->isActiveAndEnabled())
    return;
  if (self->forget_pointers_) {
    self->pointers_.clear();
    self->mouse_ = {};
    self->mouse_known_ = false;
    self->forget_pointers_ = false;
  }
  // The frame's input stays as it is while handlers run, so it is read as routing goes.
  const Input& input = Input::Current();
  if (input.fingers().empty() && !input.mousePresent())
    return;
  bool live = self->isActiveAndEnabled();
  for (const Touch& touch : input.fingers()) {
    const Sample sample{touch.fingerId, touch.position, touch.phase == TouchPhase::Began,
                        touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled};
    if (!live || !self->Route(sample))
      return;
    live = Live(system);
  }
  if (input.mousePresent() && live) {
    self->Route({Input::kMousePointer, input.mousePosition(), input.GetMouseButtonDown(0),
                 input.GetMouseButtonUp(0)});
  }
}

bool EventSystem::RouteChanged(PointerState& state, const Sample& sample, bool is_new) {
  PointerEventData& data = state.data;
  data.pointerId = sample.pointerId;
  data.delta = is_new ? Vector2{} : sample.position - data.position;
  data.position = sample.position;

  const Handle<GameObject> hit = HitAt(state.kept, sample.position);
  if (!Hover(data, hit))
    return false;
  if (sample.pressed && !Press(state, hit))
    return false;
  if (!sample.pressed && !sample.released && !Drag(state))
    return false;
  if (sample.released) {
    if (!Release(state, hit))
      return false;
    // A lifted finger is gone; the mouse stays where it is.
    if (sample.pointerId != Input::kMousePointer) {
      if (!Hover(data, {}))
        return false;
      pointers_.erase(sample.pointerId);
    }
  }
  return true;
}

Handle<GameObject> EventSystem::HitAt(KeptHit& kept, Vector2 position) {
  const HitAsked asked = AskedAt(position);
  if (const Handle<GameObject>* hit = kept.Find(asked))
    return *hit;
  return kept.Keep(asked, RaycastUI(position));
}

bool EventSystem::Hover(PointerEventData& data, const Handle<GameObject>& hit_handle) {
  GameObject* previous = data.pointerEnter.get();
  GameObject* hit = hit_handle.get();
  if (previous == hit)
    return true;
  const Handle<EventSystem> self(this);
  // Objects above both the old and the new one stay entered.
  const Transform* common = nullptr;
  for (Transform* t = previous ? &previous->transform() : nullptr; t && hit; t = t->parent()) {
    if (IsSelfOrAncestor(t, &hit->transform())) {
      common = t;
      break;
    }
  }
  const Chain exits = ChainUpTo(previous, common);
  const Chain enters = ChainUpTo(hit, common);
  for (const Handle<GameObject>& object : exits) {
    if (!Send<IPointerExitHandler>(self, object.get(), data, &IPointerExitHandler::OnPointerExit))
      return false;
  }
  data.pointerEnter = hit_handle;
  for (const Handle<GameObject>& object : enters) {
    if (!Send<IPointerEnterHandler>(self, object.get(), data,
                                    &IPointerEnterHandler::OnPointerEnter))
      return false;
  }
  return true;
}

bool EventSystem::Press(PointerState& state, const Handle<GameObject>& hit_handle) {
  const Handle<EventSystem> self(this);
  GameObject* hit = hit_handle.get();
  PointerEventData& data = state.data;
  data.pressPosition = data.position;
  data.dragging = false;
  data.eligibleForClick = true;
  GameObject* down = FindTarget<IPointerDownHandler>(hit);
  state.clickTarget = FindTarget<IPointerClickHandler>(hit);
  state.upTarget = FindTarget<IPointerUpHandler>(hit);
  data.pointerPress = down ? down : state.clickTarget.get();
  data.pointerDrag = FindTarget<IDragHandler>(hit);
  return Send<IPointerDownHandler>(self, down, data, &IPointerDownHandler::OnPointerDown);
}

bool EventSystem::Drag(PointerState& state) {
  PointerEventData& data = state.data;
  GameObject* dragged = data.pointerDrag.get();
  if (!dragged || data.delta == Vector2{})
    return true;
  const Handle<EventSystem> self(this);
  if (!data.dragging) {
    if ((data.position - data.pressPosition).magnitude() < pixelDragThreshold)
      return true;
    data.dragging = true;
    if (!Send<IBeginDragHandler>(self, dragged, data, &IBeginDragHandler::OnBeginDrag))
      return false;
    if (data.pointerPress.get() != dragged) {
      // Dragging something else ends the press: it hears its up and makes no click.
      if (!Send<IPointerUpHandler>(self, state.upTarget.get(), data,
                                   &IPointerUpHandler::OnPointerUp))
        return false;
      data.eligibleForClick = false;
      data.pointerPress.reset();
      state.upTarget.reset();
      state.clickTarget.reset();
    }
    dragged = data.pointerDrag.get();
  }
  return Send<IDragHandler>(self, dragged, data, &IDragHandler::OnDrag);
}

bool EventSystem::Release(PointerState& state, const Handle<GameObject>& hit) {
  const Handle<EventSystem> self(this);
  PointerEventData& data = state.data;
  if (!Send<IPointerUpHandler>(self, state.upTarget.get(), data, &IPointerUpHandler::OnPointerUp))
    return false;
  GameObject* click = state.clickTarget.get();
  if (data.eligibleForClick && click && FindTarget<IPointerClickHandler>(hit.get()) == click) {
    if (!Send<IPointerClickHandler>(self, click, data, &IPointerClickHandler::OnPointerClick))
      return false;
  }
  if (data.dragging) {
    if (!Send<IEndDragHandler>(self, data.pointerDrag.get(), data, &IEndDragHandler::OnEndDrag))
      return false;
  }
  data.pointerPress.reset();
  data.pointerDrag.reset();
  data.dragging = false;
  data.eligibleForClick = false;
  state.clickTarget.reset();
  state.upTarget.reset();
  return true;
}

void EventSystem::OnEnable() {
  EventSystemList::Current().Enabled(this);
  module_ = gameObject().GetComponent<StandaloneInputModule>();
}

void EventSystem::OnDisable() {
  EventSystemList::Current().Disabled(this);
  forget_pointers_ = true;
}

void StandaloneInputModule::OnEnable() {
  // A module enabled after its event system still takes its place there.
  if (auto* system = gameObject().GetComponent<EventSystem>())
    system->module_ = this;
}

}  // namespace engine
