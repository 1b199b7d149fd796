// The engine's quality levels: the named levels of the run, the current one and its change.
//
// The levels come from the engine options ("Low", "Medium", "High" unless set) and a run starts at
// the highest. A level outside the list is clamped to it. A change may defer its expensive part
// (what rebuilds resources) until a later change applies it; headless nothing is rebuilt, and the
// engine only keeps whether such a part waits.
//
//   const std::vector<std::string>& names = engine::QualitySettings::names();
//   engine::QualitySettings::SetQualityLevel(0, /*applyExpensiveChanges=*/false);
//   int level = engine::QualitySettings::GetQualityLevel();   // 0
#pragma once

#include <string>
#include <vector>

#include "engine/current.h"

namespace engine {

class QualityLevels {
 public:
  // The running engine's QualityLevels.
  static QualityLevels& Current() { return engine::Current<QualityLevels>::Get(); }
  // An empty list is logged and replaced by the one level "Default".
  explicit QualityLevels(std::vector<std::string> names);

  const std::vector<std::string>& names() const { return names_; }
  int level() const { return level_; }
  void SetLevel(int level, bool apply_expensive_changes);
  // A change deferred its expensive part and no change has applied it since.
  bool expensiveChangesPending() const { return expensive_pending_; }

 private:
  std::vector<std::string> names_;
  int level_ = 0;
  bool expensive_pending_ = false;
};

// The running engine's quality levels.
struct QualitySettings {
  static const std::vector<std::string>& names();
  static int GetQualityLevel();
  static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
};

}  // namespace engine
