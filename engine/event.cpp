#include "engine/event.h"

#include <string>

#include "engine/log.h"

namespace engine {

void LogSubscriberFailure(const std::exception& failure, std::string_view prefix) {
  try {
    std::string message(prefix);
    if (!message.empty())
      message += ": ";
    message += failure.what();
    Log::Exception(ShortTypeName(failure), message, StackTraceOf(failure));
  } catch (...) {
    // Reporting must never raise (for example when memory runs out while building the text).
  }
}

}  // namespace engine
