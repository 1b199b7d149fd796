/*
 * Builds three separate widgets and returns the root object of each: the language panel, the pair
 * of audio switches and the quit object. The first two hang under the canvas they are given, while
 * the quit object is created without a parent. MakeToggle makes the face and mark of the flags and
 * switches alike, and its callers then add the component that gives the toggle its purpose. In the
 * language panel the sliding list has to be built before the flag button, because the button's
 * click and its arrow are both wired to the list's SlidingPanel.
 */
#include "content/main_menu_widgets.h"

#include <string>
#include <utility>

#include "content/kit/ui.h"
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

// The holder and the list share this size, and the resting place is worked out from its width: a
// middle at -260 / 2 = -130 from the left edge puts the right side exactly on that edge.
constexpr engine::Vector2 kMenuSize = {260, 360};

// A toggle whose mark, a smaller image on it named after it ("SoundToggleMark"), shows while
// it is on.
engine::Toggle* MakeToggle(engine::GameObject& object, engine::Color color, engine::Color mark) {
  auto* toggle = object.AddComponent<engine::Toggle>();
  toggle->targetGraphic = kit::Face(object, {.color = color});
  engine::GameObject* on = kit::Rect(object.name() + "Mark", object, {.size = {60, 60}});
  // The mark lies over the middle of the toggle, so it takes no taps and leaves the press to the
  // toggle's own face.
  kit::Face(*on, {.color = mark, .taps = false});
  // The mark starts hidden, and the listener below moves it only when onValueChanged is raised; a
  // state set without that event would leave the mark as it was.
  on->SetActive(false);
  // The listener keeps a handle and tests it on each call, so a mark that is already gone is
  // skipped.
  const engine::Handle<engine::GameObject> shown = on;
  toggle->onValueChanged.AddListener(engine::Callback<void(bool)>::FromLambda([shown](bool is_on) {
    if (shown)
      shown->SetActive(is_on);
  }));
  return toggle;
}

}  // namespace

engine::GameObject* MakeLanguagePanel(engine::GameObject& canvas) {
  engine::GameObject* panel = kit::Rect("LangPanel", canvas, {.stretch = true});

  // The list rests just beyond the screen's left edge and slides in by its own width.
  engine::GameObject* holder =
      kit::Rect("LangMenuHolder", *panel,
                {.anchor = {0, 1}, .position = {-kMenuSize.x / 2, -560}, .size = kMenuSize});
  engine::GameObject* menu = kit::Rect("LangMenu", *holder, {.size = kMenuSize});
  kit::Face(*menu, {.color = {1, 1, 1, 0.9f}});
  engine::GameObject* view = kit::Rect("LangScroll", *menu, {.size = {220, 320}});
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  // The content is as high as its view. The flags are 130 high at 80 and -80, so they reach from
  // 145 to -145 and fit within the 320; further languages would need a higher content.
  engine::GameObject* content = kit::Rect("Content", *view, {.size = {220, 320}});
  scroll->content = content->rectTransform();
  auto* group = content->AddComponent<engine::ToggleGroup>();
  const struct {
    Kelvo::Languages::Language lang;
    float y;
    engine::Color color;
  } flags[] = {{Kelvo::Languages::English, 80, {0.2f, 0.3f, 0.7f, 1}},
               {Kelvo::Languages::Russian, -80, {0.8f, 0.2f, 0.2f, 1}}};
  for (const auto& flag : flags) {
    engine::GameObject* item = kit::Rect(Kelvo::Languages::ToString(flag.lang), *content,
                                         {.position = {0, flag.y}, .size = {200, 130}});
    engine::Toggle* toggle = MakeToggle(*item, flag.color, {1, 1, 1, 1});
    // The group keeps the flags exclusive: turning one on turns the other off.
    group->RegisterToggle(toggle);
    item->AddComponent<Kelvo::Localization::LangToggle>()->lang = flag.lang;
  }
  auto* sliding = menu->AddComponent<Kelvo::Localization::SlidingPanel>();
  // To the right, from the holder's place beyond the edge onto the screen.
  sliding->slide_direction = {1, 0};
  sliding->scroller = scroll;

  // The flag button shows the current language's flag and opens the list.
  engine::GameObject* button = kit::Rect(
      "LangButton", *panel, {.anchor = {0, 1}, .position = {110, -80}, .size = {160, 110}});
  // One image serves as the button's press graphic and as the picture LangButton works on; white
  // leaves the flag's own colours untinted.
  engine::Image* flag = kit::Face(*button, {.color = engine::Color::White()});
  auto* control = button->AddComponent<engine::Button>();
  control->targetGraphic = flag;
  control->onClick.AddListener(
      engine::Callback<void()>(sliding, &Kelvo::Localization::SlidingPanel::ShowMenu));
  engine::GameObject* arrow =
      kit::Rect("LangArrow", *button, {.anchor = {1, 0.5f}, .position = {20, 0}, .size = {30, 30}});
  kit::Face(*arrow, {.color = {0.3f, 0.3f, 0.3f, 1}, .taps = false});
  // The arrow is a child of the button, so it can be handed to the list's panel only now.
  sliding->Rotator = &arrow->transform();
  auto* lang_button = button->AddComponent<Kelvo::Localization::LangButton>();
  lang_button->lang_array = {"English", "Russian"};
  lang_button->img = flag;
  return panel;
}

engine::GameObject* MakeSettingsHolder(engine::GameObject& canvas) {
  engine::GameObject* holder =
      kit::Rect("SettingsOverflowHolder", canvas,
                {.anchor = {1, 1}, .position = {-200, -80}, .size = {320, 120}});
  const struct {
    const char* name;
    Kelvo::Audio::AudioToggle::Toggles type;
    float x;
  } switches[] = {{"SoundToggle", Kelvo::Audio::AudioToggle::Toggles::Sounds, 80},
                  {"MusicToggle", Kelvo::Audio::AudioToggle::Toggles::Music, -80}};
  for (const auto& entry : switches) {
    engine::GameObject* item =
        kit::Rect(entry.name, *holder, {.position = {entry.x, 0}, .size = {120, 110}});
    // The red mark on the green face shows while the toggle is on, which for the sound switch
    // means muted. The returned toggle isn't needed, as AudioToggle sits on the same object.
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
