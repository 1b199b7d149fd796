// Scriptable stand-ins for the phone's facilities (engine/device/) that record what the game
// asks of them: installed apps, a Java class's static calls and the analytics service.
//
//   auto plugin = std::make_shared<engine::testing::FakeJavaClass>();
//   engine.device().java_classes["rez.orerazadurir.notification.Notification"] = plugin;
//   ...
//   EXPECT_THAT(plugin->calls, ElementsAre(R"(setNotifyChannelName("Kelvo"))"));
#pragma once

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/analytics_service.h"
#include "engine/device/java_class.h"
#include "engine/device/package_manager.h"

namespace engine::testing {

class FakePackageManager final : public PackageManager {
 public:
  bool HasLaunchIntent(std::string_view package) override {
    asked.emplace_back(package);
    if (failing.contains(std::string(package)))
      throw JavaException("java.lang.SecurityException: " + std::string(package));
    return installed.contains(std::string(package));
  }

  std::set<std::string> installed;
  // Packages whose query fails.
  std::set<std::string> failing;
  std::vector<std::string> asked;
};

// Records each call as `method(arg, ...)` (strings quoted); answers `results[method]`, or fails
// with JavaException while `failing` is set.
class FakeJavaClass final : public JavaClass {
 public:
  std::string CallStatic(std::string_view method, const std::vector<JavaValue>& args) override {
    std::string call = std::string(method) + "(";
    for (size_t i = 0; i < args.size(); ++i)
      call += (i ? ", " : "") + ToString(args[i]);
    calls.push_back(call + ")");
    arguments.push_back(args);
    if (failing)
      throw JavaException("java.lang.RuntimeException: " + std::string(method));
    const auto found = results.find(std::string(method));
    return found == results.end() ? std::string() : found->second;
  }

  std::vector<std::string> calls;
  std::vector<std::vector<JavaValue>> arguments;
  std::map<std::string, std::string> results;
  bool failing = false;
};

// Records each event as `name` followed by " key=value" for each datum.
class FakeAnalyticsService final : public AnalyticsService {
 public:
  void CustomEvent(std::string_view name, const AnalyticsData& data) override {
    if (failing)
      throw std::runtime_error("analytics service is down");
    std::string event(name);
    for (const auto& [key, value] : data)
      event += " " + key + "=" + value;
    events.push_back(event);
  }

  std::vector<std::string> events;
  bool failing = false;
};

}  // namespace engine::testing
