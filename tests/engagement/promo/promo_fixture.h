// A promotion test: the module's server and icon host are one loopback HTTPS server, the device's
// clock stands at a fixed date, and lists and PNG icons are made to order.
//
//   Serve(kList, List({App("com.kelvo.cars", 2)}));
//   ServeIcon("com.kelvo.cars", 128);
//   Boot();  ASSERT_TRUE(TickUntil([] { return !PromoModule::GetPromoItems(10).empty(); }));
#pragma once

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engagement/promo/promo_module.h"
#include "engine/io/texture.h"
#include "framework/settings/server_hosts.h"
#include "tests/engagement/served_fixture.h"
#include "tests/support/fixed_zone.h"

namespace Kelvo::EngagementTests {

inline constexpr const char* kList = "/Scr/getpromosetjson.php";

// An RGBA PNG of `width` x `height` pixels.
inline std::string Png(int width, int height) {
  return engine::Texture2D(width, height).EncodeToPNG();
}

struct App {
  App(std::string bundle, double weight = 1, std::string icon = {})
      : bundle(std::move(bundle)), weight(weight), icon(std::move(icon)) {}

  std::string bundle;
  double weight;
  // The icon's path on the server; empty: "/icons/<bundle>.png"; a whole address as it is.
  std::string icon;
};

// Where the device's clock stands when a promotion test boots.
inline constexpr auto kPromoNow =
    std::chrono::sys_days{std::chrono::March / 5 / 2024} + std::chrono::hours(12);

class PromoTest : public ServedTest {
 protected:
  static constexpr auto kNow = kPromoNow;

  // The server's answer: the apps (alias = bundle, name = "Name of <bundle>") and a publisher.
  std::string List(const std::vector<App>& apps, const std::string& pub = "Kelvo Games") {
    nlohmann::json set = nlohmann::json::array();
    for (const App& app : apps) {
      set.push_back(
          {{"app_bundle", app.bundle},
           {"app_alias", app.bundle},
           {"app_name", "Name of " + app.bundle},
           {"app_weight", app.weight},
           {"icon_url", app.icon.find("://") != std::string::npos
                            ? app.icon
                            : Url(app.icon.empty() ? "/icons/" + app.bundle + ".png" : app.icon)}});
    }
    return nlohmann::json{{"promo_set", set}, {"pub", pub}}.dump();
  }
  void ServeIcon(const std::string& bundle, int width) {
    Serve("/icons/" + bundle + ".png", Answer{200, Png(width, width), "image/png"});
  }

  // Makes the engine on a clock at kNow, points the module at the server, and runs its start-up
  // hook and the frame it queues.
  void Boot() {
    Start();
    engine().device().clock_start = kNow;
    ServerHosts::Override("promotion", Url("/Scr/"));
    PromoPlugin::PromoModule::StaticAwake();
    Tick(1, 1.0 / 60);
  }
  // Requests of the list so far.
  int ListRequests() {
    int count = 0;
    for (const std::string& target : Requests())
      count += target.starts_with(kList);
    return count;
  }
  // Local times are universal times, so stored local times read the same everywhere.
  engine::testing::FixedZone zone_{"UTC0"};

  std::filesystem::path PromoFolder() const { return options.data_folder / "KelvoPromo"; }
  std::filesystem::path CacheFile() const { return PromoFolder() / "promo_data.json"; }
  // The bundles of the apps the module hands out now, in its order.
  std::vector<std::string> Shown() {
    std::vector<std::string> bundles;
    for (const auto& app : PromoPlugin::PromoModule::GetPromoItems(100))
      bundles.push_back(app.app_bundle);
    return bundles;
  }
};

}  // namespace Kelvo::EngagementTests
