// The list of the maker's other apps that the promotion strip advertises.
//
// Once a day at most the module asks the maker's promotion server (the settings' host
// "promotion", ending in "Scr/") for the list over HTTPS, keeps
// the answer in "<data>/KelvoPromo/promo_data.json", drops the running app and apps already
// installed, draws a weighted order (heavier apps tend to come first), downloads each app's icon
// once into the same folder and announces every app whose icon is at hand (OnPackageReceived).
// It is static and lives for the run; its step routines run on the framework's persistent
// runner. A list that does not parse, a failed download, a missing or broken cache file: a log
// line, and the module keeps what it had. What it takes of a list is bounded (promo_bounds.h):
// its size, the number of apps, every text, and the icons fetched in one run; an icon address
// that is not https is never fetched.
//
//   PromoModule::StaticAwake();   // the start-up hook, after the first scene
//   PromoModule::OnPackageReceived += engine::Callback<void(const PackageData&)>(this, &Strip::On);
//   std::vector<PackageData> apps = PromoModule::GetPromoItems(10);
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engagement/promo/promo_data.h"
#include "engine/event.h"
#include "engine/objects/game_static.h"
#include "engine/time/routine.h"

namespace PromoPlugin {

class PromoModule {
 public:
  using IconLoaded = void (*)(const std::string& bundle, Icon icon);

  static constexpr int promo_version = 16;
  static constexpr std::string_view last_promo_upd = "LastPromoUpd";
  static constexpr std::string_view promo_version_key = "PromoVersion";
  static constexpr std::string_view promo_data_file = "promo_data.json";
  static constexpr double promo_set_update_interval = 1.0;  // days
  static constexpr int max_retry_efforts = 5;
  // Game seconds between two requests of one fetch.
  static constexpr double retry_delay = 5;
  // An icon narrower than this is not shown.
  static constexpr int min_icon_width = 100;

  // The start-up hook: makes the cache folder, clears a cache of an older layout, and queues the
  // loading of the cache and the request for the next frame.
  static void StaticAwake();
  // "<persistent data>/KelvoPromo/"; empty without a data folder.
  static std::string GetExternalPath();
  static void CheckVersion();
  static void ClearLocalData();
  static void LoadAtInitialization();
  static void LoadLocalResources();
  // Asks the server when the stored next-update time has come (or always with `ignore_timer`);
  // an empty bundle and a platform below 0 stand for the running app's.
  static void LoadPromoSet(std::string bundle, int platform, bool ignore_timer);
  static std::optional<PromoData> ParsePromoData(std::string_view raw);
  static void SetPublisher(const std::string& value);
  static const std::string& GetPublisher() { return publisher; }
  static void InitPromoSet(const std::vector<PromoItem>& set);
  // The apps of the current order whose icon is at hand, at most `required_items`; none while
  // the order is being replaced.
  static std::vector<PackageData> GetPromoItems(int required_items);

  static void CacheAndSaveIcon(const std::string& bundle, Icon icon);
  static void CacheIcon(const std::string& bundle, Icon icon);
  static void AnnounceAvailableItem(const std::string& bundle);
  static void AnnounceAvailablePackage(const PromoItem& item);
  static std::optional<PackageData> GetPackageData(const PromoItem& item);
  static void AnnounceAvailableItems();
  static void EnqueDownloads();
  static void BlockAccess(bool flag) { blocking_access = flag; }
  // Writes the answer to the cache file and moves the next-update time on.
  static void SavePromoData(std::string_view text);
  static void SetNextPromoUpdate();

  static engine::Routine ReceivePromoSet(std::string bundle, int platform);
  static engine::Routine SelectPromoItems(std::vector<PromoItem> set);
  static engine::Routine GetIcons(std::vector<PackageInfo> queue);
  static engine::Routine LoadAppIcon(PackageInfo info, IconLoaded on_complete);
  static engine::Routine LoadCachedIcons(PromoData data);

  // Logs the JSON text of a list of three empty apps and the publisher "pub_acc".
  static void test();

  static inline engine::GameStatic<engine::Event<void(const PackageData&)>> OnPackageReceived{
      engine::EventOptions{.log_prefix = "PromoModule"}};
  static inline engine::GameStatic<engine::Event<void(const std::string&)>> OnAccAliasReceived{
      engine::EventOptions{.log_prefix = "PromoModule"}};
  // Gates the module's diagnostic lines; nothing in the program sets it.
  static inline engine::GameStatic<bool> debug{false};
  // How long one request may take, in real time.
  static inline engine::GameStatic<std::chrono::milliseconds> request_timeout{10'000};

  static inline engine::GameStatic<bool> downloads_in_progress{false};
  static inline engine::GameStatic<bool> blocking_access{false};
  static inline engine::GameStatic<std::string> publisher;
  static inline engine::GameStatic<std::set<std::string>> enqueued_budnles;
  // Bundles whose icon was fetched in this run (PromoBounds::max_icons_per_run at most).
  static inline engine::GameStatic<std::set<std::string>> icons_fetched;
  static inline engine::GameStatic<std::vector<PromoItem>> promo_set;
  static inline engine::GameStatic<std::map<std::string, Icon>> icons_cache;
};

}  // namespace PromoPlugin
