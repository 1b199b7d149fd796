// A promotion strip test: the main menu's strip built in a box of a canvas, on a phone, with the
// promotion module's apps set by hand (PromoModule's order and icons, no server).
//
//   Build();
//   Announce(App("com.kelvo.cars", 2));   // the module has its icon and tells the strip
//   EXPECT_TRUE(strip()->is_active);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/promo_strip.h"
#include "engagement/promo/promo_module.h"
#include "engagement/promo/promo_ui.h"
#include "engine/objects/game_object.h"
#include "engine/objects/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "tests/engagement/engagement_fixture.h"

namespace Kelvo::EngagementTests {

inline PromoPlugin::PromoItem StripApp(const std::string& bundle, double weight = 1) {
  return PromoPlugin::PromoItem(bundle, bundle, "Name of " + bundle, weight, "");
}

class StripTest : public EngagementTest {
 protected:
  // Builds the strip as a scene's layout does (its creation hooks at the end of the build).
  void Build() {
    Start();
    engine::GameObject* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::StandaloneInputModule>();
    engine::World::Current().BeginConstruction();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas", engine::TransformKind::Rect);
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    box_ = engine::GameObject::Create("PromoUIBoxAnimated_Right", engine::TransformKind::Rect);
    box_->transform().SetParent(&canvas->transform(), false);
    box_->rectTransform()->anchorMin = {0, 0};
    box_->rectTransform()->anchorMax = {1, 1};
    box_->rectTransform()->sizeDelta = {0, 0};
    strip_object_ = content::MakePromoStrip(*box_);
    engine::World::Current().EndConstruction();
  }
  PromoPlugin::PromoAnimatedUI* strip() {
    return strip_object_ ? strip_object_->GetComponent<PromoPlugin::PromoAnimatedUI>() : nullptr;
  }
  // Puts `app` in the module's order with an icon, and announces it as the module does.
  void Announce(const PromoPlugin::PromoItem& app) {
    PromoPlugin::PromoModule::promo_set.push_back(app);
    Icon(app.app_bundle);
    PromoPlugin::PromoModule::AnnounceAvailablePackage(app);
  }
  void Icon(const std::string& bundle) {
    PromoPlugin::PromoModule::icons_cache[bundle] =
        std::make_shared<const engine::Texture2D>(128, 128);
  }
  // How often each app stands in the strip's order, by bundle.
  std::map<std::string, int> Entries() {
    std::map<std::string, int> count;
    for (int index : strip()->items_order)
      ++count[strip()->items[static_cast<size_t>(index)].app_bundle];
    return count;
  }

  engine::GameObject* box_ = nullptr;
  engine::GameObject* strip_object_ = nullptr;
};

}  // namespace Kelvo::EngagementTests
