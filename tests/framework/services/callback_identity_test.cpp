// Every holder of callbacks knows a subscriber by its object's id: a subscriber destroyed without
// leaving never hides the subscription of a new object made at its address.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/objects/game_object.h"
#include "framework/ads_interop/ads_event.h"
#include "framework/services/next_frame_call.h"
#include "framework/services/safe_event.h"
#include "tests/framework/services/framework_fixture.h"
#include "tests/support/same_address_listener.h"

namespace Kelvo::ServiceTests {
namespace {

using Call = engine::Callback<void()>;
using testing_support::SameAddressListener;

// The holders have static lifetime so that the lambdas in the case list, which capture nothing,
// can reach them.
SafeEvent<void()> g_safe_event;
ADS::AdsEvent<void()> g_ads_event;

// Pairs a way to subscribe with a way to trigger the calls, so that one test body serves holders
// with different interfaces.
struct HolderCase {
  const char* name;
  std::function<void(const Call&)> subscribe;
  std::function<void(engine::Engine&)> raise;
  friend void PrintTo(const HolderCase& c, std::ostream* os) { *os << c.name; }
};

class CallbackIdentityTest : public FrameworkTest,
                             public ::testing::WithParamInterface<HolderCase> {};

TEST_P(CallbackIdentityTest, ANewObjectAtAGoneSubscribersAddressIsCalled) {
  std::vector<std::string> journal;
  auto* first =
      engine::GameObject::Create("First")->AddComponent<SameAddressListener>(&journal, "first");
  // The address is saved before the object goes, since the pointer must not be used afterwards.
  const auto* first_address = static_cast<const void*>(first);
  GetParam().subscribe(Call(first, &SameAddressListener::HeardNothing));
  // Destroyed at once, not at the end of a frame, so that the memory is free for the next
  // listener. The subscription stays behind in the holder.
  engine().world().DestroyImmediate(&first->gameObject());  // without leaving

  auto* second =
      engine::GameObject::Create("Second")->AddComponent<SameAddressListener>(&journal, "second");
  // The rest of the test depends on this: with two different addresses, even a holder that
  // compares plain pointers would pass.
  ASSERT_EQ(static_cast<const void*>(second), first_address);
  GetParam().subscribe(Call(second, &SameAddressListener::HeardNothing));
  GetParam().raise(engine());
  // Exactly one entry is expected. A holder that compares addresses would take the second
  // subscription for a repeat of the first and leave it out, and the journal would be empty.
  EXPECT_EQ(journal, std::vector<std::string>{"second"});
}

// The first two holders are raised directly, whereas a one-time call is run by the next engine
// frame.
INSTANTIATE_TEST_SUITE_P(
    Holders, CallbackIdentityTest,
    ::testing::Values(HolderCase{"SafeEvent", [](const Call& c) { g_safe_event += c; },
                                 [](engine::Engine&) { g_safe_event.Invoke(); }},
                      HolderCase{"AdsEvent", [](const Call& c) { g_ads_event += c; },
                                 [](engine::Engine&) { g_ads_event.Invoke(); }},
                      HolderCase{"NextFrameCallOneTimeCall",
                                 [](const Call& c) { NextFrameCall::AddOneTimeCall(c); },
                                 [](engine::Engine& e) { e.Tick(0.1); }}),
    [](const ::testing::TestParamInfo<HolderCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Kelvo::ServiceTests
