#include "content/main_menu_widgets.h"

#include <string>
#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle_group.h"
#include "framework/audio/audio_toggle.h"
#include "framework/localization/language.h"
#include "framework/ui/lang_button.h"
#include "framework/ui/lang_toggle.h"
#include "framework/ui/quit_menu.h"
#include "framework/ui/sliding_panel.h"

namespace content {
namespace {

constexpr engine::Vector2 kMenuSize = {260, 360};

// A user-interface object under `parent`, anchored at `anchor` of it, `size` pixels large.
engine::GameObject* Rect(std::string name, engine::GameObject& parent, engine::Vector2 anchor,
                         engine::Vector2 position, engine::Vector2 size) {
  engine::GameObject* object =
      engine::GameObject::Create(std::move(name), engine::TransformKind::Rect);
  object->transform().SetParent(&parent.transform(), false);
  engine::RectTransform& rect = *object->rectTransform();
  rect.anchorMin = rect.anchorMax = anchor;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return object;
}

engine::Image* Face(engine::GameObject& object, engine::Color color) {
  auto* image = object.AddComponent<engine::Image>();
  image->color = color;
  return image;
}

// A toggle whose mark, a smaller image on it named after it ("SoundToggleMark"), shows while
// it is on.
engine::Toggle* MakeToggle(engine::GameObject& object, engine::Color color, engine::Color mark) {
  auto* toggle = object.AddComponent<engine::Toggle>();
  toggle->targetGraphic = Face(object, color);
  engine::GameObject* on = Rect(object.name() + "Mark", object, {0.5f, 0.5f}, {0, 0}, {60, 60});
  Face(*on, mark)->raycastTarget = false;
  on->SetActive(false);
  const engine::Handle<engine::GameObject> shown = on;
  toggle->onValueChanged.AddListener(engine::Callback<void(bool)>::FromLambda([shown](bool is_on) {
    if (shown)
      shown->SetActive(is_on);
  }));
  return toggle;
}

}  // namespace

engine::GameObject* MakeLanguagePanel(engine::GameObject& canvas) {
  engine::GameObject* panel = Rect("LangPanel", canvas, {0.5f, 0.5f}, {0, 0}, {0, 0});
  engine::RectTransform& whole = *panel->rectTransform();
  whole.anchorMin = {0, 0};
  whole.anchorMax = {1, 1};

  // The list rests just beyond the screen's left edge and slides in by its own width.
  engine::GameObject* holder =
      Rect("LangMenuHolder", *panel, {0, 1}, {-kMenuSize.x / 2, -560}, kMenuSize);
  engine::GameObject* menu = Rect("LangMenu", *holder, {0.5f, 0.5f}, {0, 0}, kMenuSize);
  Face(*menu, {1, 1, 1, 0.9f});
  engine::GameObject* view = Rect("LangScroll", *menu, {0.5f, 0.5f}, {0, 0}, {220, 320});
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  engine::GameObject* content = Rect("Content", *view, {0.5f, 0.5f}, {0, 0}, {220, 320});
  scroll->content = content->rectTransform();
  auto* group = content->AddComponent<engine::ToggleGroup>();
  const struct {
    Kelvo::Languages::Language lang;
    float y;
    engine::Color color;
  } flags[] = {{Kelvo::Languages::English, 80, {0.2f, 0.3f, 0.7f, 1}},
               {Kelvo::Languages::Russian, -80, {0.8f, 0.2f, 0.2f, 1}}};
  for (const auto& flag : flags) {
    engine::GameObject* item = Rect(Kelvo::Languages::ToString(flag.lang), *content, {0.5f, 0.5f},
                                    {0, flag.y}, {200, 130});
    engine::Toggle* toggle = MakeToggle(*item, flag.color, {1, 1, 1, 1});
    group->RegisterToggle(toggle);
    item->AddComponent<Kelvo::Localization::LangToggle>()->lang = flag.lang;
  }
  auto* sliding = menu->AddComponent<Kelvo::Localization::SlidingPanel>();
  sliding->slide_direction = {1, 0};
  sliding->scroller = scroll;

  // The flag button shows the current language's flag and opens the list.
  engine::GameObject* button = Rect("LangButton", *panel, {0, 1}, {110, -80}, {160, 110});
  engine::Image* flag = Face(*button, engine::Color::White());
  auto* control = button->AddComponent<engine::Button>();
  control->targetGraphic = flag;
  control->onClick.AddListener(
      engine::Callback<void()>(sliding, &Kelvo::Localization::SlidingPanel::ShowMenu));
  engine::GameObject* arrow = Rect("LangArrow", *button, {1, 0.5f}, {20, 0}, {30, 30});
  Face(*arrow, {0.3f, 0.3f, 0.3f, 1})->raycastTarget = false;
  sliding->Rotator = &arrow->transform();
  auto* lang_button = button->AddComponent<Kelvo::Localization::LangButton>();
  lang_button->lang_array = {"English", "Russian"};
  lang_button->img = flag;
  return panel;
}

engine::GameObject* MakeSettingsHolder(engine::GameObject& canvas) {
  engine::GameObject* holder =
      Rect("SettingsOverflowHolder", canvas, {1, 1}, {-200, -80}, {320, 120});
  const struct {
    const char* name;
    Kelvo::Audio::AudioToggle::Toggles type;
    float x;
  } switches[] = {{"SoundToggle", Kelvo::Audio::AudioToggle::Toggles::Sounds, 80},
                  {"MusicToggle", Kelvo::Audio::AudioToggle::Toggles::Music, -80}};
  for (const auto& entry : switches) {
    engine::GameObject* item = Rect(entry.name, *holder, {0.5f, 0.5f}, {entry.x, 0}, {120, 110});
    MakeToggle(*item, {0.3f, 0.8f, 0.3f, 1}, {0.85f, 0.2f, 0.2f, 1});
    item->AddComponent<Kelvo::Audio::AudioToggle>()->ToggleType = entry.type;
  }
  return holder;
}

engine::GameObject* MakeQuitMenu() {
  engine::GameObject* quit = engine::GameObject::Create("QuitMenu");
  quit->AddComponent<Kelvo::QuitMenu>();
  return quit;
}

}  // namespace content
