// scenes_tests may run every case in one process (ctest's ScenesTests.AllInOneProcess): after
// each case the scenes', the story's and the framework's static state go back to what a fresh
// run has, as they do for a new game, so no case meets what another left behind.
#include <gtest/gtest.h>

#include "scenes/scene_statics.h"

namespace Bomsel {
namespace {

class FreshSceneState : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { ResetSceneStatics(); }
};

const bool installed = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSceneState);
  return true;
}();

}  // namespace
}  // namespace Bomsel
