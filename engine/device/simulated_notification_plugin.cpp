/*
 * Dispatches Java-style static calls by method name, checking the arguments' number and types
 * before reading them. A scheduled notification becomes one line of text, which is appended to the
 * saved list and logged. The list is read afresh for each call that needs it and written back
 * whole, either to the file or, with an empty path, to memory.
 */
#include "engine/device/simulated_notification_plugin.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <span>
#include <system_error>

#include "engine/log.h"

namespace engine {
namespace {

// Types of the arguments of "initNotificationToTime", in order.
enum class Kind { Text, Long, Int, Byte };
constexpr Kind kInitArguments[] = {Kind::Text, Kind::Text, Kind::Long, Kind::Long, Kind::Text,
                                   Kind::Byte, Kind::Byte, Kind::Text, Kind::Int,  Kind::Text};

bool Matches(const JavaValue& value, Kind kind) {
  switch (kind) {
    case Kind::Text:
      return std::holds_alternative<std::string>(value);
    case Kind::Long:
      return std::holds_alternative<int64_t>(value);
    case Kind::Int:
      return std::holds_alternative<int32_t>(value);
    case Kind::Byte:
      return std::holds_alternative<int8_t>(value);
  }
  return false;
}

void RequireArguments(std::string_view method, const std::vector<JavaValue>& args,
                      std::span<const Kind> kinds) {
  // The size test must come first: std::equal walks kinds for as many steps as args has, and would
  // run past its end if args were longer.
  const bool fits =
      args.size() == kinds.size() && std::equal(args.begin(), args.end(), kinds.begin(), Matches);
  if (!fits) {
    // Wrong types end here as well as a wrong number, though the text gives just the number.
    throw JavaException("java.lang.NoSuchMethodError: no static method \"" + std::string(method) +
                        "\" with these " + std::to_string(args.size()) + " arguments");
  }
}

// One line of the saved list; line breaks and tabs of the texts become spaces.
std::string OneLine(std::string text) {
  // ReadSaved splits the file at line breaks, so a break left in a title would turn one
  // notification into two.
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
  return text;
}

}  // namespace

std::string LocalDateTimeText(int64_t ms_since_epoch) {
  // Whole seconds are enough for the text; the division drops the rest, so 1,999 ms becomes second
  // 1.
  const auto seconds = static_cast<std::time_t>(ms_since_epoch / 1000);
  std::tm local{};
  // A time the C library cannot convert is shown as its raw milliseconds.
  if (localtime_r(&seconds, &local) == nullptr)
    return std::to_string(ms_since_epoch);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

SimulatedNotificationPlugin::SimulatedNotificationPlugin(std::filesystem::path saved_file)
    : saved_file_(std::move(saved_file)) {}

std::string SimulatedNotificationPlugin::CallStatic(std::string_view method,
                                                    const std::vector<JavaValue>& args) {
  if (method == "setNotifyChannelName") {
    static constexpr Kind kText[] = {Kind::Text};
    RequireArguments(method, args, kText);
    channel_ = std::get<std::string>(args[0]);
    return {};
  }
  if (method == "initNotificationToTime") {
    RequireArguments(method, args, kInitArguments);
    const auto& title = std::get<std::string>(args[0]);
    const auto& message = std::get<std::string>(args[1]);
    // The remaining arguments are checked for type but leave no trace in the saved line.
    const int64_t target = std::get<int64_t>(args[2]);
    const int64_t repeat = std::get<int64_t>(args[3]);
    std::string line =
        OneLine(title) + " | " + OneLine(message) + " | " + LocalDateTimeText(target);
    // A repeat of 0 adds nothing to the line; 60000 adds " | every 60000 ms".
    if (repeat != 0)
      line += " | every " + std::to_string(repeat) + " ms";
    // Save replaces the whole list, so the earlier lines must be read back first.
    std::vector<std::string> saved = ReadSaved();
    saved.push_back(line);
    Save(saved);
    Log::Info("Notification plug-in: scheduled " + line);
    return {};
  }
  if (method == "getAllSavedNotificationsString") {
    // An empty list of kinds accepts a call without arguments and refuses others.
    RequireArguments(method, args, {});
    std::string text;
    for (const std::string& line : ReadSaved()) {
      if (!text.empty())
        text += '\n';
      text += line;
    }
    return text;
  }
  throw JavaException("java.lang.NoSuchMethodError: no static method \"" + std::string(method) +
                      "\"");
}

std::vector<std::string> SimulatedNotificationPlugin::ReadSaved() const {
  if (saved_file_.empty())
    return in_memory_;
  std::vector<std::string> lines;
  std::ifstream in(saved_file_);
  for (std::string line; std::getline(in, line);) {
    // Blank lines are skipped, so they never count as notifications.
    if (!line.empty())
      lines.push_back(line);
  }
  return lines;
}

void SimulatedNotificationPlugin::Save(const std::vector<std::string>& lines) {
  if (saved_file_.empty()) {
    in_memory_ = lines;
    return;
  }
  std::error_code error;
  // The error is not examined here: if the folder is still lacking, the file fails to open and the
  // stream test below logs it.
  std::filesystem::create_directories(saved_file_.parent_path(), error);
  std::ofstream out(saved_file_, std::ios::trunc);
  for (const std::string& line : lines)
    out << line << '\n';
  if (!out) {
    // The phone's plug-in would lose the list too; the notification itself was still handed over.
    Log::Warning("Notification plug-in: cannot keep the saved notifications in " +
                 saved_file_.string());
  }
}

}  // namespace engine
