/*
 * Checks how a caught exception is turned into a log entry. CatchedException builds a message from
 * a prefix, the short name of the exception's type and its text, and ends the stack trace with a
 * marker line. Utils::LogException must write exactly one entry with the same content, so each
 * case is compared both on the wrapper and in the captured log.
 */
#include "framework/services/catched_exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/exception.h"
#include "engine/log.h"
#include "framework/services/utils.h"
#include "framework/startup/awake_static.h"

namespace Kelvo::ServiceTests {

// A template outside the unnamed namespace, used to check that the reported type name loses its
// template arguments.
template <class T>
class TemplatedFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace {

// The expected message is the prefix, a space, the type name, " - " and the text. An empty prefix
// therefore leaves the space in front, as in " runtime_error - plain".
struct ReportCase {
  const char* name;
  std::function<void()> raise;
  const char* prefix;
  std::string message;
  std::string stack_trace;
  friend void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }
};

class LogExceptionTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(LogExceptionTest, ReportsPrefixTypeMessageAndStackTrace) {
  const ReportCase& c = GetParam();
  engine::LogCapture log;
  try {
    c.raise();
    // FAIL leaves the test at once, so the log checks below are not run on an empty capture.
    FAIL() << "nothing was raised";
  } catch (const std::exception& e) {
    // The exception arrives as a std::exception reference, so the name in the message has to come
    // from its runtime type. The prefix is the caller's label for where it was caught.
    const CatchedException wrapped(e, c.prefix);
    EXPECT_EQ(wrapped.what(), c.message);
    EXPECT_EQ(wrapped.stack_trace(), c.stack_trace);
    EXPECT_NO_THROW(Utils::LogException(e, c.prefix));
  }
  auto entries = log.Entries();
  // One entry in total, so building the wrapper above must not log anything by itself.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].level, engine::LogLevel::Exception);
  // The entry carries the wrapper's type; the type that was thrown is found only in the message.
  EXPECT_EQ(entries[0].exception_type, "CatchedException");
  EXPECT_EQ(entries[0].message, c.message);
  EXPECT_EQ(entries[0].stack_trace, c.stack_trace);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LogExceptionTest,
    ::testing::Values(
        ReportCase{"NullReference", [] { throw engine::NullReferenceException("M"); },
                   "NextFramecall", "NextFramecall NullReferenceException - M", "\n^^^"},
        ReportCase{"EngineStackTraceIsKept",
                   [] { throw engine::Exception("broken", "at Fade.Run()\nat Loader.Next()"); },
                   "CoroutineHandler", "CoroutineHandler Exception - broken",
                   "at Fade.Run()\nat Loader.Next()\n^^^"},
        ReportCase{"DefaultPrefixStartsWithASpace", [] { throw std::runtime_error("plain"); }, "",
                   " runtime_error - plain", "\n^^^"},
        ReportCase{"ArgumentNull", [] { throw engine::ArgumentNullException("callback"); },
                   "SafeEvent",
                   "SafeEvent ArgumentNullException - Value cannot be null.\nParameter name: "
                   "callback",
                   "\n^^^"},
        ReportCase{"NestedClassName", [] { throw AwakeStatic::SkipAwakeStatic(); }, "Hook",
                   "Hook SkipAwakeStatic - by Kelvo Settings.", "\n^^^"},
        ReportCase{"TemplateArgumentsDropped", [] { throw TemplatedFailure<std::string>("odd"); },
                   "Ordered View", "Ordered View TemplatedFailure - odd", "\n^^^"},
        ReportCase{"StandardLibraryFailure", [] { throw std::out_of_range("index 5"); },
                   "Read texture", "Read texture out_of_range - index 5", "\n^^^"}),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

// The empty stack trace is why the NestedClassName case expects nothing but the marker line.
TEST(SkipAwakeStaticTest, HasAFixedMessageAndNoStackTrace) {
  const AwakeStatic::SkipAwakeStatic skip;
  EXPECT_STREQ(skip.what(), "by Kelvo Settings.");
  EXPECT_EQ(skip.stack_trace(), "");
}

}  // namespace
}  // namespace Kelvo::ServiceTests
