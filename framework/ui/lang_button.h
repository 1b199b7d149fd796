// The flag button: shows the current language's flag and can generate one toggle per flag.
//
// The flags are sprites named after their languages in any letter case ("English", "russian");
// a sprite whose name is no language is logged and left out. While enabled the button follows
// every language-loaded event. SpawnToggles is a command for editing tools that fills a parent
// with one language toggle per flag, all in the parent's toggle group.
//
//   auto* flag = button->AddComponent<Kelvo::Localization::LangButton>();
//   flag->lang_array = {"English", "Russian"};  // scene settings, in place before it wakes
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/resources.h"
#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "engine/ui/graphic.h"
#include "framework/localization/language.h"

namespace Kelvo::Localization {

class LangButton : public engine::Component {
 public:
  // Language to position in lang_array, in the order the flags come.
  using IconMap = std::vector<std::pair<Languages::Language, size_t>>;

  // The flag sprites, each named after its language (a scene setting).
  std::vector<std::string> lang_array;
  // Built by ParseIcons; none before.
  std::optional<IconMap> lang_icons;
  // The image on the same object, showing the current language's flag.
  engine::Handle<engine::Image> img;
  // Where SpawnToggles puts the toggles, and the template of one toggle (scene settings).
  engine::Handle<engine::Transform> toggles_parrent;
  const engine::ObjectTemplate* toggle_template = nullptr;

  // Shows the flag of `lang` when there is one.
  void SetSprite(Languages::Language lang);
  // The flag sprite of `lang`; empty (logged) when there is none.
  std::string GetLangSprite(Languages::Language lang) const;
  engine::Image* GetButtonImage() const { return img.get(); }
  // Builds lang_icons from the names in lang_array; a later flag of a language replaces an
  // earlier one in its place.
  void ParseIcons();
  // Replaces the children of toggles_parrent by one toggle per flag; needs both the parent and
  // the template.
  void SpawnToggles();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kelvo::Localization
