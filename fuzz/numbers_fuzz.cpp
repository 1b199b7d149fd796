// Numbers read from text: whole numbers, floats, doubles, spans of seconds and version numbers.
#include <cmath>
#include <string>

#include "app/seconds.h"
#include "engine/math/number_parse.h"
#include "engine/time/time.h"
#include "framework/services/const_settings.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  // The value is compared, not the text: the int's own decimal form has to read back as the same
  // int.
  if (const std::optional<int> number = engine::ParseInt(text))
    FUZZ_CHECK(engine::ParseInt(std::to_string(*number)) == number);
  if (const std::optional<float> number = engine::ParseFloat(text))
    FUZZ_CHECK(std::isfinite(*number));
  if (const std::optional<double> number = engine::ParseDouble(text)) {
    FUZZ_CHECK(std::isfinite(*number));
    // A finite double can be far beyond int64_t, 1e300 for one, so the conversion is held to a
    // limit on both sides.
    const int64_t microseconds = engine::ToMicroseconds(*number);
    FUZZ_CHECK(microseconds >= -engine::kMaxMicroseconds &&
               microseconds <= engine::kMaxMicroseconds);
  }
  if (const engine::Result<double> seconds = app::ParseSeconds(text))
    FUZZ_CHECK(*seconds >= 0 && engine::IsCountableSeconds(*seconds));
  // The result is dropped: on arbitrary text this call is only expected to return.
  Kelvo::ConstSettings::GetVersionNumber(text);
  return 0;
}
