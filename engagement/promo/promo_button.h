// One icon cell of the promotion strip: shows one app's icon and name, and opens the app's store
// page (with the strip's referral tags) when tapped.
//
// The cell binds its own button's click when it wakes, so each copy of a cell that the strip's
// movers make answers its own taps.
//
//   cell->Init(app, position);   // shows app.app_icon and app.app_name
//   cell->Action();              // "market://details?id=<alias>&referrer=utm_source%3DPromoBox..."
#pragma once

#include <string>

#include "engagement/promo/promo_data.h"
#include "engine/objects/cloneable.h"
#include "engine/picture.h"
#include "engine/ui/graphic.h"

namespace PromoPlugin {

class PromoButton : public engine::Cloneable<PromoButton> {
 public:
  // Binds the cell to `data`, shown as the app at `item_index` of the strip's order.
  void Init(const PackageData& data, int item_index);
  // The cell's tap: opens the app's store page and reports "Promo".
  void Action();
  const std::string& GetAppBundle() const { return app_bundle; }
  int GetIndex() const { return item_index; }

  void RemapReferences(const engine::CloneMap& map) override;

  int item_index = -1;
  std::string app_bundle;
  std::string app_alias;
  std::string app_name;
  engine::Handle<engine::Text> label;
  engine::Handle<engine::Image> img;

 protected:
  void Awake() override;
};

// The button that opens the publisher's page in the store.
class OpenPublishserAccount : public engine::Cloneable<OpenPublishserAccount> {
 public:
  static constexpr const char* android_market_url = "market://search?q=pub:";
  static constexpr const char* ios_market_url = "itms-apps://apps.store.example/developer/";

  // Opens the publisher's page and reports "Promo".
  void Action();
  // The store search for `account` (escaped, as it comes from the server).
  static std::string GetURL(const std::string& account);

 protected:
  void Awake() override;
};

// The name analytics give the running platform ("Android", "Editor", "Desktop").
std::string PlatformName();

// An icon as a picture the user interface draws; none for no icon.
std::shared_ptr<const engine::Picture> TextureToSprite(const Icon& texture);

}  // namespace PromoPlugin
