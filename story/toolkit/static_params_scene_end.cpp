/*
 * Coroutines and helpers for leaving one scene and entering the next. Photo shows the overlay,
 * records progress and goes to the main menu, while the AutoFade that takes a name goes to the
 * scene of that name; both end in SwitchTo. The AutoFade without arguments clears a cover image
 * after a scene has opened. Waits pass through the engine's frame loop, so objects found before a
 * wait may be gone after it.
 */
#include <cmath>
#include <string>

#include "engine/animation/animator.h"
#include "engine/log.h"
#include "engine/math/math.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "framework/ads_interop/ads_wrapper.h"
#include "framework/game/scene_loader.h"
#include "framework/game/scenes.h"
#include "story/menu/main_menu_controller.h"
#include "story/progress/level_progress.h"
#include "story/sound/sfx.h"
#include "story/toolkit/helpers.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {
namespace {

// Counted on the 0 to 255 alpha scale: a full fade takes 255 / 220, about 1.16 seconds.
constexpr float kFadeInPerSecond = 220;

// The value of exactly that name (letter case too), or none.
std::optional<Kelvo::Scenes> SceneNamed(std::string_view name) {
  for (const auto& entry : EnumNames(Kelvo::Scenes{})) {
    if (entry.name == name)
      return entry.value;
  }
  return std::nullopt;
}

void SwitchTo(Kelvo::Scenes scene) {
  Kelvo::SceneLoader::SwitchToScene(scene, Kelvo::SceneManagement::TransitionMethod::Default, -1,
                                    engine::LoadSceneMode::Single);
}

}  // namespace

engine::Routine StaticParams::Photo(std::string _currentSceneName, std::string _nextScene) {
  SFX::Play("звук фотоаппарата", 1);
  if (engine::GameObject* foto = Helpers::Find("Foto")) {
    foto->SetActive(true);
    if (auto* animator = foto->GetComponent<engine::Animator>())
      animator->Play("Foto");
  } else {
    engine::Log::Warning("StaticParams: the scene has no \"Foto\" overlay to show");
  }
  // The menu's return data and the progress are written before the wait, so they are in place when
  // the menu scene loads.
  MainMenuController::sIsReturnPhotoNeed = true;
  MainMenuController::sScenePhotoName = _currentSceneName;
  LevelProgress::Open(_nextScene);
  LevelProgress::MarkPassed(_currentSceneName);
  co_yield engine::WaitForSeconds(1);
  // Without the edition's ad layer there is no banner to close; the photo returns all the same.
  if (const auto& edition = Kelvo::ADS::AdsServices::edition)
    edition->CloseBanner();
  SwitchTo(Kelvo::Scenes::MainMenu);
}

engine::Routine StaticParams::AutoFade() {
  const engine::Handle<engine::GameObject> cover = Helpers::Find("AutoFade");
  const engine::Handle<engine::Image> image =
      cover ? cover->GetComponent<engine::Image>() : nullptr;
  if (!image) {
    engine::Log::Warning("StaticParams: the scene has no \"AutoFade\" cover image to fade in");
    co_return;
  }
  cover->SetActive(true);
  float a = 255;
  image->color.a = 1;
  while (cover && image) {
    // MoveTowards stops exactly on 0, so the equality holds. Testing before the step leaves the
    // fully clear image up for one frame before the cover is switched off.
    if (a == 0) {
      cover->SetActive(false);
      co_return;
    }
    // With a frame of 0.02 s, a goes from 255 to 250.6 and the image gets 250 / 255.
    a = engine::MoveTowards(a, 0, kFadeInPerSecond * static_cast<float>(engine::Time::deltaTime()));
    image->color.a = std::floor(a) / 255;
    co_yield engine::WaitForEndOfFrame();
  }
}

// The name is taken by value because it is read after the first wait, when the caller's string may
// be gone.
engine::Routine StaticParams::AutoFade(std::string _scene, bool) {
  co_yield engine::WaitForEndOfFrame();
  const std::optional<Kelvo::Scenes> scene = SceneNamed(_scene);
  if (!scene) {
    engine::Log::Error("StaticParams: \"" + _scene + "\" is no scene of the game; no switch");
    co_return;
  }
  SwitchTo(*scene);
}

engine::GameObject* StaticParams::CreateFadeCanvas() {
  engine::GameObject* canvas_object =
      engine::GameObject::Create("CanvasFade", engine::TransformKind::Rect);
  auto* canvas = canvas_object->AddComponent<engine::Canvas>();
  canvas->sortingLayerName = "UI";
  canvas->sortingOrder = 10000;
  canvas_object->AddComponent<engine::CanvasScaler>();
  canvas_object->AddComponent<engine::GraphicRaycaster>();
  return canvas_object;
}

}  // namespace Bomsel
