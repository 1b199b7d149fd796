/*
 * Rethrows the exception in flight to learn its type; with none being handled, `throw;` would end
 * the program.
 */
#include "engine/objects/handlers.h"

#include <exception>

#include "engine/exception.h"
#include "engine/log.h"

namespace engine {

void LogCaughtException() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Exception(ShortTypeName(e), e.what(), StackTraceOf(e));
  } catch (...) {
    Log::Exception("Exception", "a non-standard exception was thrown", "");
  }
}

}  // namespace engine
