/*
 * Wires a rating panel to its children and turns taps into a choice. Start looks the children up
 * by name and binds each star to EnableStars, which keeps the number tapped in currentCoice.
 * Confirm reads that number later to choose between opening the store and just closing.
 */
#include "engagement/rateme/rate_me_panel.h"

#include "engine/callback.h"
#include "engine/io/preferences.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "framework/game/open_url.h"

namespace {

// Only direct children are looked at and the first match wins. A missing child gives null, which
// OnClick accepts, so a panel without one of its buttons still starts.
engine::GameObject* ChildNamed(const engine::GameObject& parent, std::string_view name) {
  for (engine::Transform* child : parent.transform().children()) {
    if (child->gameObject().name() == name)
      return &child->gameObject();
  }
  return nullptr;
}

void OnClick(engine::GameObject* object, engine::Callback<void()> action) {
  if (!object)
    return;
  if (auto* button = object->GetComponent<engine::Button>())
    button->onClick.AddListener(action);
}

void ShowStar(const engine::Handle<engine::GameObject>& star, const std::string& sprite) {
  if (!star)
    return;
  if (auto* image = star->GetComponent<engine::Image>())
    image->sprite = sprite;
}

}  // namespace

void RateMePanel::Start() {
  list_Stars.clear();
  if (engine::GameObject* table = ChildNamed(gameObject(), "table")) {
    for (int k = 1; k <= 5; ++k) {
      engine::GameObject* star = ChildNamed(*table, "star" + std::to_string(k));
      // A missing star is listed too, as an empty handle, so star k stays at index k - 1; ShowStar
      // skips it.
      list_Stars.emplace_back(star);
      ShowStar(star, imageStarFalse);
      OnClick(star, engine::Callback<void()>::Bind(this, [this, k] { EnableStars(k); }));
    }
  }
  OnClick(ChildNamed(gameObject(), "true"), engine::Callback<void()>(this, &RateMePanel::Confirm));
  OnClick(ChildNamed(gameObject(), "false"), engine::Callback<void()>(this, &RateMePanel::Dismiss));
}

void RateMePanel::EnableStars(int count) {
  engine::Log::Info("RateMePanel: " + std::to_string(count) + " stars");
  currentCoice = count;
  // With a count of 3, indices 0 to 2 get imageStarTrue and indices 3 and 4 get imageStarFalse.
  for (size_t i = 0; i < list_Stars.size(); ++i)
    ShowStar(list_Stars[i], static_cast<int>(i) < count ? imageStarTrue : imageStarFalse);
}

void RateMePanel::Confirm() {
  engine::Log::Info("OpenURL");
  if (currentCoice > 3) {
    // Written without a save of its own, as the game's own keys are.
    engine::Preferences::Current().SetInt("RateMeShown", 1);
    const std::string link = "market://details?id=" + engine::Application::identifier();
    Kelvo::OpenURL::Open(link);
  }
  gameObject().SetActive(false);
}

void RateMePanel::Dismiss() {
  gameObject().SetActive(false);
  if (panelOnExit)
    allowQuit = true;
}
