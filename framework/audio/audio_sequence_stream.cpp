/*
 * Runs a queue as a routine that takes one step at a time: a step begins a pause or a clip and
 * hands back what to wait for. The index and the pause-due flag are the whole position, so
 * resetting both restarts the pass. The routine owns the queue but holds its stream weakly, so a
 * vanished stream ends the queue at its next step.
 */
#include "framework/audio/audio_sequence_stream.h"

#include "framework/audio/audio_handler.h"
#include "framework/audio/audio_stream.h"
#include "framework/audio/wait_for_end_audio_source.h"
#include "framework/services/coroutine_handler.h"

namespace Kelvo::Audio {

std::shared_ptr<AudioSequenceStream> AudioSequenceStream::Start(
    const std::shared_ptr<AudioStream>& stream, const AudioHandler& handler) {
  auto sequence = std::make_shared<AudioSequenceStream>(stream, handler);
  sequence->routine_ = CoroutineHandler::Start(Run(sequence), /*bindOnScene=*/false);
  return sequence;
}

AudioSequenceStream::AudioSequenceStream(const std::shared_ptr<AudioStream>& stream,
                                         const AudioHandler& handler)
    : repeats(handler.repeats),
      stream_(stream),
      clips_(handler.audio_clips),
      intervals_(handler.intervals),
      length_(handler.CalculateFullLength()) {}

void AudioSequenceStream::End() {
  CoroutineHandler::Stop(routine_);
  routine_ = {};
}

void AudioSequenceStream::Reset() {
  index_ = 0;
  delay_now_ = true;
}

engine::Routine AudioSequenceStream::Run(std::shared_ptr<AudioSequenceStream> self) {
  while (true) {
    std::optional<engine::Instruction> wait = self->MoveNext();
    if (!wait)
      co_return;
    co_yield std::move(*wait);
  }
}

std::optional<engine::Instruction> AudioSequenceStream::MoveNext() {
  while (true) {
    const std::shared_ptr<AudioStream> stream = stream_.lock();
    if (!stream)
      return std::nullopt;
    // One pause more than there are clips is the trailing one: with 2 clips and 3 intervals, index
    // 2 still waits here, then falls through to the end of the pass.
    if (delay_now_ && index_ < intervals_.size()) {
      delay_now_ = false;
      const float pause = intervals_[index_];
      // No pause is no wait, so clips without one follow each other in the same frame.
      if (pause <= 0)
        continue;
      if (stream->ignoreListenerPause())
        return engine::WaitForSecondsRealtime(pause);
      return engine::WaitForSeconds(pause);
    }
    if (index_ < clips_.size()) {
      const std::shared_ptr<engine::AudioClip>& clip = clips_[index_++];
      delay_now_ = true;
      engine::AudioSource* src = stream->GetSource();
      if (!clip || !src)
        return engine::Instruction();  // the next frame
      src->set_clip(clip);
      src->Play();
      return std::shared_ptr<engine::CustomYieldInstruction>(
          std::make_shared<WaitForEndAudioSource>(src));
    }
    // A count of 3 drops to 2 and then 1 at the ends of the first two passes, and the third pass
    // completes; 0 and 1 both end here.
    if (repeats < 0 || repeats > 1) {
      Reset();
      if (repeats > 0)
        --repeats;
      // Yielding here keeps an endless queue without clips or pauses from spinning inside this
      // call.
      return engine::Instruction();
    }
    stream->CompleteStream();
    return std::nullopt;
  }
}

}  // namespace Kelvo::Audio
