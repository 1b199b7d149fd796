#include "framework/services/utils.h"

#include "engine/log.h"
#include "framework/services/catched_exception.h"

namespace Kelvo {

void Utils::LogException(const std::exception& e, std::string_view prefix) {
  try {
    const CatchedException wrapped(e, prefix);
    engine::Log::Exception("CatchedException", wrapped.what(), wrapped.stack_trace());
  } catch (...) {
    // Reporting must never raise (for example when memory runs out while building the text).
  }
}

}  // namespace Kelvo
