// The level-progress record shared by the level's photo (its only writer) and the main menu (its
// reader): one integer key per map level that reads 1 once the level is open, a second one,
// the level's name followed by "_passed", that reads 1 once it is passed, and the fixed chain in
// which each level's photo opens the next one.
//
// A level's map name is the scene name of its first scene ("Scene2", "Scene11ValleyBall"). A
// missing key reads 0. Each write queues a save through the framework's next-frame queue, so
// the keys are on disk one frame later (the writes of one frame share one save).
//
//   Bomsel::LevelProgress::Open("Scene6");
//   Bomsel::LevelProgress::MarkPassed("Scene5");        // "Scene5_passed" = 1
//   bool open = Bomsel::LevelProgress::IsOpen("Scene6");
//   std::string_view next = Bomsel::LevelProgress::NextLevel("Scene3");   // "Scene5"
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Bomsel {

class LevelProgress {
 public:
  LevelProgress() = delete;

  static constexpr std::string_view kPassedSuffix = "_passed";

  // One link of the chain: the photo of `level` opens `opens`.
  struct Link {
    std::string_view level;
    std::string_view opens;
  };

  // The chain in map order.
  static std::span<const Link> Chain();
  // The level that the photo of `level` opens; empty for a name that is no map level.
  static std::string_view NextLevel(std::string_view level);

  // The key that marks `level` passed.
  static std::string PassedKey(std::string_view level);
  static bool IsOpen(std::string_view level);
  static bool IsPassed(std::string_view level);
  // Stores `level` = 1 and queues a save for the next frame.
  static void Open(std::string_view level);
  // Stores `level` + "_passed" = 1 and queues a save for the next frame.
  static void MarkPassed(std::string_view level);
};

}  // namespace Bomsel
