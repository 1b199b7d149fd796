/*
 * Steps a pending quality level up and down while the menu is open and hands it to the engine when
 * the menu closes. SetLevel updates the bar, the label and the stored preference together.
 * OnEnable starts from the engine's level, and StaticAwake restores the stored one at start-up.
 */
#include "framework/ui/quality_settings_menu.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/io/preferences.h"
#include "engine/log.h"
#include "engine/quality.h"
#include "framework/startup/awake_static.h"

namespace Kelvo {

void QualitySettingsMenu::StaticAwake() {
  AwakeStatic::Done(typeid(QualitySettingsMenu));
  const int current = engine::QualitySettings::GetQualityLevel();
  const int highest = static_cast<int>(engine::QualitySettings::names().size()) - 1;
  const int read = engine::Preferences::Current().GetInt(settingLevelPref, current);
  // With three levels highest is 2, so a stored 5 becomes 2 and a stored -1 becomes 0.
  const int stored = std::clamp(read, 0, highest);
  if (stored != read) {
    engine::Log::Warning("QualitySettingsMenu: stored quality level " + std::to_string(read) +
                         " is not one of the levels 0 to " + std::to_string(highest) + "; level " +
                         std::to_string(stored) + " is applied");
  }
  // A missing preference reads as the current level, which makes this call unnecessary.
  if (stored != current)
    engine::QualitySettings::SetQualityLevel(stored, /*applyExpensiveChanges=*/false);
}

void QualitySettingsMenu::Awake() {
  // Holds the highest index, not the number of levels: four names give 3.
  levelCount = static_cast<int>(engine::QualitySettings::names().size()) - 1;
  using Click = engine::Callback<void(engine::PointerEventData&)>;
  if (PointerClickHandler* up = increaseLevel.get())
    up->OnClick(Click(this, &QualitySettingsMenu::IncreaseLevel));
  if (PointerClickHandler* down = decreaseLevel.get())
    down->OnClick(Click(this, &QualitySettingsMenu::DecreseLevel));
}

void QualitySettingsMenu::OnEnable() {
  SetLevel(engine::QualitySettings::GetQualityLevel());
}

void QualitySettingsMenu::OnDisable() {
  // The costly changes happen once here, not on each step through the levels.
  engine::QualitySettings::SetQualityLevel(target_level_, /*applyExpensiveChanges=*/true);
}

void QualitySettingsMenu::SetLevel(int level) {
  target_level_ = level;
  if (engine::RectTransform* bar = fillProgress.get()) {
    // A single level is the highest one too.
    const float share = levelCount > 0 ? static_cast<float>(level) / levelCount : 1.0f;
    // Level 1 with a levelCount of 3 puts the bar's right anchor a third of the way across its
    // parent.
    bar->anchorMax = {share, 1};
  }
  if (engine::Text* label = levelName.get())
    label->text = GetLevelName(level);
  engine::Preferences::Current().SetInt(settingLevelPref, level);
}

void QualitySettingsMenu::IncreaseLevel(engine::PointerEventData& /*eventData*/) {
  if (target_level_ < levelCount)
    SetLevel(target_level_ + 1);
}

void QualitySettingsMenu::DecreseLevel(engine::PointerEventData& /*eventData*/) {
  if (target_level_ > 0)
    SetLevel(target_level_ - 1);
}

std::string QualitySettingsMenu::GetLevelName(int level) {
  const std::vector<std::string>& names = engine::QualitySettings::names();
  // An index outside the names gives an empty name instead of reading past the vector.
  return level >= 0 && level < static_cast<int>(names.size()) ? names[static_cast<size_t>(level)]
                                                              : std::string();
}

}  // namespace Kelvo
