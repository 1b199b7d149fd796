// Running game code from the engine: an exception it throws is logged and the frame goes on.
//
//   engine::Guarded([&] { component->Update(); });
#pragma once

#include <exception>

#include "engine/exception.h"
#include "engine/log.h"

namespace engine {

template <class F>
void Guarded(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Exception(ShortTypeName(e), e.what(), StackTraceOf(e));
  } catch (...) {
    Log::Exception("Exception", "a non-standard exception was thrown", "");
  }
}

}  // namespace engine
