// Every test program's main. A program may run all its cases in one process (ctest's
// *.AllInOneProcess), so after each case the game's statics go back to what a fresh run has, as
// they do for a new game, and no case meets what another left behind. No request of any case
// leaves the machine: the HTTP client reaches only loopback hosts, so a game booted with the
// packaged settings (whose servers are the shipped ones) asks nobody outside.
#include <gtest/gtest.h>

#include "engine/net/loopback_only.h"
#include "engine/objects/game_static.h"

namespace {

class FreshGameStatics : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { engine::ResetGameStatics(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  engine::net::ReachOnlyLoopback();
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshGameStatics);
  return RUN_ALL_TESTS();
}
