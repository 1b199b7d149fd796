// The engine log: info, warning, error and exception entries, stamped with the virtual time.
//
// Every message of the game goes through here. Sinks receive each entry; the console sink prints
// to a stream, and tests install a LogCapture to assert exact messages instead of muting them.
//
//   engine::Log::Error("SceneLoader: Switch to None scene is impossible!");
//   engine::LogCapture capture;  ...  EXPECT_TRUE(capture.Contains("impossible"));
#pragma once

#include <functional>
#include <iosfwd>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

std::string_view ToString(LogLevel level);

struct LogEntry {
  LogLevel level = LogLevel::Info;
  // For exceptions, the exception's type name (for example "CatchedException"); empty otherwise.
  std::string exception_type;
  std::string message;
  std::string stack_trace;
  double time = 0;  // virtual seconds since start-up (unscaled)

  // The text as the console shows it: "Type: message" for exceptions, the message otherwise.
  std::string Text() const;
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(const LogEntry& entry) = 0;
};

class Log {
 public:
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Exception(std::string_view type, std::string_view message,
                        std::string_view stack_trace);

  static void AddSink(LogSink* sink);
  static void RemoveSink(LogSink* sink);
  // Where the time stamp of each entry comes from; the engine installs its unscaled clock.
  static void SetTimeSource(std::function<double()> source);

 private:
  static void Write(LogEntry entry);
};

// Prints every entry of at least `minimum` level as "[    1.250] ERROR message" to a stream,
// with stack traces indented (a trace that names no frame is left out: "^^^" alone, the mark of
// an exception the framework caught, tells nothing). Other sinks still see every entry.
class ConsoleLogSink final : public LogSink {
 public:
  explicit ConsoleLogSink(std::ostream& out, LogLevel minimum = LogLevel::Info);
  void Write(const LogEntry& entry) override;

 private:
  std::ostream& out_;
  LogLevel minimum_;
  std::mutex mutex_;
};

// Collects entries while it lives. Thread-safe, so work queued from other threads may log.
class LogCapture final : public LogSink {
 public:
  LogCapture();
  ~LogCapture() override;
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  void Write(const LogEntry& entry) override;
  std::vector<LogEntry> Entries() const;
  std::vector<LogEntry> Entries(LogLevel level) const;
  // Whether some entry's text contains `text`.
  bool Contains(std::string_view text) const;
  // How many entries' texts contain `text`.
  int Count(std::string_view text) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogEntry> entries_;
};

}  // namespace engine
