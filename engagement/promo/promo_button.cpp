/*
 * Fills a strip cell with one app's texts and icon, and turns taps into store links and analytics
 * events. A cell has to be given its app through Init before a tap does anything, because the tap
 * works from the texts stored there. The cell and the publisher button share the same click
 * binding and the same way of opening a link, and both report "Promo" after the link was handed
 * over.
 */
#include "engagement/promo/promo_button.h"

#include "engagement/promo/promo_module.h"
#include "engine/callback.h"
#include "engine/log.h"
#include "engine/net/url_escape.h"
#include "engine/objects/game_object.h"
#include "engine/platform.h"
#include "engine/ui/selectable.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/game/open_url.h"
#include "framework/services/const_settings.h"

namespace PromoPlugin {
namespace {

// A store identifier: dot-separated names of letters, digits and "_", each starting with a
// letter. Anything else from the server opens no store page.
bool IsPackageIdentifier(std::string_view alias) {
  // True at the start and after each dot, when a letter has to follow. "com.game_2" passes,
  // "com.2048" fails at the digit and "com..x" at the second dot.
  bool at_start = true;
  for (char c : alias) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    if (c == '.') {
      if (at_start)
        return false;
      at_start = true;
    } else if (at_start ? letter : (letter || digit || c == '_')) {
      at_start = false;
    } else {
      return false;
    }
  }
  // A flag still set here means the text ended in a dot, as in "com.game.".
  return !alias.empty() && !at_start;
}

void OpenLink(const std::string& link) {
  if (PromoModule::debug)
    engine::Log::Info("PromoModule: " + link);
  Kelvo::OpenURL::Open(link);
}

// Binds the click of the button on `component`'s object to `action`.
template <class T>
void BindClick(T* component, void (T::*action)()) {
  // An object without a button gets no binding, and its action can then be reached only by a
  // direct call.
  if (auto* button = component->gameObject().template GetComponent<engine::Button>())
    button->onClick.AddListener(engine::Callback<void()>(component, action));
}

}  // namespace

std::string PlatformName() {
  switch (engine::Application::platform()) {
    case engine::Platform::Android:
      return "Android";
    case engine::Platform::Editor:
      return "Editor";
    case engine::Platform::Desktop:
      return "Desktop";
  }
  // Reached only for a platform value the switch does not name.
  return "";
}

std::shared_ptr<const engine::Picture> TextureToSprite(const Icon& texture) {
  if (!texture)
    return nullptr;
  return std::make_shared<const engine::Picture>(
      engine::Picture{texture->width(), texture->height(), texture->pixels()});
}

void PromoButton::Awake() {
  BindClick(this, &PromoButton::Action);
}

// Init looks the handles up only while they are unset, so a copy still holding its source's
// handles would draw into the source cell. A new handle to a part of the cell belongs here too.
void PromoButton::RemapReferences(const engine::CloneMap& map) {
  map.Remap(label);
  map.Remap(img);
}

// Runs again each time the cell wraps to another app, so it overwrites the index and all three
// texts. An empty handle is looked up on first use and kept.
void PromoButton::Init(const PackageData& data, int index) {
  if (!img)
    img = gameObject().GetComponent<engine::Image>();
  if (!label)
    label = gameObject().GetComponentInChildren<engine::Text>(true);
  item_index = index;
  app_bundle = data.app_bundle;
  app_alias = data.app_alias;
  app_name = data.app_name;
  if (!img) {
    engine::Log::Info("PromoModule: " + gameObject().name() + " image is null");
  } else if (data.app_icon) {
    // The picture and the sprite name change together; an app without an icon changes neither, so
    // the cell keeps what it drew before.
    img->picture = TextureToSprite(data.app_icon);
    img->sprite = data.app_bundle;
  } else {
    engine::Log::Info("PromoModule: " + data.app_bundle + " has null icon");
  }
  if (label)
    label->text = app_name;
}

void PromoButton::Action() {
  // Also the case of a cell that was tapped before Init gave it an app.
  if (app_alias.empty()) {
    if (PromoModule::debug)
      engine::Log::Error("PromoModule: Action error: package_name is empty");
    return;
  }
  // The alias comes from the server's list and goes into a link, so its form is checked before the
  // link is built.
  if (!IsPackageIdentifier(app_alias)) {
    engine::Log::Warning("PromoModule: \"" + app_alias +
                         "\" is not a store identifier; no store page is opened");
    return;
  }
  const std::string link = Kelvo::ConstSettings::GetUTMLink(app_alias, "PromoBox", "kelvo_referral",
                                                            Kelvo::ADS::AdType::None, {}, false);
  // Returning here also skips the report, so no event is logged for a tap that opened nothing.
  if (link.empty())
    return;
  OpenLink(link);
  Kelvo::AnalyticsManager::Log(
      "Promo", Kelvo::AnalyticsFields{{"MainMenu", app_bundle}, {"Platform", PlatformName()}});
}

void OpenPublishserAccount::Awake() {
  BindClick(this, &OpenPublishserAccount::Action);
}

// Escaping keeps characters such as "&" or a space in the account from ending or splitting the
// query: "A & B" becomes "A%20%26%20B".
std::string OpenPublishserAccount::GetURL(const std::string& account) {
  return std::string(android_market_url) + engine::net::PercentEncode(account);
}

void OpenPublishserAccount::Action() {
  const std::string& account = PromoModule::GetPublisher();
  OpenLink(GetURL(account));
  Kelvo::AnalyticsManager::Log(
      "Promo", Kelvo::AnalyticsFields{{"MoreGames", account}, {"Platform", PlatformName()}});
}

}  // namespace PromoPlugin
