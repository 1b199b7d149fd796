#include "app/game.h"

#include "ads/ads_startup.h"
#include "app/simulated_phone.h"
#include "content/rate_me_templates.h"
#include "content/scene2_layout.h"
#include "content/scene_layouts.h"
#include "content/service_templates.h"
#include "content/story_templates.h"
#include "engagement/engagement_hooks.h"
#include "engagement/rateme/rate_me_offer.h"
#include "engine/log.h"
#include "engine/objects/game_static.h"
#include "framework/game/sleepless_scene_offer.h"
#include "framework/startup/framework_hooks.h"
#include "story/story_hooks.h"

namespace app {

Game::Game(engine::EngineOptions options)
    : engine_(std::make_unique<engine::Engine>(std::move(options))) {
  // A game made after another in the same process starts as a fresh run: nothing of the last
  // one's static state (a switch under way, muted groups, instances, subscribers) is left.
  engine::ResetGameStatics();
  InstallSimulatedPhone(*engine_);
  content::RegisterSceneLayouts(engine_->scenes());
  content::RegisterServiceTemplates(engine_->resources());
  content::RegisterStoryTemplates(engine_->resources());
  content::RegisterShopTemplates(engine_->resources());
  content::RegisterRateMeTemplates(engine_->resources());
  Kelvo::RegisterGameSceneOffers();
  Kelvo::RegisterEngagementSceneOffers();
  Kelvo::RegisterFrameworkHooks(hooks_);
  Bomsel::RegisterStoryHooks(hooks_);
  Kelvo::ADS::RegisterAdsHooks(hooks_);
  Kelvo::RegisterEngagementHooks(hooks_);
}

Game::~Game() = default;

void Game::Boot(std::string_view start_scene) {
  engine::Log::Info("Bomsel " + engine_->options().version + " starting on " +
                    std::string(engine::ToString(engine_->options().platform)));
  const bool editor = engine_->options().platform == engine::Platform::Editor;
  const std::string_view first = editor ? start_scene : std::string_view(content::kBootScene);
  if (editor)
    engine_->scenes().Open(first);
  const int before = hooks_.Run(Kelvo::StartupStage::BeforeFirstScene);
  engine_->Boot(first);
  // Another start scene is the active one while the hooks after the first scene run, so the
  // scene loader sees the game started there; its objects are made once the services stand.
  const bool elsewhere = start_scene != first;
  if (elsewhere)
    engine_->scenes().Open(start_scene);
  const int after = hooks_.Run(Kelvo::StartupStage::AfterFirstScene);
  if (elsewhere)
    engine_->scenes().LoadNow(start_scene);
  engine::Log::Info("Bomsel: start-up hooks run: " + std::to_string(before) +
                    " before the first scene, " + std::to_string(after) + " after it");
}

void Game::Quit() {
  engine_->Quit();
  engine::Log::Info("Bomsel: quit after " + std::to_string(engine_->clock().frame_count()) +
                    " frames; preferences saved " +
                    std::to_string(engine_->preferences().save_count()) + " time(s)");
}

}  // namespace app
