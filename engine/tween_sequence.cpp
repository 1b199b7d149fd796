// Sequences: building the timeline, and playing it as one tween.
//
// A sequence's own time is a tween's time (delay, loops, ease); its place in the loop puts each
// child at its own time there. Going forward the children are visited in the order they were
// added and a callback runs when the place passes it (one at the start runs on the first step);
// going back (a yoyo) they are visited in the opposite order and callbacks do not run. A
// restarting loop first plays the last loop to its end, then puts the children back to their
// start values, last child first. A child takes its start value when the sequence first reaches
// it, so each tween starts where the ones before it left the target.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/tween_store.h"
#include "engine/log.h"

namespace engine {

SequenceTween* TweenStore::FindSequence(const Tween& tween, const char* what) {
  TweenTiming* timing = Find(tween);
  if (!timing || slots_[tween.slot_].kind != TweenKind::Sequence) {
    Log::Error(std::string("Tween: ") + what + " needs a live sequence");
    return nullptr;
  }
  if (timing->started) {
    Log::Error(std::string("Tween: ") + what + " on a sequence that has begun is ignored");
    return nullptr;
  }
  return &sequences_[slots_[tween.slot_].index];
}

void TweenStore::AddToSequence(const Tween& sequence, Placement placement, int64_t at_us,
                               const Tween& child) {
  SequenceTween* s = FindSequence(sequence, "Append");
  if (!s)
    return;
  TweenTiming* timing = Find(child);
  if (!timing || slots_[child.slot_].kind == TweenKind::Sequence || timing->in_sequence ||
      timing->started || timing->position_us > 0) {
    Log::Error("Tween: only a tween that has not begun and is in no sequence joins a sequence");
    return;
  }
  if (timing->loops < 0) {
    Log::Error("Tween: an endless tween plays once in a sequence");
    timing->loops = 1;
  }
  if (timing->speed > 0) {
    Log::Error("Tween: a speed-based tween in a sequence takes its speed as its duration");
    timing->speed = 0;
  }
  timing->in_sequence = true;
  timing->state = TweenState::Playing;
  SequenceEntry entry;
  switch (placement) {
    case Placement::End:
      entry.start_us = s->timing.duration_us;
      break;
    case Placement::WithLast:
      entry.start_us = s->last_start_us;
      break;
    case Placement::At:
      entry.start_us = at_us;
      break;
  }
  entry.span_us = timing->delay_us + timing->duration_us * timing->loops;
  entry.child = child;
  s->last_start_us = entry.start_us;
  s->timing.duration_us = std::max(s->timing.duration_us, entry.start_us + entry.span_us);
  s->entries.push_back(std::move(entry));
}

void TweenStore::AppendInterval(const Tween& sequence, int64_t length_us) {
  if (SequenceTween* s = FindSequence(sequence, "AppendInterval"))
    s->timing.duration_us += std::max<int64_t>(length_us, 0);
}

void TweenStore::InsertCallback(const Tween& sequence, int64_t at_us, Callback<void()> callback) {
  SequenceTween* s = FindSequence(sequence, "AppendCallback");
  if (!s)
    return;
  if (callback.empty()) {
    Log::Error("Tween: an empty callback is not added to a sequence");
    return;
  }
  SequenceEntry entry;
  entry.start_us = at_us < 0 ? s->timing.duration_us : at_us;
  entry.callback = std::move(callback);
  entry.is_callback = true;
  s->timing.duration_us = std::max(s->timing.duration_us, entry.start_us);
  s->entries.push_back(std::move(entry));
}

void TweenStore::MoveForward(SequenceTween& sequence, int64_t to_us) {
  const int64_t from_us = sequence.at_us;
  for (size_t e = 0; e < sequence.entries.size(); ++e) {
    SequenceEntry& entry = sequence.entries[e];
    if (entry.is_callback) {
      if (from_us < entry.start_us && entry.start_us <= to_us) {
        pending_.push_back({sequence.timing.slot, slots_[sequence.timing.slot].serial,
                            CallKind::SequenceEntry, static_cast<uint32_t>(e)});
      }
      continue;
    }
    if (to_us < entry.start_us)
      continue;
    const int64_t at = std::min(to_us - entry.start_us, entry.span_us);
    TweenTiming* child = Find(entry.child);
    if (at == entry.child_at_us || !child)
      continue;
    entry.child_at_us = at;
    const Result result = GotoChild(child->slot, at);
    if (result == Result::TargetGone) {
      KillTiming(*child);
      continue;
    }
    Queue(*child, result);
  }
  sequence.at_us = to_us;
}

void TweenStore::MoveBackward(SequenceTween& sequence, int64_t to_us) {
  for (size_t e = sequence.entries.size(); e-- > 0;) {
    SequenceEntry& entry = sequence.entries[e];
    if (entry.is_callback || entry.child_at_us < 0)
      continue;
    const int64_t at = std::clamp<int64_t>(to_us - entry.start_us, 0, entry.span_us);
    TweenTiming* child = Find(entry.child);
    if (at == entry.child_at_us || !child)
      continue;
    entry.child_at_us = at;
    Result result = GotoChild(child->slot, at);
    if (result == Result::NotReached)  // back before its delay: at its start value
      result = WriteChild(child->slot, 0) ? Result::Updated : Result::TargetGone;
    if (result == Result::TargetGone) {
      KillTiming(*child);
      continue;
    }
    Queue(*child, Result::Updated);
  }
  sequence.at_us = to_us;
}

void TweenStore::Rewind(SequenceTween& sequence) {
  for (size_t e = sequence.entries.size(); e-- > 0;) {
    SequenceEntry& entry = sequence.entries[e];
    if (entry.is_callback || entry.child_at_us < 0)
      continue;
    entry.child_at_us = -1;
    TweenTiming* child = Find(entry.child);
    if (child && child->started && !WriteChild(child->slot, 0))
      KillTiming(*child);
  }
  sequence.at_us = -1;
}

void TweenStore::EndSequence(SequenceTween& sequence, TweenState state) {
  sequence.timing.state = state;
  removed_ = true;
  for (const SequenceEntry& entry : sequence.entries) {
    if (TweenTiming* child = entry.is_callback ? nullptr : Find(entry.child))
      child->state = state;
  }
}

void TweenStore::StepSequence(SequenceTween& sequence) {
  TweenTiming& timing = sequence.timing;
  if (timing.state != TweenState::Playing || !Advance(timing))
    return;
  const int64_t local = timing.position_us - timing.delay_us;
  if (local < 0)
    return;
  timing.started = true;
  const LoopPlace place = Place(timing, local);
  const int64_t duration = timing.duration_us;
  // Loops that ended since the last step are played out, at most two of them (a longer skip
  // keeps the direction a yoyo is in).
  if (place.loop - sequence.loop > 2)
    sequence.loop += (place.loop - sequence.loop - 2) / 2 * 2;
  while (sequence.loop < place.loop) {
    const bool backwards = timing.loop_type == LoopType::Yoyo && sequence.loop % 2 == 1;
    if (backwards) {
      MoveBackward(sequence, 0);
    } else {
      MoveForward(sequence, duration);
    }
    ++sequence.loop;
    if (timing.loop_type == LoopType::Restart)
      Rewind(sequence);
  }
  // A linear sequence (the default) keeps its time in whole microseconds, so a callback on a
  // frame's boundary is reached on that frame.
  const bool linear = timing.ease == Ease::Linear && !timing.custom_ease;
  const double progress = linear ? place.fraction : Progress(timing, place.fraction);
  const auto at = static_cast<int64_t>(std::llround(progress * static_cast<double>(duration)));
  if (at >= sequence.at_us) {
    MoveForward(sequence, at);
  } else {
    MoveBackward(sequence, at);
  }
  Queue(timing, place.complete ? Result::Completed : Result::Updated);
  if (place.complete)
    EndSequence(sequence, TweenState::Done);
}

}  // namespace engine
