/*
 * Turns calls on tween handles and on the manager into work on the TweenStore that the manager
 * owns, where the tweens live. A handle holds just a slot and a serial and looks its tween up
 * again when used, so one that outlives its tween finds nothing and its setters change nothing.
 * Once a tween joins a sequence, the sequence drives it: calls here that would pause it or shift
 * it on the timeline leave it as it is, so delay and loops must be set before it is added.
 */
#include "engine/animation/tween.h"

#include <algorithm>

#include "engine/animation/tween_store.h"
#include "engine/log.h"
#include "engine/time/time.h"

namespace engine {
namespace {

int64_t SecondsToUs(float seconds) {
  // Negative input gives 0, and so does NaN, because its comparison is false.
  return seconds > 0 ? ToMicroseconds(seconds) : 0;
}

}  // namespace

// --- Tween (the handle)

TweenStore* Tween::Store() {
  // A handle can outlive the engine, so the manager's existence is checked before Current() is
  // asked for it.
  return Current<TweenManager>::Exists() ? TweenManager::Current().store_.get() : nullptr;
}

TweenTiming* Tween::Timing() const {
  // A default-made handle has serial 0 and skips the lookup.
  TweenStore* store = serial_ ? Store() : nullptr;
  return store ? store->Find(*this) : nullptr;
}

// Timing changes that would move a child on its sequence's timeline.
TweenTiming* Tween::TimingToChange(const char* what) const {
  TweenTiming* timing = Timing();
  // AddToSequence works out the child's span once, as delay plus duration times loops. A later
  // change to these would leave that span and the sequence's length out of date.
  if (timing && timing->in_sequence) {
    Log::Error(std::string("Tween: ") + what + " on a tween in a sequence is ignored");
    return nullptr;
  }
  return timing;
}

bool Tween::IsActive() const {
  return Timing() != nullptr;
}

bool Tween::IsPlaying() const {
  const TweenTiming* timing = Timing();
  return timing && timing->state == TweenState::Playing;
}

void Tween::Pause() {
  if (TweenTiming* timing = Timing(); timing && !timing->in_sequence)
    timing->state = TweenState::Paused;
}

void Tween::Play() {
  if (TweenTiming* timing = Timing(); timing && !timing->in_sequence)
    timing->state = TweenState::Playing;
}

void Tween::Kill() {
  if (TweenStore* store = serial_ ? Store() : nullptr)
    store->Kill(*this);
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenTiming* timing = Timing()) {
    timing->ease = ease;
    // The ease in force depends on both fields: StepSequence, for one, takes its linear path only
    // when ease is Linear and custom_ease is false.
    timing->custom_ease = false;
  }
  return *this;
}

Tween& Tween::SetEase(CustomEase ease, float overshoot_or_amplitude, float period) {
  if (TweenStore* store = serial_ ? Store() : nullptr)
    store->SetCustomEase(*this, ease, overshoot_or_amplitude, period);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (TweenTiming* timing = TimingToChange("SetLoops")) {
    // Every negative count becomes -1, the endless mark, so -5 gives -1, 0 gives 1 and 3 stays 3.
    timing->loops = loops < 0 ? -1 : std::max(loops, 1);
    timing->loop_type = type;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (TweenTiming* timing = TimingToChange("SetDelay"))
    timing->delay_us = SecondsToUs(seconds);
  return *this;
}

Tween& Tween::SetSpeedBased() {
  TweenTiming* timing = TimingToChange("SetSpeedBased");
  // The duration is worked out from the speed when the tween begins, so a started tween is left
  // alone.
  if (!timing || timing->started)
    return *this;
  // Store() cannot be null here, since the timing was just found through it.
  if (Store()->IsSequence(*this)) {
    Log::Error("Tween: a sequence runs on durations, not speed");
    return *this;
  }
  // The creation value is read back from microseconds as a speed: 5 was stored as 5,000,000 and
  // becomes 5 units a second.
  timing->speed = static_cast<float>(ToSeconds(timing->duration_us));
  return *this;
}

Tween& Tween::SetClock(TweenClock clock) {
  if (TweenTiming* timing = Timing())
    timing->clock = clock;
  return *this;
}

Tween& Tween::OnUpdate(Callback<void()> callback) {
  if (TweenStore* store = serial_ ? Store() : nullptr)
    store->SetCallback(*this, CallKind::Update, std::move(callback));
  return *this;
}

Tween& Tween::OnComplete(Callback<void()> callback) {
  if (TweenStore* store = serial_ ? Store() : nullptr)
    store->SetCallback(*this, CallKind::Complete, std::move(callback));
  return *this;
}

Tween& Tween::Append(Tween tween) {
  // The serial is not tested here, so an empty handle still reaches FindSequence, which logs the
  // misuse. The child starts at the sequence's present length: a 1 s tween appended to a 2 s
  // sequence runs from 2 to 3.
  if (TweenStore* store = Store())
    store->AddToSequence(*this, Placement::End, 0, tween);
  return *this;
}

Tween& Tween::Join(Tween tween) {
  // Intervals and callbacks do not move the start that Join uses, but Insert does. Joining a 3 s
  // tween to one that starts at 2 s lengthens the sequence to at least 5 s.
  if (TweenStore* store = Store())
    store->AddToSequence(*this, Placement::WithLast, 0, tween);
  return *this;
}

Tween& Tween::Insert(float at_seconds, Tween tween) {
  if (TweenStore* store = Store())
    store->AddToSequence(*this, Placement::At, SecondsToUs(at_seconds), tween);
  return *this;
}

Tween& Tween::AppendInterval(float seconds) {
  if (TweenStore* store = Store())
    store->AppendInterval(*this, SecondsToUs(seconds));
  return *this;
}

Tween& Tween::AppendCallback(Callback<void()> callback) {
  // A negative time tells the store to use the sequence's present end.
  if (TweenStore* store = Store())
    store->InsertCallback(*this, -1, std::move(callback));
  return *this;
}

Tween& Tween::InsertCallback(float at_seconds, Callback<void()> callback) {
  // SecondsToUs turns a negative time into 0, so it cannot be taken for the -1 that AppendCallback
  // passes.
  if (TweenStore* store = Store())
    store->InsertCallback(*this, SecondsToUs(at_seconds), std::move(callback));
  return *this;
}

// --- TweenManager

TweenManager::TweenManager(const Clock& clock) : store_(std::make_unique<TweenStore>(clock)) {
  // The capacities are declared after store_, but the body runs once all members are initialised,
  // so their defaults can be read here.
  store_->Reserve(tweener_capacity_, sequence_capacity_);
}

// Defined here because the header only forward-declares TweenStore, and unique_ptr needs the
// complete type to delete it.
TweenManager::~TweenManager() = default;

void TweenManager::Init(bool recycle_all, bool use_safe_mode, LogBehaviour log_behaviour) {
  initialized_ = true;
  recycle_all_ = recycle_all;
  safe_mode_ = use_safe_mode;
  log_behaviour_ = log_behaviour;
}

void TweenManager::SetCapacity(int tweeners, int sequences) {
  tweener_capacity_ = tweeners;
  sequence_capacity_ = sequences;
  store_->Reserve(tweeners, sequences);
}

Tween TweenManager::Move(Transform* target, Vector3 end, float duration) {
  return store_->AddTransform("Move", target, TransformProperty::Position, kAllAxes, end, duration);
}

Tween TweenManager::LocalMove(Transform* target, Vector3 end, float duration) {
  return store_->AddTransform("LocalMove", target, TransformProperty::LocalPosition, kAllAxes, end,
                              duration);
}

Tween TweenManager::LocalMoveX(Transform* target, float end, float duration) {
  // The axis mask limits the tween to x; the zeros only fill the vector and are not end values for
  // y and z.
  return store_->AddTransform("LocalMoveX", target, TransformProperty::LocalPosition, kAxisX,
                              {end, 0, 0}, duration);
}

Tween TweenManager::Scale(Transform* target, Vector3 end, float duration) {
  return store_->AddTransform("Scale", target, TransformProperty::LocalScale, kAllAxes, end,
                              duration);
}

Tween TweenManager::Scale(Transform* target, float end, float duration) {
  return Scale(target, Vector3{end, end, end}, duration);
}

Tween TweenManager::LocalRotate(Transform* target, Vector3 end, float duration) {
  return store_->AddTransform("LocalRotate", target, TransformProperty::LocalRotation, kAllAxes,
                              end, duration);
}

Tween TweenManager::Jump(Transform* target, Vector3 end, float power, int jumps, float duration,
                         Snapping snapping) {
  return store_->AddJump(target, end, power, jumps, duration, snapping);
}

Tween TweenManager::FadeWith(Component* target, AlphaAccess access, float alpha, float duration) {
  // The access functions cast the component back to the type they were made for, so they must
  // match the target's real type, as the Fade template ensures.
  return store_->AddFade(target, access, alpha, duration);
}

Tween TweenManager::Sequence() {
  return store_->AddSequence();
}

int TweenManager::PauseTweensOf(const Object* target) {
  // Control takes a null target to mean every tween, as PauseAll uses it. Without this test, a
  // null passed here or to the play and kill versions would reach them all.
  return target ? store_->Control(target, TweenControl::Pause) : 0;
}

int TweenManager::PlayTweensOf(const Object* target) {
  return target ? store_->Control(target, TweenControl::Play) : 0;
}

int TweenManager::KillTweensOf(const Object* target) {
  return target ? store_->Control(target, TweenControl::Kill) : 0;
}

int TweenManager::PauseAll() {
  return store_->Control(nullptr, TweenControl::Pause);
}

std::vector<Tween> TweenManager::PausedTweens() const {
  return store_->PausedTweens();
}

void TweenManager::Play(const Tween& tween) {
  // Searches this manager's own store, where Tween::Play goes through the current engine's
  // manager. A sequence's child is again left to its sequence.
  if (TweenTiming* timing = store_->Find(tween); timing && !timing->in_sequence)
    timing->state = TweenState::Playing;
}

void TweenManager::Step() {
  store_->Step();
}

}  // namespace engine
