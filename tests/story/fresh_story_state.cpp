// story_tests may run every case in one process (ctest's StoryTests.AllInOneProcess): after
// each case the story's and the framework's static state go back to what a fresh run has, as
// they do for a new game, so no case meets what another left behind.
#include <gtest/gtest.h>

#include "story/story_statics.h"

namespace Bomsel {
namespace {

class FreshStoryState : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { ResetStoryStatics(); }
};

const bool installed = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStoryState);
  return true;
}();

}  // namespace
}  // namespace Bomsel
