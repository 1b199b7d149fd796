#include "story/progress/level_progress.h"

#include <algorithm>
#include <array>

#include "engine/io/preferences.h"
#include "framework/services/next_frame_call.h"

namespace Bomsel {
namespace {

constexpr std::array<LevelProgress::Link, 10> kChain = {{
    {"Scene1", "Scene2"},
    {"Scene2", "Scene3"},
    {"Scene3", "Scene5"},
    {"Scene5", "Scene6"},
    {"Scene6", "Scene8"},
    {"Scene8", "Scene9"},
    {"Scene9", "Scene11"},
    {"Scene11", "Scene11ValleyBall"},
    {"Scene11ValleyBall", "Scene12"},
    {"Scene12", "Scene11"},
}};

engine::Preferences& Store() {
  return engine::Preferences::Current();
}

}  // namespace

std::span<const LevelProgress::Link> LevelProgress::Chain() {
  return kChain;
}

std::string_view LevelProgress::NextLevel(std::string_view level) {
  for (const Link& link : kChain) {
    if (link.level == level)
      return link.opens;
  }
  return {};
}

std::string LevelProgress::PassedKey(std::string_view level) {
  return std::string(level) + std::string(kPassedSuffix);
}

bool LevelProgress::IsOpen(std::string_view level) {
  return Store().GetInt(level) == 1;
}

bool LevelProgress::IsPassed(std::string_view level) {
  // The key is put together on the stack: the menu asks after every level it shows.
  std::array<char, 64> room;
  if (level.size() + kPassedSuffix.size() > room.size())
    return Store().GetInt(PassedKey(level)) == 1;
  char* end = std::copy(level.begin(), level.end(), room.data());
  end = std::copy(kPassedSuffix.begin(), kPassedSuffix.end(), end);
  return Store().GetInt(std::string_view(room.data(), static_cast<size_t>(end - room.data()))) == 1;
}

// Progress is what a player earned: it reaches the disk at the next frame, so a crash or a flat
// battery right after a photo loses nothing. The writes of one frame share one save.
void LevelProgress::Open(std::string_view level) {
  Store().SetInt(level, 1);
  Kelvo::NextFrameCall::SavePrefs();
}

void LevelProgress::MarkPassed(std::string_view level) {
  Store().SetInt(PassedKey(level), 1);
  Kelvo::NextFrameCall::SavePrefs();
}

}  // namespace Bomsel
