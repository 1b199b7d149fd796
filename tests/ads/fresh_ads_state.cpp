// ads_tests may run every case in one process (ctest's AdsTests.AllInOneProcess): after each
// case the framework's and advertising's static state go back to what a fresh run has.
#include <gtest/gtest.h>

#include "ads/ads_startup.h"
#include "framework/framework_statics.h"

namespace Kelvo::ADS {
namespace {

class FreshAdsState : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    ResetAdsStatics();
    ResetFrameworkStatics();
  }
};

const bool installed = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshAdsState);
  return true;
}();

}  // namespace
}  // namespace Kelvo::ADS
