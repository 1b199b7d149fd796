/*
 * Keeps the current level a valid index into a list of names that is never empty, and forwards the
 * static calls to the running QualityLevels.
 */
#include "engine/quality.h"

#include <algorithm>

#include "engine/log.h"

namespace engine {

QualityLevels::QualityLevels(std::vector<std::string> names) : names_(std::move(names)) {
  // SetLevel clamps to 0 .. size - 1, which needs at least one name.
  if (names_.empty()) {
    Log::Warning("Quality: no quality levels given; using the one level \"Default\"");
    names_.push_back("Default");
  }
  level_ = static_cast<int>(names_.size()) - 1;
}

void QualityLevels::SetLevel(int level, bool apply_expensive_changes) {
  const int clamped = std::clamp(level, 0, static_cast<int>(names_.size()) - 1);
  // Deferring a move from 2 to 0 sets the flag; applying level 0 again then clears it.
  if (apply_expensive_changes) {
    expensive_pending_ = false;
  } else if (clamped != level_) {
    expensive_pending_ = true;
  }
  level_ = clamped;
}

const std::vector<std::string>& QualitySettings::names() {
  return QualityLevels::Current().names();
}

int QualitySettings::GetQualityLevel() {
  return QualityLevels::Current().level();
}

void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges) {
  QualityLevels::Current().SetLevel(level, applyExpensiveChanges);
}

}  // namespace engine
