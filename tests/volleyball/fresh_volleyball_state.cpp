// volleyball_tests may run every case in one process (ctest's VolleyballTests.AllInOneProcess):
// after each case the match's, the story's and the framework's static state go back to what a
// fresh run has, as they do for a new game, so no case meets what another left behind.
#include <gtest/gtest.h>

#include "story/story_statics.h"
#include "volleyball/volleyball_statics.h"

namespace volleyball {
namespace {

class FreshVolleyballState : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    Bomsel::ResetStoryStatics();
    ResetVolleyballStatics();
  }
};

const bool installed = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshVolleyballState);
  return true;
}();

}  // namespace
}  // namespace volleyball
