// The stored-time texts of the preferences store: what a reading gives is a moment the form can
// hold.
#include "framework/services/stored_time.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (const std::optional<int64_t> ticks =
          Kelvo::StoredTime::ParseLocalTicks(fuzz::Text(data, size)))
    FUZZ_CHECK(*ticks >= 0 && *ticks <= Kelvo::StoredTime::kMaxTicks);
  return 0;
}
