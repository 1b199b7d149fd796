// The promotion strip's apps and their order: its life as a view (PromoUI), the queue of apps
// waiting for a new order, and the order itself.
#include "engagement/promo/promo_ui.h"

#include <algorithm>
#include <cmath>

#include "engagement/promo/promo_module.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/platform.h"
#include "framework/services/utils.h"

namespace PromoPlugin {
namespace {

bool SameApp(const PackageData& a, const PackageData& b) {
  return a.app_bundle == b.app_bundle;
}

}  // namespace

bool PromoUI::Runs() {
  return engine::Application::isEditor() || engine::Application::isMobilePlatform();
}

void PromoUI::Awake() {
  if (!Runs()) {
    gameObject().SetActive(false);
    return;
  }
  Show(false);
}

void PromoUI::OnEnable() {
  if (!Runs())
    return;
  Init();
  Subscribe();
}

void PromoUI::OnDisable() {
  if (!Runs())
    return;
  Unsubscribe();
  // A reorder stopped with the strip would leave its flag set, and every later app would only
  // queue: the strip starts from the module's apps when it is enabled again.
  reorder_busy = false;
  items_queue.clear();
  if (is_active)
    DestroyLink();
}

void PromoUI::Show(bool visible) {
  for (engine::Transform* child : transform().children())
    child->gameObject().SetActive(visible);
}

void PromoUI::Subscribe() {
  PromoModule::OnPackageReceived +=
      engine::Callback<void(const PackageData&)>(this, &PromoUI::OnPackageReceived);
}

void PromoUI::Unsubscribe() {
  PromoModule::OnPackageReceived -=
      engine::Callback<void(const PackageData&)>(this, &PromoUI::OnPackageReceived);
}

void PromoUI::Init() {
  items.clear();
  items_order.clear();
  TryReorderItems(PromoModule::GetPromoItems(max_buttons_to_show));
}

void PromoUI::OnPackageReceived(const PackageData& data) {
  if (!PackageExists(data))
    TryReorderItems(data);
}

bool PromoUI::PackageExists(const PackageData& data) const {
  return std::any_of(items.begin(), items.end(),
                     [&data](const PackageData& item) { return SameApp(item, data); });
}

void PromoUI::RefreshUI() {
  CreateLink();
}

void PromoUI::CreateLink() {
  if (is_active)
    return;
  is_active = true;
  Show(true);
  Kelvo::ExternalLinksManager::AddLink(this);
}

void PromoUI::DestroyLink() {
  Kelvo::ExternalLinksManager::DeleteLink(this);
  is_active = false;
}

void PromoUI::TryReorderItems(const PackageData& data) {
  TryReorderItems(std::vector<PackageData>{data});
}

void PromoUI::TryReorderItems(const std::vector<PackageData>& batch) {
  if (!reorder_busy && !items_queue.empty()) {
    engine::Log::Error("TryReorderItems: reorder_busy = False, but items_queue still has " +
                       std::to_string(items_queue.size()) + " items - clearing queue");
    items_queue.clear();
  }
  items_queue.insert(items_queue.end(), batch.begin(), batch.end());
  ProcessItemsQueue();
}

void PromoUI::ProcessItemsQueue() {
  if (reorder_busy || items_queue.empty())
    return;
  std::vector<PackageData> batch = std::move(items_queue);
  items_queue.clear();
  StartCoroutine(
      ReorderItems(std::move(batch), engine::Callback<void()>(this, &PromoUI::ProcessItemsQueue)));
}

engine::Routine PromoUI::ReorderItems(std::vector<PackageData> batch,
                                      engine::Callback<void()> on_complete) {
  reorder_busy = true;
  // A later batch joins the apps shown (a batch is one app the module announced, which would
  // otherwise replace the whole strip), up to the strip's number of apps.
  std::vector<PackageData> all = items;
  for (PackageData& app : batch) {
    const bool known = std::any_of(all.begin(), all.end(),
                                   [&app](const PackageData& item) { return SameApp(item, app); });
    if (!known && static_cast<int>(all.size()) < max_buttons_to_show)
      all.push_back(std::move(app));
  }
  float w_max = 0;
  for (const PackageData& app : all)
    w_max = std::max(w_max, app.app_weight);
  const int n = static_cast<int>(all.size());
  const int b = static_cast<int>(std::ceil(duplicates_portion * static_cast<float>(n)));
  std::vector<int> order;
  for (int j = 0; j < n; ++j)
    order.push_back(j);
  for (int j = 0; j < n; ++j) {
    // Without a positive weight to compare with, every app gets one copy.
    const float share = w_max > 0 ? static_cast<float>(b) * all[j].app_weight / w_max : 1;
    const int copies = static_cast<int>(std::ceil(std::clamp(share, 1.0f, static_cast<float>(b))));
    order.insert(order.end(), copies, j);
  }
  StoreItems(std::move(all), Kelvo::Utils::Shuffle(order));
  co_yield nullptr;
  reorder_busy = false;
  if (on_complete)
    on_complete();
}

void PromoUI::StoreItems(std::vector<PackageData> new_items, std::vector<int> new_order) {
  if (new_items.empty() || new_order.empty())
    return;
  items = std::move(new_items);
  items_order = std::move(new_order);
  PrintItemsOrder();
  RefreshUI();
}

const PackageData& PromoUI::GetItem(int position) const {
  return items[static_cast<size_t>(items_order[static_cast<size_t>(position)])];
}

void PromoUI::PrintItemsOrder() const {
  if (!PromoModule::debug)
    return;
  std::string text = "PromoUI: items_order =";
  for (int index : items_order) {
    text += ' ';
    text += std::to_string(index);
  }
  engine::Log::Info(text);
}

void PromoUI::PrintPromoSet(const std::vector<PackageData>& set) const {
  std::string text = "PromoUI: promo set =";
  for (const PackageData& app : set) {
    text += ' ';
    text += app.app_bundle;
  }
  engine::Log::Info(text);
}

}  // namespace PromoPlugin
