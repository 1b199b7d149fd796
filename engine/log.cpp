#include "engine/log.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "engine/memory/list_snapshot.h"

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<LogSink*> sinks;
  std::function<double()> time_source;
};

LogState& State() {
  static LogState state;
  return state;
}

// Whether a stack trace names anything: some line other than blanks and the "^^^" that closes
// the traces of exceptions caught and logged by the framework. A trace of nothing else is not
// printed, so an exception without frames is its one line.
bool HasFrames(std::string_view trace) {
  while (!trace.empty()) {
    const size_t end = std::min(trace.find('\n'), trace.size());
    const std::string_view line = trace.substr(0, end);
    if (line.find_first_not_of(" \t\r") != std::string_view::npos && line != "^^^")
      return true;
    trace.remove_prefix(std::min(end + 1, trace.size()));
  }
  return false;
}

}  // namespace

std::string_view ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "INFO";
    case LogLevel::Warning:
      return "WARNING";
    case LogLevel::Error:
      return "ERROR";
    case LogLevel::Exception:
      return "EXCEPTION";
  }
  return "?";
}

std::string LogEntry::Text() const {
  if (exception_type.empty())
    return message;
  return exception_type + ": " + message;
}

void Log::Info(std::string_view message) {
  Write({LogLevel::Info, {}, std::string(message), {}});
}

void Log::Warning(std::string_view message) {
  Write({LogLevel::Warning, {}, std::string(message), {}});
}

void Log::Error(std::string_view message) {
  Write({LogLevel::Error, {}, std::string(message), {}});
}

void Log::Exception(std::string_view type, std::string_view message, std::string_view stack_trace) {
  Write(
      {LogLevel::Exception, std::string(type), std::string(message), std::string(stack_trace), 0});
}

void Log::AddSink(LogSink* sink) {
  std::lock_guard lock(State().mutex);
  State().sinks.push_back(sink);
}

void Log::RemoveSink(LogSink* sink) {
  std::lock_guard lock(State().mutex);
  auto& sinks = State().sinks;
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::SetTimeSource(std::function<double()> source) {
  std::lock_guard lock(State().mutex);
  State().time_source = std::move(source);
}

void Log::Write(LogEntry entry) {
  // The sinks are called on a copy of the list taken under the lock, so that a sink may log, or
  // add or remove sinks, without a deadlock and without changing who hears this entry. The copy
  // is this call's own: a list kept for reuse would be overwritten by a sink that logs.
  ListSnapshot<LogSink> sinks;
  {
    std::lock_guard lock(State().mutex);
    if (State().time_source)
      entry.time = State().time_source();
    sinks.Take(State().sinks);
  }
  for (LogSink* sink : sinks)
    sink->Write(entry);
}

ConsoleLogSink::ConsoleLogSink(std::ostream& out, LogLevel minimum)
    : out_(out), minimum_(minimum) {}

void ConsoleLogSink::Write(const LogEntry& entry) {
  if (entry.level < minimum_)
    return;
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "[%9.3f] ", entry.time);
  std::lock_guard lock(mutex_);
  out_ << stamp << ToString(entry.level) << ' ' << entry.Text() << '\n';
  if (HasFrames(entry.stack_trace)) {
    std::string_view rest = entry.stack_trace;
    while (!rest.empty()) {
      auto end = rest.find('\n');
      out_ << "            " << rest.substr(0, end) << '\n';
      if (end == std::string_view::npos)
        break;
      rest.remove_prefix(end + 1);
    }
  }
  out_.flush();
}

LogCapture::LogCapture() {
  Log::AddSink(this);
}

LogCapture::~LogCapture() {
  Log::RemoveSink(this);
}

void LogCapture::Write(const LogEntry& entry) {
  std::lock_guard lock(mutex_);
  entries_.push_back(entry);
}

std::vector<LogEntry> LogCapture::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

std::vector<LogEntry> LogCapture::Entries(LogLevel level) const {
  std::lock_guard lock(mutex_);
  std::vector<LogEntry> result;
  for (const auto& e : entries_) {
    if (e.level == level)
      result.push_back(e);
  }
  return result;
}

bool LogCapture::Contains(std::string_view text) const {
  return Count(text) > 0;
}

int LogCapture::Count(std::string_view text) const {
  std::lock_guard lock(mutex_);
  // Most entries' text is their message: searched in place, with no copy made. (One conditional
  // expression over the message and Text() would copy the message: its type is a new string.)
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    if (e.exception_type.empty())
      return e.message.find(text) != std::string::npos;
    return e.Text().find(text) != std::string::npos;
  }));
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace engine
