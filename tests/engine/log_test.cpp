/*
 * Checks how a log entry travels from the static Log calls to the sinks registered at that moment:
 * the level, time and text it carries, how the console renders it, and what happens when the set
 * of sinks changes during delivery. A LogCapture listens from its construction to the end of its
 * scope. Console sinks and Listeners are handed to AddSink by address, so each test takes them out
 * with RemoveSink before those local objects die. Time moves only when a test ticks the engine,
 * which makes the expected stamps exact.
 */
#include "engine/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class LogTest : public EngineTest {};

TEST_F(LogTest, CaptureSeesEveryLevelStampedWithTheUnscaledTime) {
  LogCapture capture;
  Log::Info("info at zero");
  // Halving the scale before ticking separates the two clocks: ten ticks advance real time by 1.0,
  // while scaled time would give 0.5.
  Time::setTimeScale(0.5);
  Tick(10);
  Log::Warning("warning at one");
  Tick(5);
  Log::Error("error at one and a half");
  Log::Exception("CatchedException", "it broke", "at Foo()\nat Bar()");

  std::vector<LogEntry> entries = capture.Entries();
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].level, LogLevel::Info);
  EXPECT_EQ(entries[0].time, 0.0);
  EXPECT_EQ(entries[1].level, LogLevel::Warning);
  EXPECT_EQ(entries[1].time, 1.0) << "real time, not the slowed game time";
  EXPECT_EQ(entries[2].level, LogLevel::Error);
  EXPECT_EQ(entries[2].time, 1.5);
  EXPECT_EQ(entries[3].level, LogLevel::Exception);
  EXPECT_EQ(entries[3].exception_type, "CatchedException");
  EXPECT_EQ(entries[3].Text(), "CatchedException: it broke");
  EXPECT_EQ(entries[3].stack_trace, "at Foo()\nat Bar()");

  // The level argument selects an exact level, not a minimum, since the Exception entry is not
  // counted here.
  EXPECT_EQ(capture.Entries(LogLevel::Error).size(), 1u);
  EXPECT_TRUE(capture.Contains("one and a half"));
  // The two hits are "warning at one" and "error at one and a half"; Count takes substrings, as
  // Contains does.
  EXPECT_EQ(capture.Count("at one"), 2);
  EXPECT_FALSE(capture.Contains("missing"));
  capture.Clear();
  EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(LogTest, CaptureStopsWhenItEnds) {
  LogCapture outer;
  {
    // Captures nest: while both exist each receives "both", and the end of the inner one must
    // leave the outer one registered.
    LogCapture inner;
    Log::Info("both");
  }
  Log::Warning("outer only");
  std::vector<std::string> texts;
  for (const LogEntry& e : outer.Entries())
    texts.push_back(e.Text());
  EXPECT_THAT(texts, ElementsAre("both", "outer only"));
}

TEST_F(LogTest, ConsoleMinimumLevelLeavesOtherSinksEverything) {
  std::ostringstream out;
  ConsoleLogSink console(out, LogLevel::Error);
  // The capture accepts both levels, which shows that the console's minimum filters inside that
  // sink and not in Log itself.
  LogCapture capture;
  Log::AddSink(&console);
  Log::Warning("dropped");
  Log::Error("kept");
  Log::RemoveSink(&console);
  EXPECT_EQ(out.str(), "[    0.000] ERROR kept\n");
  EXPECT_EQ(capture.Entries().size(), 2u);
}

TEST_F(LogTest, ConsoleSinkPrintsStampLevelAndIndentedStackTrace) {
  std::ostringstream out;
  ConsoleLogSink console(out);
  Log::AddSink(&console);
  Tick(12);
  // Twelve ticks of 0.1 and one of 0.05 add up to 1.25, so the stamp also shows digits beyond the
  // first decimal.
  engine_.Tick(0.05);
  Log::Error("message");
  Log::Exception("NullReferenceException", "gone", "at A()\nat B()");
  Log::Info("info");
  Log::RemoveSink(&console);
  Log::Warning("not printed");

  // The time is padded to nine characters; with brackets and a space the prefix takes twelve, the
  // same width as the indent of the trace lines.
  EXPECT_EQ(out.str(),
            "[    1.250] ERROR message\n"
            "[    1.250] EXCEPTION NullReferenceException: gone\n"
            "            at A()\n"
            "            at B()\n"
            "[    1.250] INFO info\n");
}

// An exception caught by the framework closes its trace with "^^^"; with no frame before it the
// console printed a blank line and "^^^" under the exception's line, which told nothing.
TEST_F(LogTest, ConsoleSinkLeavesOutATraceThatNamesNoFrame) {
  std::ostringstream out;
  ConsoleLogSink console(out);
  Log::AddSink(&console);
  Log::Exception("CatchedException", "PromoModule filesystem_error - no folder", "\n^^^");
  // With a real frame in the trace the closing "^^^" is kept, so the marker is dropped only when
  // nothing else stands beside it.
  Log::Exception("CatchedException", "SafeEvent runtime_error - late", "at Fade.Run()\n^^^");
  Log::Exception("Blank", "only blanks", " \n\t\n");
  Log::RemoveSink(&console);

  EXPECT_EQ(out.str(),
            "[    0.000] EXCEPTION CatchedException: PromoModule filesystem_error - no folder\n"
            "[    0.000] EXCEPTION CatchedException: SafeEvent runtime_error - late\n"
            "            at Fade.Run()\n"
            "            ^^^\n"
            "[    0.000] EXCEPTION Blank: only blanks\n");
}

// Keeps the messages it hears; `on_write` runs after each one.
class Listener final : public LogSink {
 public:
  void Write(const LogEntry& entry) override {
    // The message is recorded before the callback runs, so an entry logged from inside on_write
    // lands after the one that caused it.
    heard.push_back(entry.message);
    if (on_write)
      on_write(entry);
  }
  std::vector<std::string> heard;
  std::function<void(const LogEntry&)> on_write;
};

TEST_F(LogTest, EachEntryReachesTheSinksThereWhenItWasWrittenEvenWhenASinkLogsAndChangesThem) {
  // Few sinks and more than a call keeps on its stack.
  for (const size_t count : {3u, 12u}) {
    SCOPED_TRACE(count);
    std::vector<std::unique_ptr<Listener>> sinks;
    for (size_t i = 0; i < count; ++i)
      sinks.push_back(std::make_unique<Listener>());
    Listener added;
    Listener* last = sinks.back().get();
    // The first sink, hearing "outer", drops the last one, adds another and logs "inner".
    sinks.front()->on_write = [&](const LogEntry& entry) {
      // Without this check the nested "inner" entry would run the callback again and log without
      // end.
      if (entry.message != "outer")
        return;
      Log::RemoveSink(last);
      Log::AddSink(&added);
      Log::Info("inner");
    };
    for (const auto& sink : sinks)
      Log::AddSink(sink.get());
    Log::Info("outer");
    // The last sink was already removed by the callback when it is removed again here, so
    // RemoveSink has to accept a sink that is no longer registered.
    for (const auto& sink : sinks)
      Log::RemoveSink(sink.get());
    Log::RemoveSink(&added);

    EXPECT_THAT(sinks.front()->heard, ElementsAre("outer", "inner"));
    // The middle sinks hear "inner" first because it is delivered in full while the first sink is
    // still handling "outer". With three sinks this checks index 1, with twelve indices 1 to 10.
    for (size_t i = 1; i + 1 < count; ++i)
      EXPECT_THAT(sinks[i]->heard, ElementsAre("inner", "outer")) << i;
    EXPECT_THAT(last->heard, ElementsAre("outer")) << "dropped after the entry was written";
    EXPECT_THAT(added.heard, ElementsAre("inner")) << "added after the entry was written";
  }
}

// Uses TEST instead of the engine fixture, so no clock is set up by the test and the stamp falls
// back to zero.
TEST(LogWithoutEngineTest, EntriesAreStampedZero) {
  LogCapture capture;
  Log::Warning("before any engine");
  ASSERT_EQ(capture.Entries().size(), 1u);
  EXPECT_EQ(capture.Entries()[0].time, 0.0);
  EXPECT_EQ(ToString(LogLevel::Warning), "WARNING");
}

}  // namespace
}  // namespace engine::testing
