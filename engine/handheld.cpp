#include "engine/handheld.h"

#include "engine/engine.h"

namespace engine {

void Handheld::Vibrate(int64_t /*milliseconds*/) {
  ++Engine::Get().device().vibrations;
}

}  // namespace engine
