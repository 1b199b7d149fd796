// The promotion list as the maker's server sends it and the cache keeps it, and the apps as the
// promotion views get them.
//
// The answer is JSON: {"promo_set": [{"app_bundle", "app_alias", "app_name", "app_weight",
// "icon_url"}, ...], "pub": "<publisher account>"}. Names match exactly, a missing or mistyped
// field keeps its empty value, other fields are ignored; text that is not a JSON object is no
// list at all. What is read is held to the bounds of promo_bounds.h: at most 50 apps, texts of
// bounded length, icon addresses that are https.
//
//   std::optional<PromoData> data = ReadPromoData(answer.body);   // nullopt: not a list
//   PackageData app(item, icon);                                  // what the strip shows
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engagement/promo/promo_bounds.h"
#include "engine/io/texture.h"
#include "engine/result.h"

namespace PromoPlugin {

using Icon = std::shared_ptr<const engine::Texture2D>;

// One app of the server's list.
struct PromoItem {
  PromoItem() = default;
  PromoItem(std::string bundle, std::string alias, std::string name, double weight,
            std::string icon)
      : app_bundle(std::move(bundle)),
        app_alias(std::move(alias)),
        app_name(std::move(name)),
        app_weight(weight),
        icon_url(std::move(icon)) {}

  float GetPromoWeight() const { return static_cast<float>(app_weight); }
  // "PromoItem ['bundle', 'alias', 'name', 'weight', 'icon_url']".
  std::string ToString() const;

  // The app's package identifier: the key of everything the module keeps of it.
  std::string app_bundle;
  // The identifier its store link names.
  std::string app_alias;
  std::string app_name;
  // The relative chance of a front place.
  double app_weight = 0;
  std::string icon_url;
};

// The root of the server's answer and of the cache file.
struct PromoData {
  std::vector<PromoItem> promo_set;
  std::string pub;

  // "PromoData: [" and the items, " \npub=", the publisher and "]".
  std::string ToString() const;
  // The JSON text of the record.
  std::string ToJson() const;
};

// An app as the promotion views get it: its texts and its icon.
struct PackageData {
  PackageData(std::string bundle, std::string alias, float weight, std::string name, Icon icon)
      : app_bundle(std::move(bundle)),
        app_alias(std::move(alias)),
        app_weight(weight),
        app_name(std::move(name)),
        app_icon(std::move(icon)) {}
  PackageData(const PromoItem& item, Icon icon)
      : PackageData(item.app_bundle, item.app_alias, item.GetPromoWeight(), item.app_name,
                    std::move(icon)) {}

  std::string app_bundle;
  std::string app_alias;
  float app_weight = 0;
  std::string app_name;
  Icon app_icon;
};

// One icon download.
struct PackageInfo {
  std::string app_bundle;
  std::string icon_url;
};

// Reads the answer or cache text, held to PromoBounds (what it cut goes to `cuts` when given);
// an error naming what is wrong for text that is not a JSON object.
engine::Result<PromoData> ReadPromoData(std::string_view text, PromoCuts* cuts = nullptr);

}  // namespace PromoPlugin
