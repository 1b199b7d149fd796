// A text label that shows the localised text of a free key and follows language changes.
//
// While enabled it redraws on every language-loaded event. A key without a translation, or no
// text table at all, leaves the text as designed: the designed text becomes the default the
// first time the label redraws.
//
//   auto* label = title->AddComponent<Kelvo::Localization::LanguageTextKey>();
//   label->text_key = "quit_dialogue";  // a scene setting, in place before it is enabled
#pragma once

#include <string>

#include "engine/objects/component.h"
#include "framework/localization/language.h"

namespace Kelvo::Localization {

class LanguageTextKey : public engine::Component {
 public:
  // The text's key (a scene setting; editing tools offer the keys of the text tables).
  std::string text_key;
  // The text shown when the key has no translation; the designed text when left empty.
  std::string defaultValue;

  // Redraws the text; the language is not needed, the current text table answers.
  void Refresh(Languages::Language any_lang);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kelvo::Localization
