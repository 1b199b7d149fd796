// The table of script verbs walked whole: every verb reads from a sample line and plays in a
// booted game, and what it plays shows (a frame run, a state set, a failure only its play
// gives), so a verb that reads but plays nothing, or a verb with no sample here, fails.
#include "app/script_verbs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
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
#include "engine/input.h"
#include "engine/math/random.h"
#include "engine/objects/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "tests/app/loopback_promotion.h"
#include "tests/support/packaged_resources.h"
#include "tests/support/temporary_folder.h"

namespace {

using Kelvo::ADS::Sdk::SimulatedEditionSdk;

// The phone platform, so that the ad verbs reach the simulated ad SDK.
engine::EngineOptions OnThePhone() {
  engine::EngineOptions options = engine::testing::WithPackagedResources();
  // Only the platform differs from the packaged options; the samples for `ad-fill`, `ad-fail` and
  // `ad-dislike` check first that the simulated SDK is really there.
  options.platform = engine::Platform::Android;
  return options;
}

// The parameter is a verb's name. The test framework builds a new fixture for each parameter, so a
// sample that quits, pauses or adds objects does so in a game of its own.
class VerbWalk : public testing::TestWithParam<std::string> {
 public:
  // The order matters: the game is constructed, then the promotion server is set to loopback, and
  // only then does Boot run, so boot already finds the loopback setting in place.
  VerbWalk() : game_(OnThePhone()) {
    app::testing::PromotionOnLoopback();
    game_.Boot();
  }

  // Public because the samples are lambdas outside the class and judge a verb by the engine state
  // it leaves.
  engine::Engine& engine() { return game_.engine(); }

  // Plays `text`, which uses the verb walked, and expects no failure.
  void Plays(const std::string& text) {
    const app::ScriptOutcome outcome = Play(text);
    // The first message is added to the report; the test for an empty list is needed because Play
    // returns an empty outcome when the text does not parse.
    EXPECT_EQ(outcome.failures, 0) << (outcome.messages.empty() ? "" : outcome.messages[0]);
  }
  // Plays `text` and expects the one failure it gives to contain `message`.
  void Fails(const std::string& text, const std::string& message) {
    const app::ScriptOutcome outcome = Play(text);
    // An assertion rather than an expectation, so that `messages[0]` is not read from an empty
    // list. It leaves only this method; the sample that called it goes on to its next check.
    ASSERT_EQ(outcome.messages.size(), 1u) << "its play gave no failure, or more than one";
    EXPECT_NE(outcome.messages[0].find(message), std::string::npos) << outcome.messages[0];
  }
  // The frames run since the sample began.
  int64_t Frames() { return engine().clock().frame_count() - frames_at_start_; }

 private:
  // Parses the text, checks that the walked verb is among its commands, notes the frame count and
  // runs the script on the booted engine. Plays and Fails differ only in what they demand of the
  // outcome.
  app::ScriptOutcome Play(const std::string& text) {
    auto script = app::ParseScript(text);
    // The streamed part is evaluated only when the check fails, so `error()` is not asked of a
    // script that parsed.
    EXPECT_TRUE(script.ok()) << script.error().message;
    if (!script.ok())
      return {};
    // Looks at the parsed commands and not at the text, so a verb's name that appears merely as an
    // argument does not count. A sample put under the wrong verb fails here even if it plays well.
    bool uses_the_verb = false;
    for (const app::ScriptCommand& c : script->commands)
      uses_the_verb = uses_the_verb || c.verb == GetParam();
    EXPECT_TRUE(uses_the_verb) << "the sample \"" << text << "\" does not use " << GetParam();
    // Taken anew for each play, after boot, so Frames counts neither boot's frames nor those of an
    // earlier play in the same sample.
    frames_at_start_ = engine().clock().frame_count();
    // The last argument is the virtual time of one frame in seconds; the frame counts expected of
    // `wait`, `wait-scene` and `drag` follow from it.
    return app::RunScript(*script, engine(), log_, 0.1);
  }

  // Declared before the game, so it is constructed first and destroyed last, and is in place while
  // the game boots. The log verbs search it.
  engine::LogCapture log_;
  app::Game game_;
  int64_t frames_at_start_ = 0;
};

// Null when the slot is empty or holds an SDK of another type, so callers check the result before
// they use it.
std::shared_ptr<SimulatedEditionSdk> Simulated() {
  return std::dynamic_pointer_cast<SimulatedEditionSdk>(
      Kelvo::ADS::Sdk::SdkSlot<Kelvo::ADS::Sdk::EditionAdSdk>::Get());
}

// Each verb's sample and what shows that it played.
const std::map<std::string_view, std::function<void(VerbWalk&)>>& Samples() {
  using W = VerbWalk;
  // Built on the first call and shared by both tests below; the keys view string literals, which
  // live as long as the program. A verb that changes something is judged by the state it leaves.
  // Most checking verbs are given a condition that does not hold, since a check that passes would
  // leave nothing to see.
  static const std::map<std::string_view, std::function<void(VerbWalk&)>> samples = {
      {"wait",
       [](W& w) {
         // 0.5 s at 0.1 s a frame is 5 frames.
         w.Plays("wait 0.5");
         EXPECT_EQ(w.Frames(), 5);
       }},
      {"frames",
       [](W& w) {
         w.Plays("frames 3");
         EXPECT_EQ(w.Frames(), 3);
       }},
      {"wait-scene",
       [](W& w) {
         // The limit of 0.2 s is 2 frames at 0.1 s each; the frame count shows that the verb
         // waited out its limit and did not give up at once.
         w.Fails("wait-scene Nowhere 0.2", "script line 1: scene Nowhere did not become active");
         EXPECT_EQ(w.Frames(), 2);
       }},
      {"expect-scene", [](W& w) { w.Fails("expect-scene Nowhere", ", expected Nowhere"); }},
      {"scene", [](W& w) { w.Fails("scene 999", "no scene at build position 999"); }},
      {"seed",
       [](W& w) {
         // The first number drawn after the verb must equal the first one drawn after seeding the
         // engine's generator directly with the same 7. The wide range makes an accidental match
         // very unlikely.
         w.Plays("seed 7");
         const int drawn = engine::Random::Range(0, 1000000);
         w.engine().random().Seed(7);
         EXPECT_EQ(engine::Random::Range(0, 1000000), drawn);
       }},
      {"pause",
       [](W& w) {
         w.Plays("pause");
         EXPECT_TRUE(w.engine().applicationPaused());
       }},
      {"resume",
       [](W& w) {
         // Paused first, because a game that was never paused would also pass the check below.
         w.Plays("pause\nresume");
         EXPECT_FALSE(w.engine().applicationPaused());
       }},
      {"screenshot",
       [](W& w) {
         const engine::testing::TemporaryFolder folder("verb_walk");
         // The folder is new for this sample, so the file can only come from the verb. Its
         // presence is checked, not what the picture shows.
         w.Plays("frames 1\nscreenshot " + (folder.path() / "frame.png").string());
         EXPECT_TRUE(std::filesystem::exists(folder.path() / "frame.png"));
       }},
      {"quit",
       [](W& w) {
         w.Plays("quit");
         EXPECT_TRUE(w.engine().hasQuit());
       }},
      {"repeat",
       [](W& w) {
         // Three passes of 2 frames make 6.
         w.Plays("repeat 3\nframes 2\nend");
         EXPECT_EQ(w.Frames(), 6);
       }},
      {"end",
       [](W& w) {
         // Nested on purpose: each outer pass runs 2 inner frames and 1 more, so 2 x (2 + 1) = 6.
         // The count depends on each `end` closing the nearest open `repeat`.
         w.Plays("repeat 2\nrepeat 2\nframes 1\nend\nframes 1\nend");
         EXPECT_EQ(w.Frames(), 6);
       }},
      {"key",
       [](W& w) {
         // The frame after the verb is the one in which the key counts as just pressed, and the
         // check reads the input while that frame is still the latest.
         w.Plays("key Space\nframes 1");
         EXPECT_TRUE(w.engine().input().GetKeyDown(engine::KeyCode::Space));
       }},
      {"tap",
       [](W& w) {
         w.Plays("tap 10 20\nframes 1");
         EXPECT_TRUE(w.engine().input().GetMouseButtonDown(0));
         EXPECT_EQ(w.engine().input().mousePosition(), (engine::Vector2{10, 20}));
       }},
      {"drag",
       [](W& w) {
         // A drag of 0.1 s has one moving step at 0.1 s a frame, with a frame before it for the
         // press and one after it for the release. The run ends on the release, so the button
         // reads as just let go at the end point.
         w.Plays("drag 1 2 30 40 0.1");
         EXPECT_EQ(w.Frames(), 3) << "down, one step, up";
         EXPECT_TRUE(w.engine().input().GetMouseButtonUp(0));
         EXPECT_EQ(w.engine().input().mousePosition(), (engine::Vector2{30, 40}));
       }},
      {"type",
       [](W& w) {
         auto* field = engine::GameObject::Create("Form", engine::TransformKind::Rect)
                           ->AddComponent<engine::InputField>();
         // The first word names the object; the rest of the line, spaces included, is the text
         // typed.
         w.Plays("type Form 42 and more");
         EXPECT_EQ(field->text, "42 and more");
       }},
      {"expect-pref",
       [](W& w) { w.Fails("expect-pref int Missing 1", "preference Missing is not set"); }},
      {"set-pref",
       [](W& w) {
         w.Plays("set-pref int Walked 3");
         // The fallback of 0 differs from the 3 written, so an unwritten preference cannot pass.
         EXPECT_EQ(w.engine().preferences().GetInt("Walked", 0), 3);
       }},
      {"expect-log",
       [](W& w) { w.Fails("expect-log never said", "no log line contains \"never said\""); }},
      {"expect-log-count",
       [](W& w) {
         w.Fails("expect-log-count 1 never said",
                 "0 log line(s) contain \"never said\", expected 1");
       }},
      {"expect-active",
       [](W& w) { w.Fails("expect-active Nowhere", "no active object named Nowhere"); }},
      {"expect-inactive",
       [](W& w) {
         engine::GameObject::Create("Shown");
         w.Fails("expect-inactive Shown", "Shown is active");
       }},
      {"expect-text",
       [](W& w) {
         engine::GameObject::Create("Sign", engine::TransformKind::Rect)
             ->AddComponent<engine::Text>()
             ->text = "hello";
         w.Fails("expect-text Sign goodbye", "Sign shows \"hello\", expected \"goodbye\"");
       }},
      {"expect-time-scale",
       [](W& w) { w.Fails("expect-time-scale 5", "time scale is 1, expected 5"); }},
      {"expect-played",
       [](W& w) { w.Fails("expect-played never heard", "no source began the clip never heard"); }},
      {"expect-playing",
       [](W& w) { w.Fails("expect-playing never heard", "the clip never heard is not playing"); }},
      {"expect-state",
       [](W& w) {
         engine::GameObject::Create("Plain");
         w.Fails("expect-state Plain Shown", "Plain has no animator");
       }},
      {"expect-sprite",
       [](W& w) {
         engine::GameObject::Create("Plain");
         w.Fails("expect-sprite Plain n7", "Plain shows no sprite");
       }},
      {"ad-fill",
       [](W& w) {
         // Stops this sample, and not the whole run, when there is no simulated SDK, before the
         // pointer is used below.
         ASSERT_NE(Simulated(), nullptr);
         w.Plays("ad-fill off");
         EXPECT_FALSE(Simulated()->fill());
       }},
      {"ad-fail",
       [](W& w) {
         ASSERT_NE(Simulated(), nullptr);
         w.Plays("ad-fail on");
         EXPECT_TRUE(Simulated()->fail());
       }},
      {"network",
       [](W& w) {
         w.Plays("network none");
         EXPECT_EQ(w.engine().device().reachability, engine::NetworkReachability::NotReachable);
       }},
      {"orientation",
       [](W& w) {
         w.Plays("orientation face-down");
         EXPECT_EQ(w.engine().device().orientation, engine::DeviceOrientation::FaceDown);
       }},
      {"may-rotate",
       [](W& w) {
         // Both directions are played, so whichever value the device starts with, one of the two
         // plays has to change it.
         w.Plays("may-rotate off");
         EXPECT_FALSE(w.engine().device().autorotation.portrait);
         w.Plays("may-rotate on");
         EXPECT_TRUE(w.engine().device().autorotation.portrait);
       }},
      {"screen",
       [](W& w) {
         w.Plays("screen 1440 1080");
         EXPECT_EQ(engine::Screen::width(), 1440);
         EXPECT_EQ(engine::Screen::height(), 1080);
       }},
      {"ad-dislike",
       [](W& w) {
         ASSERT_NE(Simulated(), nullptr);
         w.Plays("ad-dislike cancel");
         EXPECT_EQ(Simulated()->dislike(), SimulatedEditionSdk::Dislike::Cancel);
       }},
      {"app-installed",
       [](W& w) {
         w.Plays("app-installed com.kelvo.cars");
         EXPECT_TRUE(w.engine().device().package_manager->HasLaunchIntent("com.kelvo.cars"));
       }},
      {"app-query-fails",
       [](W& w) {
         // The same question that `app-installed` makes true has to throw here instead of giving
         // an answer.
         w.Plays("app-query-fails com.kelvo.cars");
         EXPECT_THROW(w.engine().device().package_manager->HasLaunchIntent("com.kelvo.cars"),
                      engine::JavaException);
       }},
      {"notification-plugin",
       [](W& w) {
         // With the plug-in off, looking up its class by name finds nothing.
         w.Plays("notification-plugin off");
         EXPECT_EQ(engine::FindJavaClass(Kelvo::NativeNotifications::kPluginClass), nullptr);
       }},
      {"promo-debug",
       [](W& w) {
         w.Plays("promo-debug on");
         EXPECT_TRUE(PromoPlugin::PromoModule::debug);
       }},
  };
  return samples;
}

// The assertions run in the order of their dependence: the table has the verb, its row can read
// and play, a sample exists, and only then is the sample called. A new row without a sample
// therefore fails by name.
TEST_P(VerbWalk, ReadsFromItsSampleAndPlays) {
  const app::ScriptVerb* verb = app::FindScriptVerb(GetParam());
  ASSERT_NE(verb, nullptr);
  ASSERT_NE(verb->read, nullptr);
  ASSERT_NE(verb->play, nullptr) << GetParam() << " reads but has nothing to play";
  const auto sample = Samples().find(GetParam());
  ASSERT_NE(sample, Samples().end()) << GetParam() << " has no sample here: add one that shows "
                                     << "what it plays";
  sample->second(*this);
}

// The names come from the table itself, so a new row gets its own case with no change here.
std::vector<std::string> VerbNames() {
  std::vector<std::string> names;
  for (const app::ScriptVerb& verb : app::ScriptVerbs())
    names.emplace_back(verb.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(EveryVerb, VerbWalk, testing::ValuesIn(VerbNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           // Test names may hold only letters, digits and underscores, so
                           // `expect-log-count` becomes `expect_log_count`.
                           std::string name = info.param;
                           for (char& c : name)
                             c = c == '-' ? '_' : c;
                           return name;
                         });

// Covers what the walk cannot see: two rows of one name, and a sample whose verb has gone from the
// table, which no parameter would ever reach.
TEST(ScriptVerbTable, NamesEachVerbOnceWithItsHelpAndNoSampleIsLeftOver) {
  std::set<std::string_view> names;
  for (const app::ScriptVerb& verb : app::ScriptVerbs()) {
    // `insert` returns false in `second` when the name is already in the set.
    EXPECT_TRUE(names.insert(verb.name).second) << verb.name << " has two rows";
    EXPECT_FALSE(verb.help.empty()) << verb.name;
    // The least and most number of words may be equal, for a verb that takes a fixed number.
    EXPECT_LE(verb.words.least, verb.words.most) << verb.name;
  }
  for (const auto& [name, sample] : Samples())
    EXPECT_TRUE(names.contains(name)) << "the sample of " << name << " names no verb";
}

}  // namespace
