// The advertising tests' fixture: the framework test engine (virtual time, the log captured) on
// the platform a case asks for, with the facade's status notices written down.
//
//   class ManagerTest : public Kelvo::ADS::testing::AdsTest {};
//   TEST_F(ManagerTest, ...) { ...; Tick(); EXPECT_THAT(statuses, ...); }
#pragma once

#include <string>
#include <vector>

#include "framework/ads_interop/ads_interop.h"
#include "tests/framework/services/framework_fixture.h"

namespace Kelvo::ADS::testing {

class AdsTest : public ServiceTests::FrameworkTest {
 protected:
  explicit AdsTest(engine::Platform platform = engine::Platform::Android) {
    options.platform = platform;
  }
  void SetUp() override {
    FrameworkTest::SetUp();
    AdsInterop::OnStatusChanged += engine::Callback<AdsInterop::AdStatusChanged>::FromLambda(
        [this](AdType type, const std::string& label, bool available) {
          statuses.push_back(ToString(type) + " " + label + (available ? " ready" : " not ready"));
        });
  }

  // "<type> <label> ready|not ready", one per facade status notice.
  std::vector<std::string> statuses;
};

}  // namespace Kelvo::ADS::testing
