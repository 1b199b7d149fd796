// The promotion list: a server's answer (or the cache file) read as the module reads it, held to
// the bounds of what the strip can use.
#include <string>

#include "engagement/promo/promo_bounds.h"
#include "engagement/promo/promo_data.h"
#include "engine/math/utf8.h"
#include "engine/net/https_address.h"
#include "fuzz/fuzz_target.h"

namespace {

using PromoPlugin::PromoBounds;
using PromoPlugin::PromoCuts;
using PromoPlugin::PromoData;
using PromoPlugin::PromoItem;

bool WithinBounds(const PromoItem& item) {
  return item.app_bundle.size() <= PromoBounds::max_identifier_bytes &&
         item.app_alias.size() <= PromoBounds::max_identifier_bytes &&
         engine::Utf8Prefix(item.app_name, PromoBounds::max_name_characters).size() ==
             item.app_name.size() &&
         (item.icon_url.empty() || (item.icon_url.size() <= PromoBounds::max_address_bytes &&
                                    engine::net::IsHttpsAddress(item.icon_url)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PromoCuts cuts;
  const engine::Result<PromoData> list = PromoPlugin::ReadPromoData(fuzz::Text(data, size), &cuts);
  if (!list)
    return 0;
  FUZZ_CHECK(list->promo_set.size() <= PromoBounds::max_apps);
  FUZZ_CHECK(cuts.apps_past_bound == 0 || list->promo_set.size() == PromoBounds::max_apps);
  FUZZ_CHECK(list->pub.size() <= PromoBounds::max_publisher_bytes);
  for (const PromoItem& item : list->promo_set)
    FUZZ_CHECK(WithinBounds(item));
  // What was kept is a list of its own that reads back the same, with nothing left to cut; the
  // cut names are still text the JSON writer takes.
  const std::string kept = list->ToJson();
  PromoCuts again;
  const engine::Result<PromoData> reread = PromoPlugin::ReadPromoData(kept, &again);
  FUZZ_CHECK(reread && reread->ToJson() == kept);
  FUZZ_CHECK(again.Lines().empty());
  return 0;
}
