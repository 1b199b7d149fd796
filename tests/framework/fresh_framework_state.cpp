// framework_tests may run every case in one process (ctest's FrameworkTests.AllInOneProcess):
// after each case the framework's static state goes back to what a fresh run has, so no case
// meets what another left behind.
#include <gtest/gtest.h>

#include "framework/framework_statics.h"

namespace Kelvo {
namespace {

class FreshFrameworkState : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { ResetFrameworkStatics(); }
};

const bool installed = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshFrameworkState);
  return true;
}();

}  // namespace
}  // namespace Kelvo
