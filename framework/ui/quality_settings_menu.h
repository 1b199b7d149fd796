// The quality selector: steps through the engine's quality levels and keeps the choice.
//
// Each step shows the level's name and a bar filled to the level's share of the highest, and
// stores the level under "QualitySettingsLevel" at once (without a save of its own: the next
// queued save or the save on quit writes it); the engine's level changes only when the menu is
// disabled. With a single level the bar is full. The start-up hook applies the stored level,
// clamped to the engine's levels.
//
//   auto* menu = settings_page->AddComponent<Kelvo::QualitySettingsMenu>();  // page inactive
//   menu->levelName = label;
//   menu->fillProgress = bar;
//   menu->increaseLevel = plus;
//   menu->decreaseLevel = minus;
#pragma once

#include <string>

#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "framework/ui/pointer_click_handler.h"

namespace Kelvo {

class QualitySettingsMenu : public engine::Component {
 public:
  static constexpr const char* settingLevelPref = "QualitySettingsLevel";

  // Scene settings.
  engine::Handle<engine::Text> levelName;
  engine::Handle<engine::RectTransform> fillProgress;
  engine::Handle<PointerClickHandler> increaseLevel;
  engine::Handle<PointerClickHandler> decreaseLevel;

  // The highest level's index.
  int levelCount = 0;

  int targetLevel() const { return target_level_; }
  void set_targetLevel(int level) { target_level_ = level; }

  // Start-up hook (after the first scene): applies the stored level, deferring its expensive
  // changes.
  static void StaticAwake();

  // Shows and stores `level`.
  void SetLevel(int level);
  void IncreaseLevel(engine::PointerEventData& eventData);
  void DecreseLevel(engine::PointerEventData& eventData);
  // The engine's name of the level.
  virtual std::string GetLevelName(int level);

 protected:
  void Awake() override;
  void OnEnable() override;
  // Applies the shown level to the engine, with its expensive changes.
  void OnDisable() override;

 private:
  int target_level_ = 0;
};

}  // namespace Kelvo
