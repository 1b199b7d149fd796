#include "content/edition_ads_layout.h"

#include "ads/edition/darvo_sdk.h"
#include "ads/edition/edition_ad_components.h"
#include "content/kit/ui.h"
#include "engine/callback.h"
#include "engine/objects/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "framework/settings/kelvo_settings.h"

namespace content {

void MakeEditionAdLayer() {
  auto* layer = engine::GameObject::Create("DarvoSdk")->AddComponent<Kelvo::ADS::DarvoSdk>();
  layer->AppID = "5104417";
  layer->SplashID = "887310533";
  layer->InterstitialID = "945420981";
  layer->RewardVideoID = "945420983";
  layer->FullScreenVideoID = "945420985";
  layer->BannerID = "945420987";
  layer->FeedID = "945420989";
  layer->NewInterstitialID = "945420991";
  layer->PackageName = "com.kelvo.bomsel";
  layer->AnalysisID = Kelvo::KelvoSettings::settings().edition_analytics_key;
  engine::GameObject::Create("MyAds")->AddComponent<Kelvo::ADS::MyAds>();
}

void MakeEditionBanner(const EditionBannerDef& def) {
  engine::GameObject* canvas = kit::MakeCanvas("EditionBanner");
  // Beneath the level's own canvases: a dialog's cover, which holds back everything under it
  // while the child chooses, holds back this button too.
  canvas->GetComponent<engine::Canvas>()->sortingOrder = kEditionBannerOrder;
  engine::GameObject* holder = kit::Rect("MyBannerControl", *canvas, {.stretch = true});
  auto* control = holder->AddComponent<Kelvo::ADS::MyBannerControl>();
  control->isFirstScene = def.first_scene;
  control->isBigBanner = def.big_banner;
  // Left of the feed ad, which the phone shows at the top middle (700 pixels wide), with room
  // between the two; `def.button_at` keeps it clear of what the level shows there.
  engine::Button* button = kit::MakeButton(*holder, "ContinueButton",
                                           {.anchor = {0.5f, 1},
                                            .position = def.button_at,
                                            .size = kContinueSize,
                                            .color = {0.35f, 0.6f, 0.95f, 1},
                                            .label = "Continue"});
  button->onClick.AddListener(
      engine::Callback<void()>(control, &Kelvo::ADS::MyBannerControl::OnContinueBtnClick));
  control->continueBtn = button;
  control->continueText = &button->transform().GetChild(0)->gameObject();
}

}  // namespace content
