#include "engine/objects/game_static.h"

#include <cstddef>
#include <iterator>
#include <vector>

namespace engine {
namespace {

struct Entry {
  void* field;
  void (*reset)(void*);
};

// Made on the first registration, so it outlives every field registered after it.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace

namespace game_static_internal {

void Register(void* field, void (*reset)(void*)) {
  Entries().push_back({field, reset});
}

void Unregister(void* field) {
  // From the back: statics are destroyed in the reverse order they were made, so the field
  // leaving is nearly always the last one registered.
  std::vector<Entry>& entries = Entries();
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (it->field == field) {
      entries.erase(std::next(it).base());
      return;
    }
  }
}

}  // namespace game_static_internal

void ResetGameStatics() {
  // By index: a reset may make a function's static on its first call, which registers it here.
  std::vector<Entry>& entries = Entries();
  for (std::size_t i = 0; i < entries.size(); ++i)
    entries[i].reset(entries[i].field);
}

GameStaticReset::GameStaticReset(void (*reset)()) : reset_(reset) {
  game_static_internal::Register(this, &Call);
}

GameStaticReset::~GameStaticReset() {
  game_static_internal::Unregister(this);
}

void GameStaticReset::Call(void* self) {
  static_cast<GameStaticReset*>(self)->reset_();
}

}  // namespace engine
