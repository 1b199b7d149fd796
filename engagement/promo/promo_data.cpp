/*
 * Converts the promotion list between JSON text and records, applying the size limits on the way
 * in. Reading first rejects text that is not a JSON object, then fills each app field by field and
 * passes it through the bounds, which may shorten it, empty its address or drop it. What was cut
 * is counted alongside and handed to the caller only when the read succeeds. Writing uses the same
 * keys as reading, so the two must change together.
 */
#include "engagement/promo/promo_data.h"

#include <array>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/math/utf8.h"
#include "engine/net/https_address.h"

namespace PromoPlugin {
namespace {

using nlohmann::json;

// std::to_chars writes the shortest text that reads back as the same number, whatever the locale:
// 0.5 gives "0.5" and 3.0 gives "3". The longest such text of a double is 24 characters, so the
// buffer cannot run out.
std::string NumberText(double number) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
  return std::string(buffer.data(), result.ptr);
}

// A field of the right type, or the empty value.
void Read(const json& object, const char* key, std::string& field) {
  // The type test comes before get, which would throw on a value of another type.
  const auto found = object.find(key);
  if (found != object.end() && found->is_string())
    field = found->get<std::string>();
}
void Read(const json& object, const char* key, double& field) {
  const auto found = object.find(key);
  if (found != object.end() && found->is_number())
    field = found->get<double>();
}

// Holds `item` to the bounds, counting what it cut; false when the app is left out.
bool Bound(PromoItem& item, PromoCuts& cuts) {
  // Comes first, so an app that is left out adds to this count alone and not to those for names or
  // addresses.
  if (item.app_bundle.size() > PromoBounds::max_identifier_bytes ||
      item.app_alias.size() > PromoBounds::max_identifier_bytes) {
    ++cuts.apps_with_long_identifier;
    return false;
  }
  // The name is bounded in characters, the other texts in bytes. The cut must fall between
  // characters, since ToJson's dump throws on broken UTF-8.
  const std::string_view name = engine::Utf8Prefix(item.app_name, PromoBounds::max_name_characters);
  if (name.size() < item.app_name.size()) {
    item.app_name.resize(name.size());
    ++cuts.names_cut;
  }
  // An address the answer hands over is used only when it is https.
  if (item.icon_url.size() > PromoBounds::max_address_bytes) {
    item.icon_url.clear();
    ++cuts.long_icon_addresses;
  } else if (!item.icon_url.empty() && !engine::net::IsHttpsAddress(item.icon_url)) {
    item.icon_url.clear();
    ++cuts.icon_addresses_not_https;
  }
  return true;
}

}  // namespace

std::string PromoItem::ToString() const {
  return "PromoItem ['" + app_bundle + "', '" + app_alias + "', '" + app_name + "', '" +
         NumberText(app_weight) + "', '" + icon_url + "']";
}

std::string PromoData::ToString() const {
  std::string text = "PromoData: [";
  for (const PromoItem& item : promo_set)
    text += item.ToString();
  return text + " \npub=" + pub + "]";
}

std::string PromoData::ToJson() const {
  // Starts as an array so that an empty list is written as [] and not as null.
  json set = json::array();
  for (const PromoItem& item : promo_set) {
    set.push_back({{"app_bundle", item.app_bundle},
                   {"app_alias", item.app_alias},
                   {"app_name", item.app_name},
                   {"app_weight", item.app_weight},
                   {"icon_url", item.icon_url}});
  }
  return json{{"promo_set", set}, {"pub", pub}}.dump();
}

engine::Result<PromoData> ReadPromoData(std::string_view text, PromoCuts* cuts) {
  // With exceptions off, a syntax error yields a discarded value, which is tested next.
  const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded())
    return engine::Error{engine::ErrorCode::Corrupt, "the text is not JSON"};
  if (!root.is_object())
    return engine::Error{engine::ErrorCode::Corrupt, "the JSON text is not an object"};
  // Collected locally, so the caller's `cuts` stays untouched when an error is returned above.
  PromoCuts found;
  PromoData data;
  Read(root, "pub", data.pub);
  if (data.pub.size() > PromoBounds::max_publisher_bytes) {
    data.pub.clear();
    found.publisher_dropped = true;
  }
  const auto set = root.find("promo_set");
  if (set != root.end() && set->is_array()) {
    for (const json& entry : *set) {
      // Compares the apps kept, not the entries seen, so an app that is left out frees its place.
      // Of 60 entries whose first two have overlong identifiers, 50 are kept and 8 counted here.
      // The loop goes on after the limit to get that count.
      if (data.promo_set.size() == PromoBounds::max_apps) {
        ++found.apps_past_bound;
        continue;
      }
      PromoItem item;
      if (entry.is_object()) {
        Read(entry, "app_bundle", item.app_bundle);
        Read(entry, "app_alias", item.app_alias);
        Read(entry, "app_name", item.app_name);
        Read(entry, "app_weight", item.app_weight);
        Read(entry, "icon_url", item.icon_url);
      }
      if (Bound(item, found))
        data.promo_set.push_back(std::move(item));
    }
  }
  if (cuts)
    *cuts = found;
  return data;
}

}  // namespace PromoPlugin
