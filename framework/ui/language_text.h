// A text label that shows the localised text of one of a fixed set of keys and follows
// language changes; a key missing from the text table shows "####" and is logged.
//
//   go->AddComponent<Kelvo::Localization::LanguageText>();  // alias play_btn: the key "play_btn"
#pragma once

#include <string_view>

#include "engine/objects/component.h"
#include "framework/localization/language.h"

namespace Kelvo::Localization {

class LanguageText : public engine::Component {
 public:
  // The keys by name.
  enum class AliasNames { play_btn = 0 };

  // The text's key (a scene setting).
  AliasNames alias = AliasNames::play_btn;

  // The key an alias names ("play_btn").
  static std::string_view KeyOf(AliasNames alias);
  // Redraws the text; the language is not needed, the current text table answers.
  void Refresh(Languages::Language lang);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kelvo::Localization
