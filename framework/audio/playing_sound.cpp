/*
 * Lets callers steer a started sound through a handle that dies by itself. The constructor puts a
 * lambda on the stream's stop event; when the event fires, the shared Link drops its stream and
 * all copies of the handle turn dead together. Setters go through Alive(), which reports use of a
 * dead handle, while IsPlaying, TimeLeft and the comparison read the Link without a message.
 */
#include "framework/audio/playing_sound.h"

#include "framework/audio/audio_controller_base.h"
#include "framework/audio/audio_stream.h"
#include "framework/services/next_frame_call.h"

namespace Kelvo::Audio {

// What the copies of one handle share: the stream while alive and the handle's place in the
// stream's stop event.
struct PlayingSound::Link {
  std::shared_ptr<AudioStream> stream;
  Action on_stop;
  // Set only together with `stream` and cleared with it, so code that has seen it true may
  // dereference the stream.
  bool alive = false;
  bool allowWarnings = true;

  // A second run finds no stream to leave, so the destructor may follow Dispose.
  void Leave() {
    if (stream)
      stream->RemoveOnStop(on_stop);
    stream.reset();
    alive = false;
  }
  ~Link() { Leave(); }
};

namespace {

// Waits while the sound plays; once it is dead, while the scene switch gate refuses plays.
class SoundWait : public engine::CustomYieldInstruction {
 public:
  explicit SoundWait(PlayingSound sound) : sound_(std::move(sound)) {}
  bool keepWaiting() override { return sound_.IsPlaying() || !AudioControllerBase::IsValidPlay(); }

 private:
  // This copy keeps the Link alive during the wait, even when the caller has dropped its own
  // handle.
  PlayingSound sound_;
};

}  // namespace

PlayingSound::PlayingSound(std::shared_ptr<AudioStream> stream) : link_(std::make_shared<Link>()) {
  if (!stream || !stream->IsPlaying())
    return;
  // The Link stores this lambda in `on_stop`, so capturing a shared_ptr would make the Link own
  // itself and never be destroyed.
  std::weak_ptr<Link> link = link_;
  link_->on_stop = Action::FromLambda([link] {
    if (auto alive = link.lock()) {
      alive->stream.reset();  // the stream already empties its stop event
      alive->alive = false;
    }
  });
  stream->AddOnStop(link_->on_stop);
  link_->stream = std::move(stream);
  link_->alive = true;
}

AudioStream* PlayingSound::Alive() const {
  if (link_ && link_->alive)
    return link_->stream.get();
  // A default handle has no Link and counts as allowing warnings, so its use is reported too.
  if (allowWarnings())
    AudioControllerBase::LogMessage("Can not access the stream because it is already completed!");
  return nullptr;
}

PlayingSound& PlayingSound::Volume(float volume) {
  if (AudioStream* stream = Alive())
    stream->set_volume(volume < 0 ? 1 : volume);
  return *this;
}

PlayingSound& PlayingSound::Loop(bool loop) {
  if (AudioStream* stream = Alive())
    stream->set_loop(loop);
  return *this;
}

PlayingSound& PlayingSound::Loops(int repetitions) {
  if (AudioStream* stream = Alive())
    stream->Loops(repetitions);
  return *this;
}

PlayingSound& PlayingSound::Pitch(float pitch) {
  if (AudioStream* stream = Alive()) {
    if (engine::AudioSource* src = stream->GetSource())
      src->pitch = pitch;
  }
  return *this;
}

PlayingSound& PlayingSound::MixerGroup(std::shared_ptr<engine::AudioMixerGroup> mixer_group) {
  if (AudioStream* stream = Alive()) {
    if (engine::AudioSource* src = stream->GetSource())
      src->outputAudioMixerGroup = std::move(mixer_group);
  }
  return *this;
}

PlayingSound& PlayingSound::OnComplete(const Action& callback) {
  if (AudioStream* stream = Alive()) {
    stream->AddOnComplete(callback);
  } else if (!callback.empty()) {
    // A caller that chains its next step here still gets it when the sound never started.
    NextFrameCall::Add(callback);
  }
  return *this;
}

PlayingSound& PlayingSound::OnStop(const Action& callback) {
  if (AudioStream* stream = Alive()) {
    stream->AddOnStop(callback);
  } else if (!callback.empty()) {
    NextFrameCall::Add(callback);
  }
  return *this;
}

void PlayingSound::Stop() {
  if (AudioStream* stream = Alive())
    stream->Stop();
}

float PlayingSound::TimeLeft() const {
  if (!IsPlaying())
    return 0.1f;
  const AudioStream& stream = *link_->stream;
  return static_cast<float>(stream.IsSequence() ? stream.length() : stream.timeLeft());
}

bool PlayingSound::IsPlaying() const {
  return link_ && link_->alive;
}

bool PlayingSound::IsSequence() const {
  return IsPlaying() && link_->stream->IsSequence();
}

void PlayingSound::Dispose() {
  if (link_)
    link_->Leave();
}

bool PlayingSound::allowWarnings() const {
  return !link_ || link_->allowWarnings;
}

void PlayingSound::set_allowWarnings(bool allow) {
  // A default handle needs a Link to store the setting; copies made before this call do not share
  // it.
  if (!link_)
    link_ = std::make_shared<Link>();
  link_->allowWarnings = allow;
}

std::shared_ptr<AudioStream> PlayingSound::stream() const {
  return IsPlaying() ? link_->stream : nullptr;
}

PlayingSound::operator engine::Instruction() const {
  return std::shared_ptr<engine::CustomYieldInstruction>(std::make_shared<SoundWait>(*this));
}

bool operator==(const PlayingSound& a, const PlayingSound& b) {
  // Two dead handles are equal whatever they once played, so comparing with Empty tests for a dead
  // handle.
  if (!a.IsPlaying() || !b.IsPlaying())
    return !a.IsPlaying() && !b.IsPlaying();
  return a.link_->stream == b.link_->stream;
}

}  // namespace Kelvo::Audio
