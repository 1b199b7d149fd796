// engagement_tests may run every case in one process (ctest's EngagementTests.AllInOneProcess):
// after each case the framework's and the engagement modules' static state go back to what a
// fresh run has.
#include <gtest/gtest.h>

#include "engagement/engagement_statics.h"
#include "framework/framework_statics.h"

namespace Kelvo {
namespace {

class FreshEngagementState : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    ResetFrameworkStatics();
    ResetEngagementStatics();
  }
};

const bool installed = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshEngagementState);
  return true;
}();

}  // namespace
}  // namespace Kelvo
