/*
 * Turns injected key and pointer events into the state that game code queries during a frame. The
 * injecting calls only append to queues, and BeginFrame drains them, so answers about keys and
 * pointers hold still between two calls of it. Pointer events go through ApplyToMouse or
 * ApplyToTouch, whose true result makes BeginFrame keep that pointer's later events for the next
 * frame. The mouse's own touch is derived last, from the state those events left.
 */
#include "engine/input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

#include "engine/log.h"

namespace engine {
namespace {

std::string Lower(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::optional<KeyCode> ParseKeyCode(std::string_view name) {
  static const std::array<std::pair<std::string_view, KeyCode>, 11> kNamed = {{
      {"none", KeyCode::None},
      {"backspace", KeyCode::Backspace},
      {"tab", KeyCode::Tab},
      {"return", KeyCode::Return},
      {"escape", KeyCode::Escape},
      {"back", KeyCode::Escape},
      {"space", KeyCode::Space},
      {"uparrow", KeyCode::UpArrow},
      {"downarrow", KeyCode::DownArrow},
      {"rightarrow", KeyCode::RightArrow},
      {"leftarrow", KeyCode::LeftArrow},
  }};
  const std::string lower = Lower(name);
  for (const auto& [text, code] : kNamed) {
    if (lower == text)
      return code;
  }
  if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') {
    // Relies on the letters being numbered without gaps: "C" gives 97 + 2 = 99.
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (lower[0] - 'a'));
  }
  // "Alpha7" gives 48 + 7 = 55; a bare "7" matches nothing and is unknown.
  if (lower.size() == 6 && lower.starts_with("alpha") && lower[5] >= '0' && lower[5] <= '9') {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (lower[5] - '0'));
  }
  // A lone "f" was already taken as the letter above. "F12" reads n as 1, then 12, and gives 282 +
  // 12 - 1 = 293; "F0" and "F13" are unknown.
  if (lower.size() >= 2 && lower[0] == 'f') {
    int n = 0;
    for (size_t i = 1; i < lower.size(); ++i) {
      if (!std::isdigit(static_cast<unsigned char>(lower[i])))
        return std::nullopt;
      n = n * 10 + (lower[i] - '0');
      if (n > 12)
        return std::nullopt;  // also keeps a long run of digits from overflowing
    }
    if (n >= 1 && n <= 12)
      return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
  }
  return std::nullopt;
}

void Input::PressKey(KeyCode key) {
  queued_.push_back({key, true});
  // The release travels through release_next_ and releasing_, so it comes one BeginFrame after the
  // press.
  release_next_.push_back(key);
}

void Input::KeyDown(KeyCode key) {
  queued_.push_back({key, true});
}

void Input::KeyUp(KeyCode key) {
  queued_.push_back({key, false});
}

void Input::PointerDown(int pointer, Vector2 position) {
  queued_pointers_.push_back({pointer, PointerAction::Down, position});
}

void Input::PointerMove(int pointer, Vector2 position) {
  queued_pointers_.push_back({pointer, PointerAction::Move, position});
}

void Input::PointerUp(int pointer, Vector2 position) {
  queued_pointers_.push_back({pointer, PointerAction::Up, position});
}

void Input::PointerCancel(int pointer) {
  queued_pointers_.push_back({pointer, PointerAction::Cancel, {}});
}

void Input::Tap(Vector2 position, int pointer) {
  PointerDown(pointer, position);
  PointerUp(pointer, position);
}

int Input::touchCount() const {
  return static_cast<int>(touches_.size()) + (mouse_touch_ ? 1 : 0);
}

Touch Input::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) {
    Log::Error("Input: no touch at index " + std::to_string(index) + " (" +
               std::to_string(touchCount()) + " touches)");
    return {};
  }
  // The mouse's touch takes index 0 and shifts the fingers by one: with it present, index 2 reads
  // touches_[1].
  if (mouse_touch_) {
    if (index == 0)
      return *mouse_touch_;
    --index;
  }
  return touches_[static_cast<size_t>(index)];
}

void Input::BeginFrame() {
  down_.clear();
  up_.clear();
  // Keys pressed (down and up) in one injection are released one frame after they went down.
  for (KeyCode key : releasing_) {
    // A key that a KeyUp has already released is no longer held, so it is not reported up a second
    // time.
    if (held_.erase(key))
      up_.insert(key);
  }
  for (const Event& e : queued_) {
    if (e.down) {
      // A repeated down of a held key inserts nothing and so is no new press.
      if (held_.insert(e.key).second)
        down_.insert(e.key);
    } else if (held_.erase(e.key)) {
      up_.insert(e.key);
    }
  }
  queued_.clear();
  releasing_.clear();
  // This must follow the release loop: swapped in earlier, a release would find its key not yet
  // down and be lost, leaving the key held.
  releasing_.swap(release_next_);

  // Pointers: last frame's lifted fingers leave, the others stand still until an event moves them.
  std::erase_if(touches_, [](const Touch& t) {
    // They must leave before events are applied, or a new down waiting with the same id would be
    // taken for a finger already down and dropped.
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {};
  }
  mouse_.down = mouse_.up = false;
  if (queued_pointers_.empty()) {
    // Needed without events too: an ended mouse touch has to leave and a moved one to become
    // stationary.
    UpdateMouseTouch();
    return;
  }
  // Once a pointer went down or up this frame, its later events wait for the next frame; they
  // stay queued, in order.
  changed_pointers_.clear();
  // Waiting events are packed to the front of the same vector. `waiting` never passes the event
  // being read, so none is overwritten unread: of a down and an up, the down is applied, the up
  // moves to slot 0 and the size becomes 1.
  size_t waiting = 0;
  for (const PointerEvent& e : queued_pointers_) {
    if (std::find(changed_pointers_.begin(), changed_pointers_.end(), e.pointer) !=
        changed_pointers_.end()) {
      queued_pointers_[waiting++] = e;
      continue;
    }
    const bool went = e.pointer == kMousePointer ? ApplyToMouse(e) : ApplyToTouch(e);
    if (went)
      changed_pointers_.push_back(e.pointer);
  }
  queued_pointers_.resize(waiting);
  UpdateMouseTouch();
}

void Input::UpdateMouseTouch() {
  if (!mouse_is_touch_) {
    mouse_touch_.reset();
    return;
  }
  // Tested before the old touch is looked at, so a press right after a release replaces the ended
  // touch with a new one.
  if (mouse_.down) {
    mouse_touch_ = Touch{0, mouse_.position, {}, TouchPhase::Began};
    return;
  }
  if (!mouse_touch_)
    return;
  // The phase is still last frame's here: the touch was listed as ended for one frame and now
  // goes.
  if (mouse_touch_->phase == TouchPhase::Ended) {
    mouse_touch_.reset();
    return;
  }
  Touch& touch = *mouse_touch_;
  touch.deltaPosition = mouse_.position - touch.position;
  touch.position = mouse_.position;
  if (mouse_.up)
    touch.phase = TouchPhase::Ended;
  else
    touch.phase = touch.deltaPosition != Vector2{} ? TouchPhase::Moved : TouchPhase::Stationary;
}

bool Input::ApplyToTouch(const PointerEvent& e) {
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [&](const Touch& t) { return t.fingerId == e.pointer; });
  if (it == touches_.end()) {
    if (e.action != PointerAction::Down)
      return false;  // a finger that is not down neither moves, lifts nor is cancelled
    touches_.push_back({e.pointer, e.position, {}, TouchPhase::Began});
    return true;
  }
  if (e.action == PointerAction::Down)
    return false;  // already down
  if (e.action == PointerAction::Cancel) {
    it->phase = TouchPhase::Canceled;
    return true;
  }
  // Added up, since several moves may arrive in one frame: from x 10 to 14 and then 12 gives 4 - 2
  // = 2.
  it->deltaPosition = it->deltaPosition + (e.position - it->position);
  it->position = e.position;
  if (e.action == PointerAction::Up) {
    it->phase = TouchPhase::Ended;
    return true;
  }
  // Moves of one frame that end where the finger was are no move.
  it->phase = it->deltaPosition != Vector2{} ? TouchPhase::Moved : TouchPhase::Stationary;
  return false;
}

bool Input::ApplyToMouse(const PointerEvent& e) {
  if (e.action == PointerAction::Cancel)
    return false;  // the mouse's button is never taken away
  // The position is taken even from a second down or from an up without a held button; only a real
  // change of the button returns true.
  mouse_.present = true;
  mouse_.position = e.position;
  if (e.action == PointerAction::Down && !mouse_.held) {
    mouse_.held = mouse_.down = true;
    return true;
  }
  if (e.action == PointerAction::Up && mouse_.held) {
    mouse_.held = false;
    mouse_.up = true;
    return true;
  }
  return false;
}

}  // namespace engine
