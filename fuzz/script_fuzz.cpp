// The script parser: every number a command holds is in the range its player accepts, and every
// repeat block is closed by its end, so the player's loops stay inside the script.
#include <cmath>

#include "app/script.h"
#include "engine/time/time.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const engine::Result<app::Script> script = app::ParseScript(std::string(fuzz::Text(data, size)));
  if (!script) {
    FUZZ_CHECK(script.error().message.rfind("script line ", 0) == 0);
    return 0;
  }
  const auto& commands = script->commands;
  for (size_t i = 0; i < commands.size(); ++i) {
    const app::ScriptCommand& c = commands[i];
    FUZZ_CHECK(c.line >= 1);
    if (c.verb == "repeat") {
      FUZZ_CHECK(c.times >= 1 && c.partner > i && c.partner < commands.size());
      FUZZ_CHECK(commands[c.partner].verb == "end" && commands[c.partner].partner == i);
    }
    FUZZ_CHECK(c.seconds >= 0 && engine::IsCountableSeconds(c.seconds));
    FUZZ_CHECK(c.frames >= 0);
    if (c.point)
      FUZZ_CHECK(std::isfinite(c.point->x) && std::isfinite(c.point->y));
    FUZZ_CHECK(std::isfinite(c.to.x) && std::isfinite(c.to.y));
  }
  return 0;
}
