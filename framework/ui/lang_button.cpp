/*
 * Keeps a button's image in step with the current language and builds language toggles from the
 * same flag list. ParseIcons turns sprite names into a map from language to array position, which
 * SetSprite and SpawnToggles then read through GetLangSprite. Awake prepares the image and the map
 * before OnEnable first draws the flag and subscribes to language loads.
 */
#include "framework/ui/lang_button.h"

#include <algorithm>

#include "engine/callback.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle_group.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"
#include "framework/ui/lang_toggle.h"

namespace Kelvo::Localization {
namespace {

// The position of `lang`'s flag in the map, or null.
template <class Icons>
auto FindIcon(Icons& icons, Languages::Language lang) -> decltype(&icons.begin()->second) {
  const auto found = std::find_if(icons.begin(), icons.end(),
                                  [lang](const auto& entry) { return entry.first == lang; });
  // Points into the vector itself, so it holds only until the next insertion.
  return found == icons.end() ? nullptr : &found->second;
}

}  // namespace

void LangButton::Awake() {
  img = gameObject().GetComponent<engine::Image>();
  ParseIcons();
}

void LangButton::OnEnable() {
  // Drawn at once, because a language loaded while the button was disabled sent it no event.
  SetSprite(Languages::GetLanguage());
  LocalizationManager::OnLanguageLoaded +=
      engine::Callback<void(Languages::Language)>(this, &LangButton::SetSprite);
}

void LangButton::OnDisable() {
  LocalizationManager::OnLanguageLoaded -=
      engine::Callback<void(Languages::Language)>(this, &LangButton::SetSprite);
}

void LangButton::SetSprite(Languages::Language lang) {
  // Checked before GetLangSprite, whose empty result would otherwise wipe the flag now showing; a
  // language without a flag leaves the image as it is.
  if (!lang_icons || !FindIcon(*lang_icons, lang))
    return;
  if (engine::Image* image = img.get())
    image->sprite = GetLangSprite(lang);
}

std::string LangButton::GetLangSprite(Languages::Language lang) const {
  const size_t* index = lang_icons ? FindIcon(*lang_icons, lang) : nullptr;
  // The stored position is checked again because lang_array is public and may have shrunk since it
  // was parsed.
  if (!index || *index >= lang_array.size()) {
    engine::Log::Warning("No language icon for " + Languages::ToString(lang));
    return {};
  }
  return lang_array[*index];
}

void LangButton::ParseIcons() {
  IconMap icons;
  for (size_t i = 0; i < lang_array.size(); ++i) {
    const std::string& sprite = lang_array[i];
    // Skipped slots still count: {"English", "", "Russian"} maps English to 0 and Russian to 2.
    if (sprite.empty())
      continue;
    const Languages::Language lang = Languages::ParseLanguage(sprite).value_or(Languages::None);
    if (lang == Languages::None) {
      engine::Log::Warning("LangButton: Key are not language " + sprite);
      continue;
    }
    // {"English", "Russian", "ENGLISH"} gives English 2, then Russian 1: the later sprite wins but
    // the first place in the order stays.
    if (size_t* known = FindIcon(icons, lang)) {
      *known = i;
    } else {
      icons.emplace_back(lang, i);
    }
  }
  lang_icons = std::move(icons);
}

void LangButton::SpawnToggles() {
  engine::Transform* parent = toggles_parrent.get();
  if (!parent || !toggle_template)
    return;
  // Covers a call made before Awake has built the map.
  if (!lang_icons)
    ParseIcons();
  for (engine::Transform* child : parent->children())
    engine::Destroy(&child->gameObject());
  engine::ToggleGroup* group = parent->gameObject().GetComponent<engine::ToggleGroup>();

  // Each toggle is built under an inactive holder, so it wakes with its language already set,
  // the way a scene layout's settings are in place before its components wake.
  engine::GameObject* holder = engine::GameObject::Create("LangToggles");
  holder->SetActive(false);
  for (const auto& [lang, index] : *lang_icons) {
    engine::GameObject* copy = engine::Instantiate(*toggle_template, &holder->transform());
    copy->set_name(Languages::ToString(lang));
    copy->transform().localScale = {1, 1, 1};
    if (engine::Toggle* control = copy->GetComponent<engine::Toggle>()) {
      if (auto* flag = dynamic_cast<engine::Image*>(control->targetGraphic.get()))
        flag->sprite = GetLangSprite(lang);
      if (LangToggle* toggle = copy->GetComponent<LangToggle>())
        toggle->lang = lang;
      if (group)
        group->RegisterToggle(control);
    }
    // Leaving the inactive holder is what lets the copy wake, so its language and group must be
    // set before this.
    copy->transform().SetParent(parent, false);
  }
  engine::Destroy(holder);
}

}  // namespace Kelvo::Localization
