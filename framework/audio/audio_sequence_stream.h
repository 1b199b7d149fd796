// The queue player of a stream: a request's clips one after another on the stream's source, with
// the pause before each clip, an optional trailing pause, and repetitions.
//
// Pauses count game time, or real time when the source ignores the listener pause. After the
// last clip (and the trailing pause) the queue starts again while passes remain; then it
// completes its stream. Stopping the stream ends it without completion.
//
//   // clips A, B with the pauses 0, 0.5, 1: A at once, B half a second after A, done 1 s later
//   auto queue = AudioSequenceStream::Start(stream, handler);
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/time/routine.h"

namespace Kelvo::Audio {

class AudioHandler;
class AudioStream;

class AudioSequenceStream {
 public:
  // Copies the request's queue and starts playing it on `stream`.
  static std::shared_ptr<AudioSequenceStream> Start(const std::shared_ptr<AudioStream>& stream,
                                                    const AudioHandler& handler);
  AudioSequenceStream(const std::shared_ptr<AudioStream>& stream, const AudioHandler& handler);

  // Ends the queue's routine where it is.
  void End();
  // Back to the first clip, with its pause due.
  void Reset();

  const std::vector<std::shared_ptr<engine::AudioClip>>& clips() const { return clips_; }
  // The request's full length, computed when the queue began.
  float length() const { return length_; }
  // Passes left, counting the one playing; negative repeats without end.
  int repeats = 1;

 private:
  static engine::Routine Run(std::shared_ptr<AudioSequenceStream> self);
  // One step: plays what is due and answers what to wait for, or nothing once the queue ended.
  std::optional<engine::Instruction> MoveNext();

  std::weak_ptr<AudioStream> stream_;
  std::vector<std::shared_ptr<engine::AudioClip>> clips_;
  std::vector<float> intervals_;
  float length_ = 0;
  size_t index_ = 0;
  bool delay_now_ = true;
  engine::RoutineHandle routine_;
};

}  // namespace Kelvo::Audio
