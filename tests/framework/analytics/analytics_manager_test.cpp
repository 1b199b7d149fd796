/*
 * Checks how AnalyticsManager filters, formats and routes events, by booting an engine for a
 * chosen platform and recording what a subscriber receives. SetUp boots first and then adds the
 * recorder, so an event reaches `events` through OnLogEvent, while text written to the log is read
 * back separately through InfoLines. StartApplication goes out on the first frame, so a test that
 * compares its own events ticks once and clears `events` before it logs. The Android fixture
 * covers delivery; the editor and desktop fixtures cover platforms where subscribers hear nothing.
 */
#include "framework/analytics/analytics_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/objects/scene.h"
#include "framework/settings/kelvo_settings.h"
#include "tests/framework/services/framework_fixture.h"

namespace Kelvo {
namespace {

// `fields` is optional so that an event logged without fields differs from one with an empty set.
// The defaulted equality compares name and fields together, which lets whole lists be matched in
// one check.
struct Event {
  std::string name;
  std::optional<AnalyticsFields> fields;
  friend bool operator==(const Event&, const Event&) = default;
};

// Used by the test library to print mismatches. ConvertFieldsToString gives "" for both absent and
// empty fields, so the suffix tells them apart: an event without fields prints as
// `StartApplication {} (none)`.
std::ostream& operator<<(std::ostream& out, const Event& event) {
  return out << event.name << " {" << AnalyticsManager::ConvertFieldsToString(event.fields)
             << (event.fields ? "}" : "} (none)");
}

// Builds the event expected from a Log call that passes a bare text: the text is filed under the
// key "message".
Event Message(std::string name, std::string message) {
  return {std::move(name), AnalyticsFields{{"message", std::move(message)}}};
}

// The same text is expected for an absent, an empty and an overlong name.
const std::string kLengthError =
    "AnalyticsManager :: Event argument length must be 1 .. 40 characters!";

// A booted engine on `platform` with one subscriber that records what reaches it.
class AnalyticsTest : public ServiceTests::FrameworkTest {
 protected:
  // The constructor runs before SetUp, so the platform is already in `options` when the base
  // fixture starts its work. Derived fixtures choose another platform the same way.
  explicit AnalyticsTest(engine::Platform platform = engine::Platform::Android) {
    options.platform = platform;
  }
  // Subscribing after the base SetUp still catches StartApplication, because that event waits for
  // the next frame and is not sent during the boot.
  void SetUp() override {
    FrameworkTest::SetUp();
    AnalyticsManager::OnLogEvent() += recorder;
  }
  // Returns the manager's own info lines in log order. rfind with position 0 matches only at the
  // start of the message, so info lines from other parts of the engine are left out.
  std::vector<std::string> InfoLines() const {
    std::vector<std::string> lines;
    for (const engine::LogEntry& entry : log.Entries(engine::LogLevel::Info)) {
      if (entry.message.rfind("AnalyticsManager :: ", 0) == 0)
        lines.push_back(entry.message);
    }
    return lines;
  }

  std::vector<Event> events;
  // Kept as a member because a later `-=` needs the same handler that was added.
  AnalyticsManager::LogEventHandler recorder = AnalyticsManager::LogEventHandler::FromLambda(
      [this](const std::string& name, const std::optional<AnalyticsFields>& fields) {
        events.push_back({name, fields});
      });
};

TEST_F(AnalyticsTest, StartApplicationIsSentOnceOnTheNextFrameWithoutFields) {
  EXPECT_TRUE(events.empty());
  // Three frames, yet one event is expected: the frames after the first must not send it again.
  Tick(3);
  EXPECT_EQ(events, (std::vector<Event>{{"StartApplication", std::nullopt}}));
}

TEST_F(AnalyticsTest, EventNamesOfOneToFortyCharacters) {
  Tick();
  events.clear();
  const std::string forty(40, 'n');
  // The last character takes two bytes in UTF-8, so this is 39 + 1 = 40 characters and passes,
  // while 41 plain letters fail. The limit counts characters, not bytes.
  const std::string forty_characters = std::string(39, 'n') + "\xC3\xBC";  // 41 bytes
  const struct {
    std::optional<std::string> name;
    bool passes;
  } cases[] = {
      {"a", true},          {forty, true}, {forty_characters, true},
      {forty + "n", false}, {"", false},   {std::nullopt, false},
  };
  for (const auto& c : cases) {
    events.clear();
    log.Clear();
    // The view is made only when a name is present, since reading an empty optional is undefined.
    // It points into `cases`, which outlives the call.
    const std::optional<std::string_view> name =
        c.name ? std::optional<std::string_view>(*c.name) : std::nullopt;
    AnalyticsManager::Log(name, AnalyticsFields{{"k", 1}});
    const std::string shown = c.name ? '"' + *c.name + '"' : "(absent)";
    if (c.passes) {
      // Stops the test here on a wrong count, because the next check indexes the first event.
      ASSERT_EQ(events.size(), 1u) << shown;
      EXPECT_EQ(events[0].name, *c.name);
      EXPECT_FALSE(log.Contains(kLengthError)) << shown;
    } else {
      EXPECT_TRUE(events.empty()) << shown;
      const std::vector<engine::LogEntry> errors = log.Entries(engine::LogLevel::Error);
      ASSERT_EQ(errors.size(), 1u) << shown;
      EXPECT_EQ(errors[0].message, kLengthError);
    }
  }
}

TEST_F(AnalyticsTest, EveryFormOfLogReachesTheSubscribersInOrder) {
  Tick();
  events.clear();
  std::vector<std::string> order;
  // A second subscriber beside the recorder, used to show that one event reaches both and that
  // removing one leaves the other in place.
  AnalyticsManager::OnLogEvent() += AnalyticsManager::LogEventHandler::FromLambda(
      [&](const std::string& name, const std::optional<AnalyticsFields>&) {
        order.push_back("second " + name);
      });
  AnalyticsManager::Log("Kelvo_AdEvent",
                        AnalyticsFields{{"type", "Interstitial"}, {"shown", true}});
  AnalyticsManager::Log("Promo", "click", "com.kelvo.cars");
  // A predefined event is delivered under its own name as text, here "VersionApplication", and the
  // number stays a number in the field.
  AnalyticsManager::Log(AnalyticsEvents::VersionApplication, "version", 210);
  AnalyticsManager::Log(AnalyticsEvents::DownloadFromServer, "offline");
  AnalyticsManager::Log("Custom", std::nullopt);
  EXPECT_EQ(events,
            (std::vector<Event>{
                {"Kelvo_AdEvent", AnalyticsFields{{"type", "Interstitial"}, {"shown", true}}},
                {"Promo", AnalyticsFields{{"click", "com.kelvo.cars"}}},
                {"VersionApplication", AnalyticsFields{{"version", 210}}},
                Message("DownloadFromServer", "offline"),
                {"Custom", std::nullopt},
            }));
  EXPECT_EQ(order.size(), 5u);

  // After the removal the recorder stays at 5 events while the second subscriber goes from 5 to 6.
  AnalyticsManager::OnLogEvent() -= recorder;
  AnalyticsManager::Log("Promo", "click", "x");
  EXPECT_EQ(events.size(), 5u);
  EXPECT_EQ(order.size(), 6u);
}

// Log does not swallow what a subscriber throws: the exception leaves through the Log call itself,
// so callers have to expect it.
TEST_F(AnalyticsTest, ASubscribersFailureReachesTheCodeThatLogged) {
  Tick();
  AnalyticsManager::OnLogEvent() += AnalyticsManager::LogEventHandler::FromLambda(
      [](const std::string&, const std::optional<AnalyticsFields>&) {
        throw std::runtime_error("sender broke");
      });
  EXPECT_THROW(AnalyticsManager::Log("Promo", "click", "x"), std::runtime_error);
}

// The message is the scene's name, followed by "_" and the game mode when the mode is above zero.
// Mode 5 in "Scene5" gives "Scene5_5", while 0 and -1 give the bare name.
TEST_F(AnalyticsTest, EveryChangeOfTheActiveSceneIsALogScreenTaggedWithTheGameMode) {
  engine().scenes().Register("MainMenu", 2, nullptr);
  engine().scenes().Register("Scene5", 3, nullptr);
  Tick();
  events.clear();
  const struct {
    int game_mode;
    const char* scene;
    const char* message;
  } cases[] = {
      {0, "MainMenu", "MainMenu"}, {5, "Scene5", "Scene5_5"}, {2, "MainMenu", "MainMenu_2"},
      {0, "Scene5", "Scene5"},     {-1, "Other", "Other"},
  };
  for (const auto& c : cases) {
    events.clear();
    // The mode is set before the load because it is read when the scene change is reported.
    AnalyticsManager::game_mode = c.game_mode;
    engine().scenes().RequestLoad(c.scene);
    // RequestLoad only queues the load; the scene becomes active, and the event is sent, during
    // this frame.
    Tick();
    EXPECT_EQ(events, std::vector<Event>{Message("LogScreen", c.message)}) << c.scene;
  }

  // An additive scene made active is a change too.
  events.clear();
  AnalyticsManager::game_mode = 0;
  engine::Scene* added = engine().scenes().LoadNow("Test", engine::LoadSceneMode::Additive);
  EXPECT_TRUE(events.empty());  // loading beside the active scene changes nothing
  // Here the event arrives within the call, with no Tick needed.
  engine().scenes().SetActiveScene(added);
  EXPECT_EQ(events, std::vector<Event>{Message("LogScreen", "Test")});
}

class AnalyticsEditorTest : public AnalyticsTest {
 protected:
  AnalyticsEditorTest() : AnalyticsTest(engine::Platform::Editor) {}
};

TEST_F(AnalyticsEditorTest, WithDebugOnEveryEventIsWrittenAndReachesNoSubscriber) {
  // Set before the first frame so that the StartApplication line is written as well.
  KelvoSettings::settings().analytics_manager_debug = true;
  Tick();
  AnalyticsManager::Log(
      "Promo",
      AnalyticsFields{{"click", "com.kelvo.cars"}, {"count", 3}, {"share", 0.25}, {"new", false}});
  AnalyticsManager::Log(AnalyticsEvents::LogScreen, "MainMenu");
  // One character over the limit, so this event is refused and leaves no info line. Four events
  // are logged or sent by the manager, and three lines are expected.
  AnalyticsManager::Log(std::string(41, 'x'), std::nullopt);
  // Each line is the name, a space and the key:value pairs joined by semicolons. An event without
  // fields therefore ends in a trailing space.
  EXPECT_EQ(InfoLines(),
            (std::vector<std::string>{
                "AnalyticsManager :: StartApplication ",
                "AnalyticsManager :: Promo click:com.kelvo.cars;count:3;share:0.25;new:false",
                "AnalyticsManager :: LogScreen message:MainMenu",
            }));
  EXPECT_TRUE(events.empty());
}

// Without the debug switch an editor event leaves no trace at all: no info line and no call to a
// subscriber.
TEST_F(AnalyticsEditorTest, WithDebugOffNothingIsWritten) {
  Tick();
  AnalyticsManager::Log("Promo", "click", "x");
  EXPECT_TRUE(InfoLines().empty());
  EXPECT_TRUE(events.empty());
}

class AnalyticsDesktopTest : public AnalyticsTest {
 protected:
  AnalyticsDesktopTest() : AnalyticsTest(engine::Platform::Desktop) {}
};

// On the desktop the debug switch still writes lines, but the subscribers are not called.
TEST_F(AnalyticsDesktopTest, EventsStayInTheHub) {
  KelvoSettings::settings().analytics_manager_debug = true;
  Tick();
  AnalyticsManager::Log("Promo", "click", "x");
  EXPECT_TRUE(events.empty());
  // The two lines are StartApplication from the first frame and Promo from the call above.
  EXPECT_EQ(InfoLines().size(), 2u);
}

TEST(AnalyticsFields, TextFormsInTheOrderSet) {
  EXPECT_EQ(AnalyticsManager::ConvertFieldsToString(std::nullopt), "");
  EXPECT_EQ(AnalyticsManager::ConvertFieldsToString(AnalyticsFields{}), "");
  // Setting "b" a second time replaces its value but keeps its first place, so the text starts
  // with b:2 and not with a:x.
  AnalyticsFields fields{{"b", 1}, {"a", "x"}, {"b", 2}};
  fields.Set("c", -1.5f);
  // This value is below the 32-bit minimum of -2147483648, so a narrower integer along the way
  // would change the text.
  fields.Set("d", int64_t{-9'000'000'000});
  EXPECT_EQ(AnalyticsManager::ConvertFieldsToString(fields), "b:2;a:x;c:-1.5;d:-9000000000");
  // Find returns null for an unknown key, so the pointer is checked before it is read through.
  ASSERT_NE(fields.Find("a"), nullptr);
  EXPECT_EQ(fields.Find("a")->ToString(), "x");
  EXPECT_EQ(fields.Find("z"), nullptr);
}

}  // namespace
}  // namespace Kelvo
