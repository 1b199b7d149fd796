/*
 * Checks the service that passes the engine's pause, focus and quit notifications on to
 * subscribers and saves the preferences on quit. Adding a subscriber creates the service, while
 * removing one does not. The engine saves on its own as well, so the tests compare the
 * preferences' save count before and after an event to tell the two apart.
 */
#include "framework/services/application_event_agent.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "framework/services/service_container.h"
#include "tests/framework/services/framework_fixture.h"

namespace Kelvo::ServiceTests {
namespace {

using FlagCall = ApplicationEventAgent::FlagCall;
using Call = ApplicationEventAgent::Call;

class ApplicationEventAgentTest : public FrameworkTest {
 protected:
  // The callback keeps the bare pointer, so the vector must live for as long as notifications can
  // still arrive.
  FlagCall Record(std::vector<bool>* flags) {
    return FlagCall::FromLambda([flags](bool flag) { flags->push_back(flag); });
  }
  FlagCall Ignore() {
    return FlagCall::FromLambda([](bool) {});
  }
  int saves() { return engine().preferences().save_count(); }
};

TEST_F(ApplicationEventAgentTest, PauseAndFocusReachTheSubscribers) {
  std::vector<bool> pauses, focuses;
  ApplicationEventAgent::AddOnPause(Record(&pauses));
  ApplicationEventAgent::AddOnFocus(Record(&focuses));
  ASSERT_NE(ApplicationEventAgent::agent(), nullptr);
  Tick();

  engine().SetApplicationPaused(true);
  engine().SetApplicationFocus(false);
  engine().SetApplicationPaused(false);
  engine().SetApplicationFocus(true);
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(focuses, (std::vector<bool>{false, true}));

  // The same callback object is used to add and to remove. It writes to the list that already has
  // a subscriber, so if the removal failed, the next pause would be recorded twice.
  const FlagCall removed = Record(&pauses);
  ApplicationEventAgent::AddOnPause(removed);
  ApplicationEventAgent::RemoveOnPause(removed);
  engine().SetApplicationPaused(true);
  EXPECT_EQ(pauses, (std::vector<bool>{true, false, true}));
}

TEST_F(ApplicationEventAgentTest, UnsubscribingNeverCreatesTheService) {
  ApplicationEventAgent::RemoveOnPause(Ignore());
  ApplicationEventAgent::RemoveOnFocus(Ignore());
  ApplicationEventAgent::RemoveOnQuit(Call::FromLambda([] {}));
  EXPECT_EQ(ApplicationEventAgent::agent(), nullptr);
  EXPECT_FALSE(ServiceContainer::container);
}

TEST_F(ApplicationEventAgentTest, QuitRaisesOnQuitThenSaves) {
  const int before = saves();
  // Starts at -1, which no save count equals, so a subscriber that was not called fails the check
  // below.
  int saves_seen_by_subscriber = -1;
  ApplicationEventAgent::AddOnQuit(Call::FromLambda([&] { saves_seen_by_subscriber = saves(); }));
  Tick();
  engine().Quit();
  // The subscriber still sees the old count, so whatever it writes to the preferences on quit is
  // covered by the saves that follow.
  EXPECT_EQ(saves_seen_by_subscriber, before);
  EXPECT_EQ(saves(), before + 2);  // the agent's save, then the engine's own
}

// One set-up of the save test; saves_on_quit is the number of saves that Quit alone adds.
struct SaveCase {
  const char* name;
  bool with_agent;
  int saves_on_quit;
  friend void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }
};

class ApplicationSaveTest : public ApplicationEventAgentTest,
                            public ::testing::WithParamInterface<SaveCase> {};

// Pausing saves once with or without the agent, resuming does not save, and only the quit differs.
// Starting from 0, the count goes 1, 1, 2 for the engine alone and 1, 1, 3 with the agent.
TEST_P(ApplicationSaveTest, StoreIsSavedOnPauseAndQuit) {
  // The subscriber does nothing; it is added only because subscribing creates the agent.
  if (GetParam().with_agent)
    ApplicationEventAgent::AddOnFocus(Ignore());
  Tick();
  const int before = saves();
  engine().SetApplicationPaused(true);
  EXPECT_EQ(saves(), before + 1);
  engine().SetApplicationPaused(false);
  EXPECT_EQ(saves(), before + 1);
  engine().Quit();
  EXPECT_EQ(saves(), before + 1 + GetParam().saves_on_quit);
}

INSTANTIATE_TEST_SUITE_P(Cases, ApplicationSaveTest,
                         ::testing::Values(SaveCase{"EngineAlone", false, 1},
                                           SaveCase{"WithTheAgent", true, 2}),
                         [](const ::testing::TestParamInfo<SaveCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace Kelvo::ServiceTests
