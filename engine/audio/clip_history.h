// Which clips the audio sources began during the run, counted by clip name: how a scripted run
// or a test tells that a sound was heard, after it has ended too.
//
// A clip begins when a source starts it (Play, or a delayed play once its delay has run) and
// when a one-shot of it starts. The engine's audio state (engine/audio/audio_system.h) keeps it.
//
//   if (engine.audio().clipHistory().TimesBegun("kd-101") == 0) ...
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class ClipHistory {
 public:
  void Began(std::string_view clip_name);
  int TimesBegun(std::string_view clip_name) const;
  // How many times any clip began.
  int64_t total() const { return total_; }

 private:
  std::map<std::string, int, std::less<>> begun_;
  int64_t total_ = 0;
};

}  // namespace engine
