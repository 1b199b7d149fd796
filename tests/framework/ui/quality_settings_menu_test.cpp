/*
 * Drives the quality menu through taps on its step buttons and runs its start-up hook by hand. A
 * step changes the label, the bar and the stored preference at once, while the engine's level
 * waits until the menu is disabled. The hook reads the same preference and applies it within the
 * engine's range. Levels count from 0 and levelCount is the highest index, so three levels give 2
 * and the bar shows the target divided by it.
 */
#include "framework/ui/quality_settings_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/quality.h"
#include "framework/startup/framework_hooks.h"
#include "tests/framework/ui/tap_fixture.h"

namespace Kelvo::UiTests {
namespace {

// A quality menu as a settings page holds it: a label, a bar and two step buttons.
class QualityMenuTest : public TapTest {
 protected:
  QualitySettingsMenu* MakeMenu() {
    engine::GameObject* page = engine::GameObject::Create("Quality", engine::TransformKind::Rect);
    page->transform().SetParent(&canvas_->transform(), false);
    // The page is inactive while its fields are filled in, so the menu wakes with its label, bar
    // and buttons already set.
    page->SetActive(false);
    engine::GameObject* label = MakeBox("Label", {0, 500, 400, 100});
    engine::GameObject* bar = MakeBox("Bar", {0, 400, 400, 50});
    plus_ = MakeBox("Plus", {500, 0, 100, 100});
    minus_ = MakeBox("Minus", {700, 0, 100, 100});
    auto* menu = page->AddComponent<QualitySettingsMenu>();
    menu->levelName = label->AddComponent<engine::Text>();
    menu->fillProgress = bar->rectTransform();
    menu->increaseLevel = plus_->AddComponent<PointerClickHandler>();
    menu->decreaseLevel = minus_->AddComponent<PointerClickHandler>();
    page->SetActive(true);
    return menu;
  }
  // The default of -1 is no valid level, so a missing preference cannot pass for level 0.
  int Stored() { return engine().preferences().GetInt(QualitySettingsMenu::settingLevelPref, -1); }
  static float Bar(const QualitySettingsMenu& menu) { return menu.fillProgress->anchorMax.x; }

  engine::GameObject* plus_ = nullptr;
  engine::GameObject* minus_ = nullptr;
};

TEST_F(QualityMenuTest, StepsAreShownAndStoredAtOnceAndAppliedWhenTheMenuCloses) {
  // Read before the menu is made, so a save during its opening would be noticed too.
  const int saves = engine().preferences().save_count();
  QualitySettingsMenu* menu = MakeMenu();
  EXPECT_EQ(menu->levelCount, 2);
  EXPECT_EQ(menu->targetLevel(), 2);
  EXPECT_EQ(menu->levelName->text, "High");
  EXPECT_FLOAT_EQ(Bar(*menu), 1);

  TapOn(plus_);
  EXPECT_EQ(menu->targetLevel(), 2) << "past the top: nothing";
  TapOn(minus_);
  EXPECT_EQ(menu->levelName->text, "Medium");
  // Level 1 of a highest index of 2 fills half the bar.
  EXPECT_FLOAT_EQ(Bar(*menu), 0.5f);
  EXPECT_EQ(Stored(), 1);
  TapOn(minus_);
  TapOn(minus_);
  EXPECT_EQ(menu->targetLevel(), 0) << "past the bottom: nothing";
  EXPECT_EQ(menu->levelName->text, "Low");
  EXPECT_FLOAT_EQ(Bar(*menu), 0);
  EXPECT_EQ(Stored(), 0);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2) << "the engine's level waits";
  EXPECT_EQ(engine().preferences().save_count(), saves) << "no save of its own";

  // Disabling the menu stands for closing it. Level 0 is applied in full here, with no expensive
  // part left pending, unlike at start-up.
  menu->set_enabled(false);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
  EXPECT_FALSE(engine().quality().expensiveChangesPending());
}

class SingleLevelQualityMenuTest : public QualityMenuTest {
 protected:
  // Set in the constructor because gtest runs it before SetUp.
  SingleLevelQualityMenuTest() { options.quality_levels = {"Fastest"}; }
};

TEST_F(SingleLevelQualityMenuTest, BarIsFullAndStepsDoNothing) {
  QualitySettingsMenu* menu = MakeMenu();
  EXPECT_EQ(menu->levelCount, 0);
  EXPECT_EQ(menu->levelName->text, "Fastest");
  // With a levelCount of 0 the plain division would be 0 / 0, so the bar has to be given its full
  // value some other way.
  EXPECT_TRUE(std::isfinite(Bar(*menu)));
  EXPECT_FLOAT_EQ(Bar(*menu), 1);
  TapOn(plus_);
  TapOn(minus_);
  EXPECT_EQ(menu->targetLevel(), 0);
  EXPECT_FLOAT_EQ(Bar(*menu), 1);
}

class QualityStartupTest : public ServiceTests::FrameworkTest {
 protected:
  // Finds the hook by name among the registered ones, checks its stage and calls it. ASSERT_NE
  // stops the helper before an end iterator could be dereferenced.
  void RunHook() {
    StartupHooks hooks;
    RegisterFrameworkHooks(hooks);
    const auto& all = hooks.hooks();
    const auto hook = std::find_if(all.begin(), all.end(), [](const StartupHook& h) {
      return h.name == "QualitySettingsMenu.StaticAwake";
    });
    ASSERT_NE(hook, all.end());
    EXPECT_EQ(StartupHooks::StageOf(*hook), StartupStage::AfterFirstScene);
    hook->method();
  }
};

// The stored level is applied, clamped to the engine's levels, its expensive part deferred.
TEST_F(QualityStartupTest, StoredLevelIsAppliedClamped) {
  struct Case {
    int stored;
    int level;
    bool deferred;
    bool warned;
  };
  // Stored 7 is clamped to 2, where the engine already stands, so it warns but defers nothing.
  // Stored -3 becomes 0, a real change, so it warns and defers.
  for (const Case& c : {Case{2, 2, false, false}, Case{0, 0, true, false}, Case{7, 2, false, true},
                        Case{-3, 0, true, true}}) {
    SCOPED_TRACE("stored " + std::to_string(c.stored));
    // The rounds share one engine and log, so each starts from level 2 with an empty log.
    engine::QualitySettings::SetQualityLevel(2);
    log.Clear();
    engine().preferences().SetInt(QualitySettingsMenu::settingLevelPref, c.stored);
    RunHook();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.level);
    EXPECT_EQ(engine().quality().expensiveChangesPending(), c.deferred);
    EXPECT_EQ(log.Contains("QualitySettingsMenu: stored quality level"), c.warned);
  }
}

TEST_F(QualityStartupTest, NothingStoredKeepsTheLevel) {
  RunHook();
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
  EXPECT_FALSE(engine().quality().expensiveChangesPending());
}

}  // namespace
}  // namespace Kelvo::UiTests
