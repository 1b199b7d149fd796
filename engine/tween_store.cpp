// The tween store's bookkeeping: slots and handles, making tweens, control by handle and by
// target, the queued callbacks and the compaction at the end of the phase. Stepping is in
// tween_step.cpp, sequences in tween_sequence.cpp.
#include "engine/animation/tween_store.h"

#include <algorithm>
#include <string>

#include "engine/guarded.h"
#include "engine/log.h"
#include "engine/objects/transform.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// Serials are unique in the process, so a handle kept from an older engine never names a tween
// of a newer one.
uint32_t g_next_serial = 1;

// A tween needs something to act on: without a target it is refused with a log line.
bool Refused(const void* target, const char* what) {
  if (target)
    return false;
  Log::Error(std::string("Tween: ") + what + " has no target");
  return true;
}

// Hands out the counter and steps over 0 when it wraps: after 4294967295 the counter becomes 0 and
// is set to 1. Serial 0 has to stay unused because it marks a free slot and an empty handle.
uint32_t NextSerial() {
  const uint32_t serial = g_next_serial++;
  if (g_next_serial == 0)
    g_next_serial = 1;
  return serial;
}

}  // namespace

TweenStore::TweenStore(const Clock& clock) : clock_(clock) {}

void TweenStore::Reserve(int tweeners, int sequences) {
  // A negative count is taken as 0 before the cast, which would otherwise turn it into a huge
  // size. Each tweener array gets the full count, since any one kind may take up all of it.
  const auto count = static_cast<size_t>(std::max(tweeners, 0));
  transforms_.reserve(count);
  jumps_.reserve(count);
  fades_.reserve(count);
  sequences_.reserve(static_cast<size_t>(std::max(sequences, 0)));
  // The extra one is for slot 0, which exists from construction and is never handed out.
  slots_.reserve(count + sequences_.capacity() + 1);
  pending_.reserve(count);
}

TweenTiming TweenStore::NewTiming(const char* what, float duration) const {
  TweenTiming timing;
  // Written as a negated comparison so that NaN lands here too. The duration then stays 0, and the
  // tween completes on the first step that reaches the end of its delay.
  if (!(duration >= 0)) {
    Log::Error(std::string("Tween: ") + what + " has a negative duration, taken as none");
  } else {
    timing.duration_us = ToMicroseconds(duration);
  }
  // Advance compares this with the current frame and leaves the tween alone until a later one.
  timing.created_frame = static_cast<uint32_t>(clock_.frame_count());
  return timing;
}

// Takes a freed slot if there is one, else grows the table, and points it at the place the tween
// is about to get. The handle carries slot and serial rather than an address, so it outlives array
// growth and compaction; a reused slot gets a new serial, which makes older handles to it stop
// matching.
template <class T>
Tween TweenStore::Add(std::vector<T>& tweens, TweenKind kind, T tween) {
  uint32_t slot;
  if (!free_slots_.empty()) {
    slot = free_slots_.back();
    free_slots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& s = slots_[slot];
  s.serial = NextSerial();
  s.kind = kind;
  // Read before the push, when the size is still the index the new tween will have.
  s.index = static_cast<uint32_t>(tweens.size());
  tween.timing.slot = slot;
  tweens.push_back(std::move(tween));
  return Tween(slot, s.serial);
}

// The start value is not read here but by Begin, on the first step past the delay. For
// LocalRotation that step also rewrites the end to take the short way: from 350 to 10 degrees
// becomes 350 to 370.
Tween TweenStore::AddTransform(const char* what, Transform* target, TransformProperty property,
                               uint8_t axes, Vector3 end, float duration) {
  if (Refused(target, what))
    return {};
  TransformTween tween;
  tween.timing = NewTiming(what, duration);
  tween.target = target;
  tween.to = end;
  tween.property = property;
  tween.axes = axes;
  return Add(transforms_, TweenKind::Transform, std::move(tween));
}

Tween TweenStore::AddJump(Transform* target, Vector3 end, float power, int jumps, float duration,
                          Snapping snapping) {
  if (Refused(target, "Jump"))
    return {};
  JumpTween tween;
  tween.timing = NewTiming("Jump", duration);
  tween.target = target;
  tween.to = end;
  tween.power = power;
  if (jumps < 1)
    Log::Error("Tween: Jump needs at least one jump, makes one");
  tween.jumps = std::max(jumps, 1);
  tween.snapping = snapping;
  return Add(jumps_, TweenKind::Jump, std::move(tween));
}

Tween TweenStore::AddFade(Component* target, AlphaAccess access, float alpha, float duration) {
  if (Refused(target, "Fade"))
    return {};
  FadeTween tween;
  tween.timing = NewTiming("Fade", duration);
  tween.target = target;
  tween.access = access;
  tween.to = alpha;
  return Add(fades_, TweenKind::Fade, std::move(tween));
}

Tween TweenStore::AddSequence() {
  SequenceTween sequence;
  sequence.timing = NewTiming("Sequence", 0);
  sequence.timing.ease = Ease::Linear;
  return Add(sequences_, TweenKind::Sequence, std::move(sequence));
}

// Does not check the slot: the caller must know it is in use, since a freed one reads as Transform
// with index 0 and would give another tween's timing. The reference holds only until the kind's
// array grows or is compacted.
TweenTiming& TweenStore::TimingAt(uint32_t slot) {
  const Slot& s = slots_[slot];
  switch (s.kind) {
    case TweenKind::Transform:
      return transforms_[s.index].timing;
    case TweenKind::Jump:
      return jumps_[s.index].timing;
    case TweenKind::Fade:
      return fades_[s.index].timing;
    case TweenKind::Sequence:
      break;
  }
  return sequences_[s.index].timing;
}

TweenTiming* TweenStore::Find(const Tween& tween) {
  // The test for 0 is needed because free slots hold serial 0 as well, so an empty handle would
  // match one.
  if (tween.serial_ == 0 || tween.slot_ >= slots_.size() ||
      slots_[tween.slot_].serial != tween.serial_)
    return nullptr;
  TweenTiming& timing = TimingAt(tween.slot_);
  // A killed or done tween stays in its array until the compaction, but handles stop finding it at
  // once.
  return timing.alive() ? &timing : nullptr;
}

bool TweenStore::IsSequence(const Tween& tween) const {
  return tween.slot_ < slots_.size() && slots_[tween.slot_].serial == tween.serial_ &&
         slots_[tween.slot_].kind == TweenKind::Sequence;
}

void TweenStore::SetCallback(const Tween& tween, CallKind kind, Callback<void()> callback) {
  TweenTiming* timing = Find(tween);
  if (!timing)
    return;
  // Asked before the move below, which gives the callback away. The flag kept in the timing lets
  // Queue pass over tweens without callbacks.
  const bool set = !callback.empty();
  Slot& slot = slots_[tween.slot_];
  if (kind == CallKind::Update) {
    slot.on_update = std::move(callback);
    timing->has_update = set;
  } else {
    slot.on_complete = std::move(callback);
    timing->has_complete = set;
  }
}

void TweenStore::SetCustomEase(const Tween& tween, CustomEase ease, float overshoot, float period) {
  TweenTiming* timing = Find(tween);
  if (!timing)
    return;
  Slot& slot = slots_[tween.slot_];
  slot.custom_ease = ease;
  slot.overshoot = overshoot;
  slot.period = period;
  // A null function clears the flag, and Progress goes back to the timing's built-in ease.
  timing->custom_ease = ease != nullptr;
}

float TweenStore::CustomProgress(const TweenTiming& timing, double fraction) const {
  // Without a length there is no time to hand to the ease function, so the share itself is the
  // progress.
  if (timing.duration_us <= 0)
    return static_cast<float>(fraction);
  const Slot& slot = slots_[timing.slot];
  const auto duration = static_cast<float>(ToSeconds(timing.duration_us));
  // The function takes seconds, not a share: a quarter of a 2 second loop calls it with 0.5 and 2.
  return slot.custom_ease(static_cast<float>(fraction) * duration, duration, slot.overshoot,
                          slot.period);
}

void TweenStore::KillTiming(TweenTiming& timing) {
  if (!timing.alive())
    return;
  // Killing only marks; without this flag CompactAll would return early and leave the dead tween
  // in its array. As nothing is erased here, it can be called while the arrays are being walked.
  removed_ = true;
  const Slot& slot = slots_[timing.slot];
  if (slot.kind == TweenKind::Sequence) {
    EndSequence(sequences_[slot.index], TweenState::Killed);
  } else {
    timing.state = TweenState::Killed;
  }
}

void TweenStore::Kill(const Tween& tween) {
  if (TweenTiming* timing = Find(tween))
    KillTiming(*timing);
}

// Visits live tweens outside sequences, kind by kind; a null target matches all of them. `f` must
// not make tweens or compact, as either would invalidate the loop over the array.
template <class F>
void TweenStore::ForEachTopLevel(const Object* target, F&& f) {
  const ObjectId id = target ? target->id() : ObjectId{};
  auto visit = [&](auto& tweens) {
    for (auto& t : tweens) {
      if (!t.timing.alive() || t.timing.in_sequence)
        continue;
      // Decided at compile time by whether the kind has a `target` member.
      if constexpr (requires { t.target; }) {
        if (target && t.target.id() != id)
          continue;
      } else if (target) {
        continue;  // a sequence has no target of its own
      }
      f(t.timing);
    }
  };
  visit(transforms_);
  visit(jumps_);
  visit(fades_);
  visit(sequences_);
}

int TweenStore::Control(const Object* target, TweenControl control) {
  int count = 0;
  ForEachTopLevel(target, [&](TweenTiming& timing) {
    switch (control) {
      case TweenControl::Pause:
        if (timing.state != TweenState::Playing)
          return;
        timing.state = TweenState::Paused;
        break;
      case TweenControl::Play:
        if (timing.state != TweenState::Paused)
          return;
        timing.state = TweenState::Playing;
        break;
      case TweenControl::Kill:
        KillTiming(timing);
        break;
    }
    ++count;
  });
  return count;
}

std::vector<Tween> TweenStore::PausedTweens() {
  std::vector<Tween> paused;
  ForEachTopLevel(nullptr, [&](TweenTiming& timing) {
    if (timing.state == TweenState::Paused)
      paused.push_back(Tween(timing.slot, slots_[timing.slot].serial));
  });
  // The walk goes kind by kind, so sorting by serial brings back the order of making across kinds,
  // as long as the counter has not wrapped.
  std::sort(paused.begin(), paused.end(),
            [](const Tween& a, const Tween& b) { return a.serial_ < b.serial_; });
  return paused;
}

void TweenStore::QueueCalls(const TweenTiming& timing, Result result) {
  const uint32_t serial = slots_[timing.slot].serial;
  // Pushed before Complete, so a tween that finishes hears its last update first.
  if (timing.has_update && result != Result::NotReached)
    pending_.push_back({timing.slot, serial, CallKind::Update, 0});
  if (timing.has_complete && result == Result::Completed)
    pending_.push_back({timing.slot, serial, CallKind::Complete, 0});
}

// Each callback is moved out of its place while it runs: it may make tweens (which can move the
// arrays), replace itself or kill its tween, and nothing it does can pull it from under itself.
void TweenStore::RunQueuedCalls() {
  for (size_t i = 0; i < pending_.size(); ++i) {
    const PendingCall call = pending_[i];
    // A Done tween passes this test, because its completion is still owed. Its slot is still
    // there, as Step compacts only after this.
    if (slots_[call.slot].serial != call.serial || TimingAt(call.slot).state == TweenState::Killed)
      continue;  // killed by a callback that ran before this one
    Callback<void()>* place = nullptr;
    switch (call.kind) {
      case CallKind::Update:
        place = &slots_[call.slot].on_update;
        break;
      case CallKind::Complete:
        place = &slots_[call.slot].on_complete;
        break;
      case CallKind::SequenceEntry:
        place = &sequences_[slots_[call.slot].index].entries[call.entry].callback;
        break;
    }
    Callback<void()> callback = std::move(*place);
    *place = Callback<void()>();
    Guarded([&] { callback(); });
    if (call.kind == CallKind::Complete)
      continue;  // called once
    // The place is looked up again, since the callback may have made tweens and so moved the
    // arrays the old pointer led into.
    if (call.kind == CallKind::Update) {
      place = &slots_[call.slot].on_update;
    } else {
      place = &sequences_[slots_[call.slot].index].entries[call.entry].callback;
    }
    // A callback found here was set while the old one ran, and it stays.
    if (place->empty())
      *place = std::move(callback);
  }
  pending_.clear();
}

template <class T>
void TweenStore::Compact(std::vector<T>& tweens) {
  // Live tweens slide down over the dead in order. With the middle one of three dead, the third
  // moves from index 2 to 1 and its slot's index follows, so its handle still leads to it.
  size_t kept = 0;
  for (size_t i = 0; i < tweens.size(); ++i) {
    const uint32_t slot = tweens[i].timing.slot;
    if (!tweens[i].timing.alive()) {
      // Resets the serial to 0, so old handles stop matching, and lets go of the callbacks.
      slots_[slot] = Slot{};
      free_slots_.push_back(slot);
      continue;
    }
    if (kept != i) {
      tweens[kept] = std::move(tweens[i]);
      slots_[slot].index = static_cast<uint32_t>(kept);
    }
    ++kept;
  }
  tweens.erase(tweens.begin() + static_cast<std::ptrdiff_t>(kept), tweens.end());
}

void TweenStore::CompactAll() {
  if (!removed_)
    return;
  removed_ = false;
  Compact(transforms_);
  Compact(jumps_);
  Compact(fades_);
  Compact(sequences_);
}

}  // namespace engine
