// The running engine's facilities, reached by type without the engine itself.
//
// The engine owns one of each facility (the world, the scenes, the store, ...) and installs each
// for its life; code below the engine in the layers reaches one through the facility's own
// accessor, which reads the installed instance here. So a file includes only what it uses, and
// engine/engine.h stays for the composition root, tests and benchmarks.
//
//   // preferences.cpp
//   Preferences& Preferences::Current() { return engine::Current<Preferences>::Get(); }
//   // engine.h: a member declared after the facility, so it is removed first
//   Current<Preferences>::Scope preferences_installed_{*preferences_};
//   // anywhere
//   if (engine::Current<Preferences>::Exists()) engine::Preferences::Current().Save();
#pragma once

#include <cassert>

namespace engine {

template <typename T>
class Current {
 public:
  // The installed instance; there must be one.
  static T& Get() {
    assert(instance_ && "no engine is running");
    return *instance_;
  }
  static bool Exists() { return instance_ != nullptr; }

  // Installs `instance` for the scope's life; the instance it replaced comes back after.
  class Scope {
   public:
    explicit Scope(T& instance) : previous_(instance_) { instance_ = &instance; }
    ~Scope() { instance_ = previous_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    T* previous_;
  };

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace engine
