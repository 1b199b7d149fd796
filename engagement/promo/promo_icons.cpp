// The promotion module's icons: reading them from the cache folder, downloading them one after
// another, keeping them for the run, and announcing every app whose icon is at hand.
#include <filesystem>
#include <string>
#include <system_error>

#include "engagement/promo/promo_module.h"
#include "engine/log.h"
#include "engine/net/web_request.h"
#include "framework/services/const_settings.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/texture2d_utils.h"

namespace PromoPlugin {
namespace {

using Kelvo::Texture2DUtils;

// Sets the module's access flag for as long as the object lives.
class BlockedAccess {
 public:
  // The flag does not count its holders: an inner object's end would lower it while an outer one
  // still lives. Functions here therefore return when blocking_access is set before they create
  // one.
  BlockedAccess() { PromoModule::BlockAccess(true); }
  ~BlockedAccess() { PromoModule::BlockAccess(false); }
  // A copy would lower the flag at its own end, while the first object still needs it.
  BlockedAccess(const BlockedAccess&) = delete;
  BlockedAccess& operator=(const BlockedAccess&) = delete;
};

}  // namespace

// Takes the list by value because the routine is suspended between frames, and the loop's
// references must outlive the caller's list.
engine::Routine PromoModule::LoadCachedIcons(PromoData data) {
  for (const PromoItem& item : data.promo_set) {
    const std::string path = Kelvo::ConstSettings::GetStorageIconPath(item.app_bundle);
    std::error_code error;
    // The error_code form does not throw; a path that cannot be examined counts as having no icon.
    if (path.empty() || !std::filesystem::exists(path, error))
      continue;
    // One icon file a frame.
    co_yield nullptr;
    std::optional<engine::Texture2D> icon;
    if (Texture2DUtils::TryLoad(path, icon))
      CacheIcon(item.app_bundle, std::make_shared<const engine::Texture2D>(std::move(*icon)));
  }
}

// Marks each app as waiting in enqueued_budnles, which keeps it from being queued twice and lets
// CacheIcon announce it later. Apps without an address are marked too, since their icon may still
// come from the cache folder.
void PromoModule::EnqueDownloads() {
  if (blocking_access)
    return;
  std::vector<PackageInfo> queue;
  size_t over_budget = 0;
  {
    const BlockedAccess blocked;
    for (const PromoItem& item : promo_set) {
      if (enqueued_budnles.contains(item.app_bundle))
        continue;
      // An app's icon counts once a run, however often a new order fetches it again; an app
      // without an address fetches nothing.
      const bool counted = item.icon_url.empty() || icons_fetched.contains(item.app_bundle);
      // With no icon fetched yet and 25 new apps with addresses, 20 are queued and 5 counted as
      // over budget. Those 5 are not marked as waiting.
      if (!counted && icons_fetched.size() >= PromoBounds::max_icons_per_run) {
        ++over_budget;
        continue;
      }
      if (!item.icon_url.empty())
        icons_fetched.insert(item.app_bundle);
      enqueued_budnles.insert(item.app_bundle);
      queue.push_back({item.app_bundle, item.icon_url});
    }
  }
  if (over_budget > 0) {
    engine::Log::Warning("PromoModule: " + std::to_string(over_budget) +
                         " icons are not fetched: " +
                         std::to_string(PromoBounds::max_icons_per_run) + " a run at most");
  }
  // The flag is down again by now: a listener that calls GetPromoItems while it is up gets an
  // empty list.
  if (!queue.empty())
    Kelvo::CoroutineHandler::Start(GetIcons(std::move(queue)));
}

// Queues started while another is running wait here frame by frame. Nothing suspends between the
// test and setting the flag, so two waiting routines cannot both go ahead.
engine::Routine PromoModule::GetIcons(std::vector<PackageInfo> queue) {
  while (downloads_in_progress)
    co_yield nullptr;
  downloads_in_progress = true;
  for (const PackageInfo& info : queue)
    co_yield LoadAppIcon(info, &PromoModule::CacheAndSaveIcon);
  downloads_in_progress = false;
}

// When it ends early, on_complete is not called and the app stays in enqueued_budnles;
// EnqueDownloads passes it over as long as it is there.
engine::Routine PromoModule::LoadAppIcon(PackageInfo info, IconLoaded on_complete) {
  if (info.icon_url.empty())
    co_return;
  engine::net::HttpRequest download;
  download.url = info.icon_url;
  download.timeout = request_timeout;
  download.max_response_bytes = PromoBounds::max_icon_bytes;
  const engine::net::WebRequest request(std::move(download));
  while (!request.done())
    co_yield nullptr;
  if (!request.response().ok())
    co_return;
  // Not a picture, or one too small to show: dropped without a message.
  auto icon = std::make_shared<engine::Texture2D>(Texture2DUtils::Create(request.response().body));
  if (icon->width() < min_icon_width)
    co_return;
  if (on_complete)
    on_complete(info.app_bundle, std::move(icon));
}

// Saves the icon before handing it on, because the move leaves nothing here to write. The cache
// test comes first so that an icon already held is not written again.
void PromoModule::CacheAndSaveIcon(const std::string& bundle, Icon icon) {
  if (icons_cache.contains(bundle) || !icon)
    return;
  Texture2DUtils::CacheLikeIconFor(bundle, *icon);
  CacheIcon(bundle, std::move(icon));
}

// The first icon for a bundle wins. It is stored before the announcement, which looks it up in
// icons_cache. Erasing the waiting mark makes the announcement happen once, and an icon that
// nobody waits for is kept silently.
void PromoModule::CacheIcon(const std::string& bundle, Icon icon) {
  if (icons_cache.contains(bundle) || !icon)
    return;
  icons_cache[bundle] = std::move(icon);
  if (enqueued_budnles.erase(bundle) > 0)
    AnnounceAvailableItem(bundle);
}

// The list may have changed since the download began; a bundle no longer in it is not announced.
void PromoModule::AnnounceAvailableItem(const std::string& bundle) {
  for (const PromoItem& item : promo_set) {
    if (item.app_bundle == bundle) {
      AnnounceAvailablePackage(item);
      // Leaves the loop at once, so a listener that changed promo_set cannot upset the iteration.
      return;
    }
  }
}

void PromoModule::AnnounceAvailablePackage(const PromoItem& item) {
  // The package holds its own copy of the texts and shares the icon, so it stays valid whatever
  // listeners do to the list.
  const std::optional<PackageData> package = GetPackageData(item);
  if (package && OnPackageReceived.count() > 0)
    OnPackageReceived.Invoke(*package);
}

std::optional<PackageData> PromoModule::GetPackageData(const PromoItem& item) {
  const auto found = icons_cache.find(item.app_bundle);
  if (found == icons_cache.end())
    return std::nullopt;
  return PackageData(item, found->second);
}

void PromoModule::AnnounceAvailableItems() {
  if (blocking_access)
    return;
  // While this lives, a listener's call to GetPromoItems returns nothing and a nested announcement
  // ends at once.
  const BlockedAccess blocked;
  // A copy: a listener may ask for the apps again while they are announced.
  const std::vector<PromoItem> items = promo_set;
  for (const PromoItem& item : items)
    AnnounceAvailablePackage(item);
}

// Takes apps in list order and skips those without an icon, which do not use up a place: asked for
// 3 when the second has none, it returns the first, third and fourth. Fewer come back when icons
// are short, and none for a count of 0 or less.
std::vector<PackageData> PromoModule::GetPromoItems(int required_items) {
  std::vector<PackageData> found;
  if (blocking_access)
    return found;
  const BlockedAccess blocked;
  for (const PromoItem& item : promo_set) {
    if (static_cast<int>(found.size()) >= required_items)
      break;
    if (std::optional<PackageData> package = GetPackageData(item))
      found.push_back(std::move(*package));
  }
  return found;
}

}  // namespace PromoPlugin
