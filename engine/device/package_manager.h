// The phone's package manager, as far as the game asks it: can an app be launched (is it
// installed)?
//
// A port of the engine's device facility (DeviceState::package_manager). On a computer there is
// none, as on a phone whose package manager cannot be reached; `--platform android` installs the
// simulated phone's, whose installed apps and failing queries a run can set; tests install fakes.
//
//   if (auto manager = engine::DeviceState::Current().package_manager)
//     installed = manager->HasLaunchIntent("com.kelvo.cars");
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace engine {

class PackageManager {
 public:
  virtual ~PackageManager() = default;
  // Whether the app `package` has a launch intent, that is whether it is installed. A failing
  // call raises an exception, as the phone's bridge does.
  virtual bool HasLaunchIntent(std::string_view package) = 0;
};

// The simulated phone's package manager: whatever a run installs is installed, and the query
// for a package a run has made fail raises, as a phone's bridge does when its call fails.
class SimulatedPackageManager final : public PackageManager {
 public:
  bool HasLaunchIntent(std::string_view package) override;
  void Install(std::string package) { installed_.insert(std::move(package)); }
  void Fail(std::string package) { failing_.insert(std::move(package)); }

 private:
  std::set<std::string, std::less<>> installed_;
  std::set<std::string, std::less<>> failing_;
};

}  // namespace engine
