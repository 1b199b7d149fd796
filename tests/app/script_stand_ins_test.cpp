#include "app/script_stand_ins.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/sdk/sdk_slot.h"
#include "ads/sdk/simulated_edition_sdk.h"
#include "app/game.h"
#include "app/script.h"
#include "engagement/notifications/native_notifications.h"
#include "engagement/promo/promo_module.h"
#include "engine/device.h"
#include "engine/device/java_class.h"
#include "engine/device/package_manager.h"
#include "engine/log.h"
#include "tests/app/loopback_promotion.h"
#include "tests/app/script_run.h"
#include "tests/support/packaged_resources.h"

namespace {

using Kelvo::ADS::Sdk::EditionAdSdk;
using Kelvo::ADS::Sdk::SdkSlot;
using Kelvo::ADS::Sdk::SimulatedEditionSdk;

// Overrides the platform alone, so both platforms boot from the same packaged resources and a
// difference between two runs comes from the platform.
engine::EngineOptions OnPlatform(engine::Platform platform) {
  engine::EngineOptions options = engine::testing::WithPackagedResources();
  options.platform = platform;
  return options;
}

// Boots a fresh game for each test and platform. GetParam() is already valid in the constructor,
// which is why the game can be built from it in the initialiser list.
class StandInRun : public testing::TestWithParam<engine::Platform> {
 protected:
  StandInRun() : game_(OnPlatform(GetParam())) {
    // Comes before Boot so that it is in place when start-up runs.
    app::testing::PromotionOnLoopback();
    game_.Boot();
  }

  // Plays on the same game and log each time, so a second Run in a test starts from the state the
  // first one left.
  app::ScriptOutcome Run(const std::string& text) { return PlayScriptText(text, game_, log_); }

  // Declared before game_, so it is built first and destroyed last; the capture is there for the
  // game's whole life, from constructor to destructor.
  engine::LogCapture log_;
  app::Game game_;
};

TEST_P(StandInRun, DeviceVerbsSetThePhonesState) {
  EXPECT_EQ(Run("network none\norientation portrait-upside-down\nmay-rotate on\n").failures, 0);
  // A reference, not a copy: the checks after the second Run read the new state through it.
  const engine::DeviceState& device = game_.engine().device();
  EXPECT_EQ(device.reachability, engine::NetworkReachability::NotReachable);
  EXPECT_EQ(device.orientation, engine::DeviceOrientation::PortraitUpsideDown);
  EXPECT_TRUE(device.autorotation.portrait);
  EXPECT_EQ(Run("network wifi\nmay-rotate off\n").failures, 0);
  EXPECT_EQ(device.reachability, engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_FALSE(device.autorotation.portrait);
  // Turning may-rotate off refuses portrait but leaves this landscape side allowed, so the verb
  // does not lock the screen altogether.
  EXPECT_TRUE(device.autorotation.landscape_left);
}

TEST_P(StandInRun, AdVerbsReachTheSimulatedSdkOnlyOnThePhone) {
  // Expected to pass on both platforms: a verb that finds no simulated SDK to act on is not a
  // failure of the script.
  EXPECT_EQ(Run("ad-fill off\nad-fail on\n").failures, 0);
  // The cast gives null both for an empty slot and for one that holds another kind of SDK.
  const auto simulated =
      std::dynamic_pointer_cast<SimulatedEditionSdk>(SdkSlot<EditionAdSdk>::Get());
  if (GetParam() != engine::Platform::Android) {
    EXPECT_EQ(simulated, nullptr);
    return;
  }
  // ASSERT ends the test here on null, before the pointer is used below.
  ASSERT_NE(simulated, nullptr);
  EXPECT_FALSE(simulated->fill());
  EXPECT_TRUE(simulated->fail());
  // The pointer taken earlier is read again afterwards, so the verbs must change that same object
  // and not put a new one in the slot.
  EXPECT_EQ(Run("ad-fill on\nad-fail off\n").failures, 0);
  EXPECT_TRUE(simulated->fill());
  EXPECT_FALSE(simulated->fail());
}

// The package manager's answers, the notification plug-in and the dislike dialogue are the
// simulated phone's; off the phone the verbs find none of them and change nothing.
TEST_P(StandInRun, PhoneVerbsSetThePackageManagerThePluginAndTheDislikeDialogue) {
  EXPECT_EQ(Run("app-installed com.kelvo.cars\napp-query-fails com.kelvo.zoo\n"
                "ad-dislike select\nnotification-plugin off\npromo-debug on\n")
                .failures,
            0);
  EXPECT_TRUE(PromoPlugin::PromoModule::debug) << "the module's own switch, on every platform";
  const engine::DeviceState& device = game_.engine().device();
  const std::string plugin(Kelvo::NativeNotifications::kPluginClass);
  if (GetParam() != engine::Platform::Android) {
    EXPECT_EQ(device.package_manager, nullptr);
    // Switching the plug-in on must not add its class where no simulated phone exists, and must
    // not fail the script either.
    EXPECT_EQ(Run("notification-plugin on\n").failures, 0);
    EXPECT_FALSE(device.java_classes.contains(plugin));
    return;
  }
  ASSERT_NE(device.package_manager, nullptr);
  EXPECT_TRUE(device.package_manager->HasLaunchIntent("com.kelvo.cars"));
  EXPECT_FALSE(device.package_manager->HasLaunchIntent("com.kelvo.boats"));
  // A failing query throws, which differs from the plain false given for a package that is not
  // installed.
  EXPECT_THROW(device.package_manager->HasLaunchIntent("com.kelvo.zoo"), engine::JavaException);
  EXPECT_FALSE(device.java_classes.contains(plugin));
  const auto simulated =
      std::dynamic_pointer_cast<SimulatedEditionSdk>(SdkSlot<EditionAdSdk>::Get());
  ASSERT_NE(simulated, nullptr);
  EXPECT_EQ(simulated->dislike(), SimulatedEditionSdk::Dislike::Select);

  EXPECT_EQ(Run("notification-plugin on\nad-dislike off\npromo-debug off\n").failures, 0);
  EXPECT_NE(engine::FindJavaClass(plugin), nullptr);
  EXPECT_EQ(simulated->dislike(), SimulatedEditionSdk::Dislike::Off);
  EXPECT_FALSE(PromoPlugin::PromoModule::debug);
}

TEST_P(StandInRun, ExpectInactiveFailsWhileTheObjectIsShown) {
  const app::ScriptOutcome outcome =
      Run("wait 1\nexpect-inactive NoSuchThing\nexpect-inactive DarvoSdk\n");
  EXPECT_EQ(outcome.failures, 1);
  ASSERT_EQ(outcome.messages.size(), 1u);
  EXPECT_NE(outcome.messages[0].find("line 3: DarvoSdk is active"), std::string::npos);
}

// The last argument names each instance after its platform, so a failure reads as Desktop or
// Android and not as an index.
INSTANTIATE_TEST_SUITE_P(Platforms, StandInRun,
                         testing::Values(engine::Platform::Desktop, engine::Platform::Android),
                         [](const auto& info) {
                           return info.param == engine::Platform::Android ? "Android" : "Desktop";
                         });

// A stand-in as the command line gives it: NAME=VALUE, read by the verb NAME's row.
TEST(StandInOption, ReadsAsItsVerbOrSaysWhatIsWrong) {
  struct Case {
    std::string text;
    std::string error;  // empty when it reads
  };
  const Case cases[] = {
      {"may-rotate=on", ""},
      {"orientation=face-up", ""},
      {"app-installed=com.kelvo.cars", ""},
      {"ad-dislike=cancel", ""},
      {"may-rotate", "may-rotate: not NAME=VALUE"},
      {"=on", "=on: not NAME=VALUE"},
      {"may-rotate=", "may-rotate=: not NAME=VALUE"},
      {"tap=Play", "tap=Play: no stand-in is named tap"},
      {"ad-dislike=maybe", "ad-dislike=maybe: ad-dislike is off, cancel or select, not 'maybe'"},
      {"orientation=sideways", "orientation=sideways: unknown orientation 'sideways'"},
  };
  for (const Case& c : cases) {
    const engine::Result<app::ScriptCommand> read = app::ReadStandIn(c.text);
    if (c.error.empty()) {
      ASSERT_TRUE(read.ok()) << c.text << ": " << read.error().message;
      // Joining the verb and its first argument must give back the text as it was typed.
      EXPECT_EQ(read->verb + "=" + read->args.at(0), c.text);
    } else {
      ASSERT_FALSE(read.ok()) << c.text;
      // Compares the start of the message, so the reader may add more words after the expected
      // part.
      EXPECT_EQ(read.error().message.substr(0, c.error.size()), c.error) << c.text;
    }
  }
}

// Each text must be one that ReadStandIn accepts, because the result is dereferenced without
// looking at ok().
std::vector<app::ScriptCommand> StandIns(std::initializer_list<const char*> texts) {
  std::vector<app::ScriptCommand> commands;
  for (const char* text : texts)
    commands.push_back(*app::ReadStandIn(text));
  return commands;
}

// Whether the screen may turn is read once, before the first scene: set before the start it
// starts the orientation monitor, and the same verb played once the game has booted is too late.
TEST(StandInsBeforeTheStart, ReachWhatTheStartReads) {
  engine::LogCapture log;
  {
    app::Game game(OnPlatform(engine::Platform::Android));
    app::SetStandIns(StandIns({"may-rotate=on", "orientation=portrait"}), game.engine(), log);
    game.Boot();
    // Gives the monitor time to start while the phone is still in portrait, so that the turn below
    // is a change it can notice.
    game.engine().RunFor(0.5);
    game.engine().device().orientation = engine::DeviceOrientation::LandscapeRight;
    game.engine().RunFor(0.1);
    game.Quit();
  }
  EXPECT_EQ(log.Count("DeviceOrientationMonitor :: starting"), 1);
  // One change for one turn: the orientation it started with is not reported as a change.
  EXPECT_EQ(log.Count("DeviceOrientationMonitor :: orientation changed"), 1);
  EXPECT_FALSE(log.Contains("autorotation is not enabled"));
  // Without this the second game's checks would also see the lines of the first.
  log.Clear();
  {
    app::Game game(OnPlatform(engine::Platform::Android));
    game.Boot();
    app::SetStandIns(StandIns({"may-rotate=on"}), game.engine(), log);
    game.engine().RunFor(0.5);
    game.Quit();
  }
  EXPECT_TRUE(log.Contains("autorotation is not enabled, monitor will not start"));
  EXPECT_FALSE(log.Contains("DeviceOrientationMonitor :: starting"));
}

// Off the phone the simulated phone's stand-ins change nothing, and the log says so once each;
// the device's own (the network, how it is held) hold on every platform.
TEST(StandInsBeforeTheStart, OffThePhoneTheSimulatedPhonesAreToldOnce) {
  engine::LogCapture log;
  app::Game game(OnPlatform(engine::Platform::Desktop));
  app::SetStandIns(StandIns({"app-installed=com.kelvo.cars", "app-installed=com.kelvo.zoo",
                             "ad-dislike=cancel", "network=none"}),
                   game.engine(), log);
  EXPECT_EQ(log.Count("--stand-in app-installed reaches the simulated phone"), 1);
  EXPECT_EQ(log.Count("--stand-in ad-dislike reaches the simulated phone"), 1);
  EXPECT_EQ(log.Entries(engine::LogLevel::Warning).size(), 2u);
  EXPECT_EQ(game.engine().device().reachability, engine::NetworkReachability::NotReachable);
}

}  // namespace
