/*
 * Tests the wait that holds back a download until the network is acceptable. Each test sets the
 * device's reachability, starts the wait as a routine and then looks at three results: whether the
 * routine still runs, which warning panel is shown and what was reported to analytics. WiFi ends
 * the wait at once, mobile data first asks the player, and no network keeps it waiting, with a
 * panel only during a level load. The player's choice is kept in the static `isUseWiFiOnly`, which
 * later waits obey.
 */
#include "framework/services/network_reachability_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device.h"
#include "framework/scene_management/scene_loader_base.h"
#include "framework/services/coroutine_handler.h"
#include "framework/ui/warning_panel.h"
#include "tests/framework/services/android_fixture.h"

namespace Kelvo::ServiceTests {
namespace {

using engine::NetworkReachability;
using Strings = std::vector<std::string>;

class NetworkReachabilityTest : public AndroidTest {
 protected:
  // Takes effect at the wait's next check, so a running wait needs a `Tick` after this.
  void Network(NetworkReachability state) { engine().device().reachability = state; }
  // The routine runs up to its first pause inside `Start`, which is why tests look at the panel
  // and the reports without a frame in between.
  engine::RoutineHandle StartWait() {
    return CoroutineHandler::Start(NetworkReachabilityHandler::WaitAllowLoading());
  }
  // Each report begins with the event name, followed by one parameter: `Status` when the wait
  // begins, `Continue` when it ends.
  Strings Reports() { return Analytics("DownloadFromServer"); }
  static WarningPanel* Shown() { return WarningPanel::agent(); }
};

TEST_F(NetworkReachabilityTest, OnWiFiTheWaitEndsAtOnceAndReportsNothing) {
  // No reachability is set here: the device's default state already counts as WiFi.
  const engine::RoutineHandle wait = StartWait();
  EXPECT_FALSE(wait.running());
  EXPECT_TRUE(Reports().empty());
  EXPECT_FALSE(NetworkReachabilityHandler::analyticsAlreadySend);
  EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(NetworkReachabilityTest, OverMobileDataThePromptAcceptedTickedWaitsForWiFi) {
  Network(NetworkReachability::ReachableViaCarrierDataNetwork);
  const engine::RoutineHandle wait = StartWait();
  WarningPanel* prompt = Shown();
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->warning_text->text, "Recommended to use WiFi only");
  EXPECT_EQ(prompt->toggle_text->text, "Using WiFi only");
  // The prompt opens ticked, so accepting it unchanged means WiFi only.
  EXPECT_TRUE(prompt->toggle->isOn());
  EXPECT_EQ(Reports(), Strings{"DownloadFromServer Network Status=Mobile"});

  prompt->accept_button->Press();
  // The press closes the panel at once, without a frame.
  EXPECT_TRUE(prompt->disposed);
  // Mobile data stays available for five frames, yet the ticked choice keeps the wait going, and
  // it does not ask again.
  Tick(5);
  EXPECT_TRUE(wait.running());
  EXPECT_FALSE(WarningPanel::IsShown()) << "asked once";

  Network(NetworkReachability::ReachableViaLocalAreaNetwork);
  Tick();
  EXPECT_FALSE(wait.running());
  EXPECT_EQ(Reports(), (Strings{"DownloadFromServer Network Status=Mobile",
                                "DownloadFromServer Network Continue=WIFI"}));
}

TEST_F(NetworkReachabilityTest, ThePromptAcceptedUntickedGoesOnOverMobileData) {
  Network(NetworkReachability::ReachableViaCarrierDataNetwork);
  const engine::RoutineHandle wait = StartWait();
  WarningPanel* prompt = Shown();
  ASSERT_NE(prompt, nullptr);
  // The choice is read from the toggle on accepting, so it must be changed before the press.
  prompt->toggle->set_isOn(false);
  prompt->accept_button->Press();
  EXPECT_FALSE(NetworkReachabilityHandler::isUseWiFiOnly);

  // The wait notices the new choice only on its next frame.
  Tick();
  EXPECT_FALSE(wait.running());
  EXPECT_EQ(Reports().back(), "DownloadFromServer Network Continue=Mobile");
}

TEST_F(NetworkReachabilityTest, ACancelledPromptIsNotAskedAgainAndTheStateIsReportedOnce) {
  Network(NetworkReachability::ReachableViaCarrierDataNetwork);
  const engine::RoutineHandle first = StartWait();
  ASSERT_NE(Shown(), nullptr);
  // Cancelling counts as consent to mobile data: the flag is cleared and the wait ends, just as
  // after accepting unticked.
  Shown()->cancel_button->Press();
  Tick();
  EXPECT_FALSE(first.running());
  EXPECT_FALSE(NetworkReachabilityHandler::isUseWiFiOnly);

  const engine::RoutineHandle second = StartWait();
  EXPECT_FALSE(second.running());
  EXPECT_FALSE(WarningPanel::IsShown());
  // Both lines come from the first wait; the second one added none.
  EXPECT_EQ(Reports(), (Strings{"DownloadFromServer Network Status=Mobile",
                                "DownloadFromServer Network Continue=Mobile"}));
}

TEST_F(NetworkReachabilityTest, WithoutNetworkOutsideALevelLoadItWaitsSilently) {
  Network(NetworkReachability::NotReachable);
  const engine::RoutineHandle wait = StartWait();
  // Outside a level load a missing network brings up no panel, however many frames pass.
  Tick(10);
  EXPECT_TRUE(wait.running());
  EXPECT_FALSE(WarningPanel::IsShown());
  EXPECT_EQ(Reports(), Strings{"DownloadFromServer Network Status=not connected"});

  Network(NetworkReachability::ReachableViaLocalAreaNetwork);
  Tick();
  EXPECT_FALSE(wait.running());
  EXPECT_EQ(Reports().back(), "DownloadFromServer Network Continue=WIFI");
}

TEST_F(NetworkReachabilityTest, DuringALevelLoadTheWaitSaysSoUntilTheNetworkComes) {
  Network(NetworkReachability::NotReachable);
  // The switch must really have started, since a scene load under way is what makes the wait show
  // its panel.
  ASSERT_TRUE(SceneManagement::SceneLoaderBase::SwitchToScene(
      "Other", SceneManagement::TransitionMethod::Tween, 0.1f, engine::LoadSceneMode::Single));
  const engine::RoutineHandle wait = StartWait();
  WarningPanel* waiting = Shown();
  ASSERT_NE(waiting, nullptr);
  EXPECT_EQ(waiting->warning_text->text, "Waiting for network connection");

  Tick(3);
  EXPECT_FALSE(waiting->disposed);
  Network(NetworkReachability::ReachableViaCarrierDataNetwork);
  // Without this the arrival of mobile data would not be enough to end the wait; with the flag
  // false any network will do.
  NetworkReachabilityHandler::isUseWiFiOnly = false;
  Tick();
  // The wait closes its own panel when it ends; no button was pressed.
  EXPECT_TRUE(waiting->disposed);
  EXPECT_FALSE(wait.running());
}

TEST_F(NetworkReachabilityTest, TheWaitForANetworkLastsOnlyWhileItsConditionHolds) {
  Network(NetworkReachability::NotReachable);
  bool still_wanted = true;
  // The condition captures the local by reference, so clearing it below reaches the wait already
  // running.
  const engine::RoutineHandle wait = CoroutineHandler::Start(
      NetworkReachabilityHandler::WaitAllowLoading([&still_wanted] { return still_wanted; }));
  Tick(3);
  EXPECT_TRUE(wait.running());

  still_wanted = false;
  Tick();
  EXPECT_FALSE(wait.running());
  // The closing report names the state at the end of the wait, which here is still no network,
  // because the condition and not a connection ended it.
  EXPECT_EQ(Reports(), (Strings{"DownloadFromServer Network Status=not connected",
                                "DownloadFromServer Network Continue=not connected"}));
}

class RussianNetworkReachabilityTest : public NetworkReachabilityTest {
 protected:
  // The language belongs to the device of the engine built in the base SetUp, so it can only be
  // set afterwards, and before the first text is asked for.
  void SetUp() override {
    NetworkReachabilityTest::SetUp();
    engine().device().system_language = "Russian";
  }
};

TEST_F(RussianNetworkReachabilityTest, TheMessagesSpeakRussian) {
  EXPECT_EQ(NetworkReachabilityHandler::LangTextWaitNetworcConnection(),
            "Ожидание сетевого подключения");
  Network(NetworkReachability::ReachableViaCarrierDataNetwork);
  // The handle is not needed: the prompt is already up when `Start` returns.
  StartWait();
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Shown()->warning_text->text, "Рекомендуется использовать только сеть WiFi");
  EXPECT_EQ(Shown()->toggle_text->text, "Использовать WiFi сеть");
}

}  // namespace
}  // namespace Kelvo::ServiceTests
