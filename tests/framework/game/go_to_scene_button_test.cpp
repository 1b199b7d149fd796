#include "framework/game/go_to_scene_button.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/service_templates.h"
#include "engine/ui/selectable.h"
#include "framework/ads_interop/ads_wrapper.h"
#include "framework/game/scene_loader.h"
#include "tests/framework/ui/tap_fixture.h"

namespace Kelvo::UiTests {
namespace {

using SceneManagement::GoToSceneButton;

// The edition's ad layer, counting its banner closes.
class CountingAdLayer : public ADS::IEditionAdLayer {
 public:
  void CloseBanner() override { ++closed; }
  int closed = 0;
};

class GoToSceneButtonTest : public TapTest {
 protected:
  // The base SetUp comes first, as the steps after it work on the engine. The scenes have to be
  // registered before a button can open them, under the names that the tests later read back from
  // SceneLoader.
  void SetUp() override {
    TapTest::SetUp();
    content::RegisterServiceTemplates(engine().resources());
    engine().scenes().Register("MainMenu", 2, nullptr);
    engine().scenes().Register("Scene3", 3, nullptr);
    ADS::AdsServices::edition = ad_layer_;
  }
  // Every box is 100 wide, so two buttons in one test need different x values to keep a tap on one
  // from hitting the other.
  GoToSceneButton* MakeButton(const char* name, Scenes target, float x) {
    engine::GameObject* go = MakeBox(name, {x, 0, 100, 100});
    go->AddComponent<engine::Button>();
    auto* button = go->AddComponent<GoToSceneButton>();
    button->target = target;
    return button;
  }
  // Runs frames until the switch under way has ended.
  void FinishSwitch() {
    // Stops after 100 frames, so a switch that hangs shows up as a wrong scene name in the check
    // that follows.
    for (int i = 0; i < 100 && SceneLoader::IsLoadingLevel(); ++i)
      Tick();
  }
  int Closed() const { return ad_layer_->closed; }

 private:
  // Shared with AdsServices::edition, so the counter stays readable here while the framework holds
  // the layer too.
  std::shared_ptr<CountingAdLayer> ad_layer_ = std::make_shared<CountingAdLayer>();
};

TEST_F(GoToSceneButtonTest, ATapOpensTheTargetAndLeavesTheBannerAlone) {
  GoToSceneButton* level = MakeButton("Level", Scenes::Scene3, 0);
  TapOn(&level->gameObject());
  // Read before any further frames are run: the target is known as soon as the switch has started,
  // the current scene only when it has ended.
  EXPECT_EQ(SceneLoader::GetTargetSceneName(), "Scene3");
  EXPECT_EQ(Closed(), 0);
  FinishSwitch();
  EXPECT_EQ(SceneLoader::GetCurrentSceneName(), "Scene3");
}

TEST_F(GoToSceneButtonTest, TheWayHomeClosesTheBannerAndOpensTheMenu) {
  GoToSceneButton* home = MakeButton("Home", Scenes::MainMenu, 0);
  TapOn(&home->gameObject());
  EXPECT_EQ(Closed(), 1);
  FinishSwitch();
  EXPECT_EQ(SceneLoader::GetCurrentSceneName(), "MainMenu");
}

// While one switch is under way a second is refused with a log line. The banner is closed all the
// same, and the first switch still arrives at its own target.
TEST_F(GoToSceneButtonTest, TheWayHomeClosesTheBannerEvenWhenItsSwitchIsRefused) {
  GoToSceneButton* level = MakeButton("Level", Scenes::Scene3, 0);
  GoToSceneButton* home = MakeButton("Home", Scenes::MainMenu, 200);
  TapOn(&level->gameObject());
  ASSERT_TRUE(SceneLoader::IsLoadingLevel());
  // The fade cover takes the taps now, so the click comes straight to the button.
  engine::PointerEventData click;
  home->OnPointerClick(click);
  EXPECT_EQ(Closed(), 1);
  EXPECT_TRUE(log.Contains("SceneLoader: There is still a transition to the scene"));
  FinishSwitch();
  EXPECT_EQ(SceneLoader::GetCurrentSceneName(), "Scene3");
}

// Covers two ways to get no switch. An empty target reaches the loader and is refused with an
// error, whereas a button that is not interactable swallows the tap, so even the banner stays as
// it is.
TEST_F(GoToSceneButtonTest, NoTargetOrADisabledButtonSwitchesNothing) {
  GoToSceneButton* none = MakeButton("Nowhere", Scenes::None, 0);
  TapOn(&none->gameObject());
  EXPECT_FALSE(SceneLoader::IsLoadingLevel());
  EXPECT_TRUE(log.Contains("SceneLoader: Switch to Null scene is impossible!"));

  GoToSceneButton* off = MakeButton("Off", Scenes::MainMenu, 200);
  off->gameObject().GetComponent<engine::Button>()->interactable = false;
  TapOn(&off->gameObject());
  EXPECT_FALSE(SceneLoader::IsLoadingLevel());
  EXPECT_EQ(Closed(), 0);
}

}  // namespace
}  // namespace Kelvo::UiTests
