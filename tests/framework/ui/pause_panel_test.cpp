#include "framework/ui/pause_panel.h"

#include <gtest/gtest.h>

#include "engine/device.h"
#include "engine/time/time.h"
#include "framework/ads_interop/ads_interop.h"
#include "framework/game/sleepless_scene_offer.h"
#include "framework/scene_management/scene_loader_base.h"
#include "tests/framework/ui/panel_fixture.h"

namespace Kelvo::UiTests {
namespace {

using ADS::AdsInterop;

class PausePanelTest : public PanelTest {
 protected:
  // The pause service as the start-up hook leaves it, and a pause dialog past its first frame.
  PausePanel* StartPause() {
    PauseManager::Subscribe();
    PausePanel* panel = MakePanel<PausePanel>("Pause");
    Tick();
    return panel;
  }
  // The dialog has finished opening (true) or closing (false).
  static bool Shown(const PausePanel& panel) { return ObjectsActive(panel) && Scale(panel) == 1; }
  static bool Hidden(const PausePanel& panel) { return !ObjectsActive(panel); }
};

TEST_F(PausePanelTest, EscapeTogglesThePauseAndTheDialog) {
  PausePanel* panel = StartPause();
  PressEscape();
  Tick(2);
  EXPECT_TRUE(PauseManager::IsPaused());
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(Shown(*panel));

  PressEscape();
  Tick(2);
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(Hidden(*panel));
}

TEST_F(PausePanelTest, ClickBesideTheDialogResumes) {
  PausePanel* panel = StartPause();
  PauseManager::SetPause(true);
  Tick(3);
  TapBackground();
  Tick(2);
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_TRUE(Hidden(*panel));
}

TEST_F(PausePanelTest, PlayersPauseOutlastsASuspension) {
  PausePanel* panel = StartPause();
  PauseManager::SetPause(true);
  Tick(3);
  engine().SetApplicationPaused(true);
  Tick();
  engine().SetApplicationPaused(false);
  Tick(3);
  EXPECT_TRUE(PauseManager::IsPaused());
  EXPECT_TRUE(Shown(*panel));
}

// A suspension shows the dialog and the resume hides it, unless the panel made it the player's
// pause. The panel hears the suspension first when it is older than the service's subscription
// (the engine tells components in creation order), so the case that needs it runs first.
TEST_F(PausePanelTest, SuspensionShowsTheDialogUntilTheResume) {
  for (const bool ignore_application_pause : {false, true}) {
    SCOPED_TRACE(ignore_application_pause ? "ignored" : "taken as the player's");
    PausePanel* panel = MakePanel<PausePanel>("Pause");
    panel->IgnoreApplicationPause(ignore_application_pause);
    PauseManager::Subscribe();
    Tick();

    engine().SetApplicationPaused(true);
    Tick(3);
    EXPECT_TRUE(PauseManager::IsPaused());
    EXPECT_TRUE(Shown(*panel));
    engine().SetApplicationPaused(false);
    Tick(3);
    EXPECT_EQ(PauseManager::IsPaused(), !ignore_application_pause);
    EXPECT_EQ(Shown(*panel), !ignore_application_pause);

    PauseManager::SetPause(false);
    engine::Destroy(&panel->gameObject());
    Tick();
  }
}

TEST_F(PausePanelTest, AdsPauseWithoutTheDialog) {
  PausePanel* panel = StartPause();
  AdsInterop::InterstitialShown();
  Tick(3);
  EXPECT_TRUE(PauseManager::IsPaused());
  EXPECT_TRUE(Hidden(*panel));
  AdsInterop::InterstitialClosed();
  Tick(3);
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_TRUE(Hidden(*panel));

  // During the player's pause an ad changes nothing, neither the pause nor the dialog.
  PauseManager::SetPause(true);
  Tick(3);
  AdsInterop::RewardedShown();
  Tick(3);
  AdsInterop::RewardedClosed();
  Tick(3);
  EXPECT_TRUE(PauseManager::IsPaused());
  EXPECT_TRUE(Shown(*panel));
}

TEST_F(PausePanelTest, DisablingThePanelResumesAndStopsTheEscapeKey) {
  PausePanel* panel = StartPause();
  PauseManager::SetPause(true);
  Tick();
  panel->set_enabled(false);
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  PressEscape();
  EXPECT_FALSE(PauseManager::IsPaused());
}

// The screen may sleep after 60 s while the dialog is shown; while it is hidden, never in the
// scenes of the screen-sleep offer.
TEST_F(PausePanelTest, DialogSetsTheScreenSleepTimeout) {
  struct Case {
    const char* scene;
    int hidden;
  };
  RegisterGameSceneOffers();
  SceneManagement::SceneLoaderBase::offers_list.reset();  // built anew with the game's offers
  engine().scenes().Register("Scene3", 2, nullptr);
  engine().scenes().Register("MainMenu", 3, nullptr);
  engine::DontDestroyOnLoad(canvas_);
  for (const Case& c : {Case{"Scene3", engine::SleepTimeout::NeverSleep}, Case{"MainMenu", 60}}) {
    SCOPED_TRACE(c.scene);
    engine().scenes().LoadNow(c.scene);
    PausePanel* panel = StartPause();
    ASSERT_TRUE(panel->sleeplessScene);
    PauseManager::SetPause(true);
    EXPECT_EQ(engine::Screen::sleepTimeout(), 60);
    PauseManager::SetPause(false);
    EXPECT_EQ(engine::Screen::sleepTimeout(), c.hidden);
    engine::Destroy(&panel->gameObject());
    Tick();
  }
}

}  // namespace
}  // namespace Kelvo::UiTests
