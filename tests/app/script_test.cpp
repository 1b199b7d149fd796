/*
 * Tests the script language from text to effect. The first half hands text to ParseScript, or a
 * file to LoadScript, and compares the error message or the commands that come out. The second
 * half plays text in a game through the fixture's Run and compares the outcome's failures and
 * messages with the state of the engine. A failed expectation is recorded with its line and the
 * script goes on, so one script can hold many checks. Within a test the game is shared between
 * runs, so clock, input and preferences carry over from one to the next.
 */
#include "app/script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/game.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/camera.h"
#include "engine/io/texture.h"
#include "engine/math/random.h"
#include "engine/objects/game_object.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/selectable.h"
#include "tests/app/script_run.h"
#include "tests/support/files.h"
#include "tests/support/temporary_folder.h"

namespace {

// One row of the syntax table: a script and what the parser must say about it. The name also
// becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct SyntaxCase {
  const char* name;
  const char* text;
  const char* error;  // part of the message; nullptr when the script is valid
  // GoogleTest finds this by argument-dependent lookup and prints the row's name; without it a
  // failure would show the struct as raw bytes.
  friend void PrintTo(const SyntaxCase& c, std::ostream* out) { *out << c.name; }
};

class ScriptSyntax : public testing::TestWithParam<SyntaxCase> {};

// Looks for the expected words anywhere in the message, so a row may give just the part it cares
// about, with or without the line number.
TEST_P(ScriptSyntax, ReportsTheLineOfAnError) {
  auto script = app::ParseScript(GetParam().text);
  if (GetParam().error == nullptr) {
    // The streamed part is evaluated when the check fails, so error() is not asked of a script
    // that parsed.
    EXPECT_TRUE(script.ok()) << script.error().message;
  } else {
    ASSERT_FALSE(script.ok());
    EXPECT_NE(script.error().message.find(GetParam().error), std::string::npos)
        << script.error().message;
  }
}

// Many rows sit on either side of a limit. A seed of 4294967295 passes and 4294967296 does not;
// wait 0 passes, but 1e-320, above zero yet under a microsecond, is refused. 1e308 is a number and
// too long, while 1e400 does not fit a double and so is "not a number"; 1e39 fails for a tap
// because points are floats. A string preference takes 1e30 as plain text. An unclosed repeat is
// reported at the line that opened it, a stray end at its own line.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptSyntax,
    testing::Values(
        SyntaxCase{"OnlyAComment", "# only a comment\n\n", nullptr},
        SyntaxCase{"WaitsFramesKeysQuit",
                   "wait 1.5\nframes 3 # trailing comment\nkey Escape\nquit\n", nullptr},
        SyntaxCase{"ExpectLogTakesTheRest", "expect-log some words here\n", nullptr},
        SyntaxCase{"ExpectHeardTakesANameWithBlanksAndALevel", "expect-heard star lost 0.5\n",
                   nullptr},
        SyntaxCase{"ExpectHeardsLevelIsFromZeroToOne", "expect-heard tone 1.5\n",
                   "expect-heard takes a level from 0 to 1, not '1.5'"},
        SyntaxCase{"ExpectLogCountTakesANumberAndTheRest", "expect-log-count 0 some words\n",
                   nullptr},
        SyntaxCase{"StandInsReadTheirWords",
                   "ad-fill off\nad-fail on\nnetwork carrier\norientation face-up\n"
                   "may-rotate on\nexpect-inactive AdClose\n",
                   nullptr},
        SyntaxCase{"AdFillIsOnOrOff", "ad-fill maybe\n", "line 1: ad-fill is on or off"},
        SyntaxCase{"NetworkOfAnotherKind", "wait 1\nnetwork 5g\n",
                   "line 2: network is none, carrier or wifi"},
        SyntaxCase{"OrientationUnknownWord", "orientation sideways\n",
                   "line 1: unknown orientation 'sideways'"},
        SyntaxCase{"MayRotateTakesOneWord", "may-rotate\n", "line 1"},
        SyntaxCase{"ScreenTakesAWidthAndAHeight", "screen 1440 1080\nscreen 1440\n", "line 2"},
        SyntaxCase{"ScreenSidesAreWholePixels", "screen 1440 0\n",
                   "line 1: '0' is not a screen side in pixels (1 to 16384)"},
        SyntaxCase{"ScreenSidesHaveAnEnd", "screen 20000 1080\n",
                   "line 1: '20000' is not a screen side in pixels"},
        SyntaxCase{"ExpectLogCountNotANumber", "expect-log-count once said\n",
                   "line 1: expect-log-count takes a whole number"},
        SyntaxCase{"ExpectLogCountWithoutText", "expect-log-count 2\n",
                   "wrong number of arguments for 'expect-log-count'"},
        SyntaxCase{"TypeWithoutText", "type Code\n", "wrong number of arguments for 'type'"},
        SyntaxCase{"WaitNotANumber", "wait soon\n", "line 1: wait time 'soon' is not a number"},
        SyntaxCase{"UnknownCommand", "frames 1\njump 3\n", "line 2: unknown command 'jump'"},
        SyntaxCase{"UnknownKey", "key Hyper\n", "unknown key 'Hyper'"},
        SyntaxCase{"UnknownPrefType", "expect-pref bool K 1\n", "int, float or string"},
        SyntaxCase{"WaitSceneTooManyArguments", "wait-scene MainMenu 3 4\n",
                   "wrong number of arguments"},
        SyntaxCase{"WaitInfinite", "wait inf\n", "not a number"},
        SyntaxCase{"TapsAndDrags",
                   "tap Play\ntap 10 20.5\ndrag Knob 5 5\ndrag Knob 5 5 0.3\n"
                   "drag 1 2 3 4\ndrag 1 2 3 4 0\n",
                   nullptr},
        SyntaxCase{"TapWithoutTarget", "tap\n", "line 1: wrong number of arguments for 'tap'"},
        SyntaxCase{"TapPointNotANumber", "tap 10 x\n", "line 1: 'x' is not a number"},
        SyntaxCase{"TapNameAndPoint", "tap Play 5 5\n", "wrong number of arguments for 'tap'"},
        SyntaxCase{"DragNameOneCoordinate", "drag Knob 5\n",
                   "wrong number of arguments for 'drag'"},
        SyntaxCase{"DragPointNotANumber", "drag Knob 5 y\n", "'y' is not a number"},
        SyntaxCase{"DragNameTooManyArguments", "drag Knob 1 2 3 4\n",
                   "wrong number of arguments for 'drag'"},
        SyntaxCase{"DragThreeNumbers", "drag 1 2 3\n",
                   "drag takes NAME X Y [SECONDS] or X1 Y1 X2 Y2"},
        SyntaxCase{"DragNegativeTime", "frames 1\ndrag 1 2 3 4 -1\n",
                   "line 2: drag time '-1' is negative"},
        // Numbers out of their command's range, each read once, by the parser.
        SyntaxCase{"NumbersInRange",
                   "wait 0\nframes 0\nframes 2147483647\nwait 4e12\nwait-scene A 0.001\n", nullptr},
        SyntaxCase{"FramesPastTheLargestInt", "frames 3000000000\n",
                   "line 1: frames takes a whole number from 0 to "
                   "2147483647, not '3000000000'"},
        SyntaxCase{"FramesInExponentForm", "frames 1e10\n", "line 1: frames takes a whole number"},
        SyntaxCase{"FramesFraction", "frames 2.9\n", "line 1: frames takes a whole number"},
        SyntaxCase{"FramesNegative", "frames -1\n", "line 1: frames takes a whole number"},
        SyntaxCase{"WaitNegative", "wait -5\n", "line 1: wait time '-5' is negative"},
        SyntaxCase{"WaitBelowAMicrosecond", "wait 1e-320\n",
                   "line 1: wait time '1e-320' is shorter than a microsecond"},
        SyntaxCase{"WaitTooLong", "wait 1e308\n",
                   "line 1: wait time '1e308' is too long (at most 4.6e+12"},
        SyntaxCase{"WaitOverflowsADouble", "wait 1e400\n",
                   "line 1: wait time '1e400' is not a number"},
        SyntaxCase{"WaitNaN", "wait nan\n", "line 1: wait time 'nan' is not a number"},
        SyntaxCase{"WaitSceneTooLong", "wait-scene A 1e13\n",
                   "line 1: wait-scene time '1e13' is too long"},
        SyntaxCase{"DragTimeTooLong", "drag Knob 5 5 1e300\n",
                   "line 1: drag time '1e300' is too long"},
        SyntaxCase{"TapPointOverflowsAFloat", "tap 1e39 0\n", "line 1: '1e39' is not a number"},
        SyntaxCase{"ExpectPrefIntOutOfRange", "expect-pref int K 1e30\n",
                   "line 1: expect-pref int takes a whole number from -2147483648 to "
                   "2147483647, not '1e30'"},
        SyntaxCase{"ExpectPrefIntFraction", "expect-pref int K 2.5\n",
                   "expect-pref int takes a whole number"},
        SyntaxCase{"ExpectPrefFloatNaN", "expect-pref float K nan\n",
                   "expect-pref float takes a number, not 'nan'"},
        SyntaxCase{"SetPrefIntFraction", "set-pref int Scene2 0.5\n",
                   "line 1: set-pref int takes a whole number"},
        SyntaxCase{"SetPrefUnknownType", "set-pref bool Scene2 1\n",
                   "set-pref takes int, float or string"},
        SyntaxCase{"ExpectPrefValuesInRange",
                   "expect-pref int K -7\nexpect-pref float K 0.5\nexpect-pref string K 1e30\n",
                   nullptr},
        SyntaxCase{"ShownAndHeardChecks",
                   "expect-active Play\nexpect-text Title Hello  world\nexpect-time-scale 0.5\n"
                   "expect-played kd-101\nexpect-playing music1\nexpect-state Panel Shown\n"
                   "scene 3\nscreenshot menu.png\n",
                   nullptr},
        SyntaxCase{"TimeScaleNotANumber", "expect-time-scale none\n",
                   "line 1: 'none' is not a number"},
        SyntaxCase{"ExpectTextWithoutText", "expect-text Title\n",
                   "wrong number of arguments for 'expect-text'"},
        SyntaxCase{"ExpectStateWithoutState", "expect-state Panel\n",
                   "wrong number of arguments for 'expect-state'"},
        SyntaxCase{"ExpectActiveWithoutName", "expect-active\n",
                   "wrong number of arguments for 'expect-active'"},
        SyntaxCase{"SceneNegative", "scene -1\n", "line 1: '-1' is not a build position"},
        SyntaxCase{"SceneFraction", "scene 2.5\n", "'2.5' is not a build position"},
        SyntaxCase{"SceneHuge", "scene 1e300\n", "'1e300' is not a build position"},
        SyntaxCase{"ScreenshotWithoutFile", "screenshot\n",
                   "wrong number of arguments for 'screenshot'"},
        SyntaxCase{"SeedsSpritesAndClipsWithBlanks",
                   "seed 0\nseed 4294967295\nexpect-sprite score n7\nexpect-played star lost\n",
                   nullptr},
        SyntaxCase{"SeedNegative", "seed -1\n", "line 1: '-1' is not a seed"},
        SyntaxCase{"SeedFraction", "seed 2.5\n", "'2.5' is not a seed"},
        SyntaxCase{"SeedTooLarge", "seed 4294967296\n", "'4294967296' is not a seed"},
        SyntaxCase{"RepeatBlocksNest", "repeat 3\nframes 1\nrepeat 2\nwait 1\nend\nend\n", nullptr},
        SyntaxCase{"RepeatWithoutCount", "repeat\nend\n", "line 1: repeat takes a whole number"},
        SyntaxCase{"RepeatZero", "repeat 0\nend\n", "line 1: repeat takes a whole number"},
        SyntaxCase{"RepeatNeverEnded", "frames 1\nrepeat 2\nframes 1\n",
                   "line 2: 'repeat' without its 'end'"},
        SyntaxCase{"EndWithoutRepeat", "frames 1\nend\n", "line 2: 'end' without its 'repeat'"},
        SyntaxCase{"ExpectSpriteWithoutPicture", "expect-sprite score\n",
                   "wrong number of arguments for 'expect-sprite'"}),
    [](const testing::TestParamInfo<SyntaxCase>& info) { return std::string(info.param.name); });

TEST(ScriptRepeat, BlocksStayAsWrittenHoweverManyTimesTheyPlay) {
  // Expanded while read, this asked for ten billion commands.
  auto script = app::ParseScript("repeat 100000\nrepeat 100000\nframes 1\nend\nend\n");
  ASSERT_TRUE(script.ok()) << script.error().message;
  std::vector<std::string> verbs;
  for (const app::ScriptCommand& c : script->commands)
    verbs.push_back(c.verb);
  // The block marks stay in the list as commands of their own, so five lines give five commands
  // whatever the counts are.
  EXPECT_EQ(verbs, (std::vector<std::string>{"repeat", "repeat", "frames", "end", "end"}));
  // A partner is a position in the command list and is set at both ends: the outer repeat at 0
  // points forward to the end at 4, and the inner end at 3 points back to its repeat at 1.
  EXPECT_EQ(script->commands[0].partner, 4u);
  EXPECT_EQ(script->commands[3].partner, 1u);
}

// Words part at any blank a stream would part them at, but never inside a UTF-8 name; a comment
// ends its line, line ends may be "\r\n", and the last line needs no end.
TEST(ScriptWords, BlanksCommentsAndLineEndsPartTheWordsAsWritten) {
  auto script = app::ParseScript(
      "\n  # a comment line\nexpect-state\tКнопка \v\f Idle\r\nexpect-log  a  b\t# note\r\n\r\n"
      "wait 1.5  \t");
  ASSERT_TRUE(script.ok()) << script.error().message;
  ASSERT_EQ(script->commands.size(), 3u);
  const app::ScriptCommand& state = script->commands[0];
  EXPECT_EQ(state.line, 3);
  EXPECT_EQ(state.verb, "expect-state");
  EXPECT_EQ(state.args, (std::vector<std::string>{"Кнопка", "Idle"}));
  const app::ScriptCommand& log = script->commands[1];
  EXPECT_EQ(log.line, 4);
  EXPECT_EQ(log.args, (std::vector<std::string>{"a", "b"}));
  // The arguments lose the blanks between them, while rest keeps the two inner ones; the blanks at
  // both ends and the comment are cut off. Commands that compare whole phrases depend on this.
  EXPECT_EQ(log.rest, "a  b");
  const app::ScriptCommand& wait = script->commands[2];
  EXPECT_EQ(wait.line, 6);
  // The parser has already turned the word into a number, so playing the command need not read it
  // again.
  EXPECT_EQ(wait.seconds, 1.5);
  EXPECT_EQ(wait.rest, "1.5");
}

// The two failures have messages of their own, each with the path, so that a mistyped file name
// can be told from a folder given by mistake.
TEST(ScriptFile, AFolderOrAMissingFileIsAnError) {
  const std::filesystem::path folder = testing::TempDir();
  auto script = app::LoadScript(folder);
  ASSERT_FALSE(script.ok());
  EXPECT_EQ(script.error().message, "cannot read " + folder.string() + ": it is a folder");

  script = app::LoadScript(folder / "no-such-script.txt");
  ASSERT_FALSE(script.ok());
  // The ending is the system's own wording for a file that does not exist.
  EXPECT_EQ(script.error().message, "cannot read " + (folder / "no-such-script.txt").string() +
                                        ": No such file or directory");
}

TEST(ScriptFile, AFileOverTheLimitIsRefusedUnread) {
  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "long.txt";
  // Exactly as many bytes as allowed, nearly all blanks, so that size is the one thing under test.
  std::string text(app::kMaxScriptBytes, ' ');
  // Nine characters replace nine blanks, so the length stays at the limit and the text is still a
  // valid script.
  text.replace(0, 9, "frames 1\n");
  engine::testing::WriteFile(file, text);
  EXPECT_TRUE(app::LoadScript(file).ok()) << "the limit itself is allowed";
  // One blank more is one byte over, and nothing else about the script has changed.
  engine::testing::WriteFile(file, text + " ");
  auto script = app::LoadScript(file);
  ASSERT_FALSE(script.ok());
  EXPECT_EQ(script.error().message, "cannot read " + file.string() +
                                        ": it is larger than 1048576 bytes, the most a script "
                                        "may hold");
  // The file is about a megabyte and lies in the shared temporary folder, so the test does not
  // leave it behind.
  std::filesystem::remove(file);
}

// Bytes an error message cannot show as they are become escapes; text in other scripts stays.
TEST(ScriptSyntaxShown, NulsByteOrderMarksAndStrayBytesAreEscaped) {
  const struct {
    std::string text, error;
  } cases[] = {
      {"\xEF\xBB\xBFwait 1\n", "line 1: unknown command '\\ufeffwait'"},
      {std::string("fr\0ames 1\n", 10), "line 1: unknown command 'fr\\0ames'"},
      {"key \x01\n", "line 1: unknown key '\\x01'"},
      {"tap \xFF\xFE 1\n", "line 1: '\\xff\\xfe' is not a number"},
      {"wait полминуты\n", "line 1: wait time 'полминуты' is not a number"},
  };
  for (const auto& c : cases) {
    auto script = app::ParseScript(c.text);
    ASSERT_FALSE(script.ok()) << c.error;
    EXPECT_NE(script.error().message.find(c.error), std::string::npos) << script.error().message;
  }
}

TEST_F(ScriptRun, BlocksPlayTheirCommandsThatManyTimesInOrder) {
  EXPECT_EQ(Run("frames 1\nrepeat 2\nwait 1\nrepeat 3\nframes 2\nend\nend\nframes 1\n").failures,
            0);
  // At 0.1 s a frame, wait 1 takes 10 frames. The inner block adds 3 times 2, so each outer round
  // is 16 frames and the whole script 1 + 32 + 1 = 34.
  EXPECT_EQ(game_.engine().clock().frame_count(), 1 + 2 * (10 + 3 * 2) + 1);
  // A quit inside blocks that would play ten billion times ends the script at once.
  EXPECT_EQ(Run("repeat 100000\nrepeat 100000\nquit\nend\nend\n").failures, 0);
  EXPECT_TRUE(game_.engine().hasQuit());
}

// Time here is the engine's own and moves 0.1 s a frame: wait 2 is 20 frames, 5 more make 25, and
// 25 frames are 2.5 seconds on the clock.
TEST_F(ScriptRun, WaitsInVirtualTime) {
  EXPECT_EQ(Run("wait 2\nframes 5\n").failures, 0);
  EXPECT_EQ(game_.engine().clock().frame_count(), 25);
  EXPECT_EQ(game_.engine().clock().unscaled_time_us(), 2'500'000);
}

// Mixes passing and failing lines, so that the messages also show that a failure does not stop the
// script and that passing lines say nothing. Of the fifteen lines, eight fail.
TEST_F(ScriptRun, ExpectationsPassAndFailWithTheirLine) {
  game_.engine().preferences().SetInt("controlIsHard", 1);
  game_.engine().preferences().SetString("UID", "abc");
  // One half is exact in binary, so the comparison with the script's 0.5 does not hang on
  // rounding.
  game_.engine().preferences().SetFloat("volume", 0.5f);
  engine::Log::Info("hello from the test");
  const app::ScriptOutcome outcome =
      Run("expect-scene InitScene\n"
          "expect-pref int controlIsHard 1\n"
          "expect-pref string UID abc\n"
          "expect-log hello from the test\n"
          "expect-scene MainMenu\n"
          "expect-pref int Missing 1\n"
          "expect-log never said\n"
          "wait-scene MainMenu 0.5\n"
          "expect-pref float volume 0.5\n"
          "expect-pref int controlIsHard 2\n"
          "expect-pref float volume 0.25\n"
          "expect-log-count 1 hello from   the test\n"
          "expect-log-count 1 hello from the test\n"
          "expect-log-count 0 quite unsaid\n"
          "expect-log-count 2 hello from the test\n");
  // ASSERT, because the checks below index the messages and would read past the end of a shorter
  // list.
  ASSERT_EQ(outcome.failures, 8);
  EXPECT_EQ(outcome.messages[0], "script line 5: active scene is InitScene, expected MainMenu");
  EXPECT_EQ(outcome.messages[1], "script line 6: preference Missing is not set");
  EXPECT_EQ(outcome.messages[2], "script line 7: no log line contains \"never said\"");
  // The wait gives up after its half second and fails like any other check; it does not hold the
  // script until the scene comes.
  EXPECT_EQ(outcome.messages[3], "script line 8: scene MainMenu did not become active");
  EXPECT_EQ(outcome.messages[4], "script line 10: preference controlIsHard is 1, expected 2");
  // The stored float is shown with six decimals, the expected value as the script wrote it.
  EXPECT_EQ(outcome.messages[5], "script line 11: preference volume is 0.500000, expected 0.25");
  // The blanks inside the phrase count: with three of them it matches no log line, while the next
  // script line, with one blank, finds its single match.
  EXPECT_EQ(outcome.messages[6],
            "script line 12: 0 log line(s) contain \"hello from   the test\", expected 1");
  EXPECT_EQ(outcome.messages[7],
            "script line 15: 1 log line(s) contain \"hello from the test\", expected 2");
}

TEST_F(ScriptRun, TypeEntersTheTextIntoTheNamedFieldAndAMissingFieldFails) {
  engine::GameObject* form = engine::GameObject::Create("Form", engine::TransformKind::Rect);
  auto* field = form->AddComponent<engine::InputField>();
  // A Pin field takes digits, which lets the test see that typed text goes through the field's own
  // filter.
  field->contentType = engine::InputField::ContentType::Pin;
  const app::ScriptOutcome outcome = Run("type Form 93 58\ntype Nothing 1\n");
  // The blank between the two groups does not get into the field. The failure on the next script
  // line leaves the typed text in place.
  EXPECT_EQ(field->text, "9358");
  ASSERT_EQ(outcome.failures, 1);
  EXPECT_EQ(outcome.messages[0], "script line 2: no active Nothing with an input field");
}

// The fourth script line reads the value between two writes to the same key, so both writes are
// checked: 1 inside the script and 0 afterwards.
TEST_F(ScriptRun, SetPrefWritesEachTypeAsTheGameWould) {
  const app::ScriptOutcome outcome =
      Run("set-pref int Scene2_passed 1\n"
          "set-pref float volumeFX 0.25\n"
          "set-pref string CurrentLanguage Russian\n"
          "expect-pref int Scene2_passed 1\n"
          "set-pref int Scene2_passed 0\n");
  EXPECT_EQ(outcome.failures, 0);
  const engine::Preferences& prefs = game_.engine().preferences();
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(prefs.GetInt("Scene2_passed", -1), 0) << "a later write replaces the value";
  EXPECT_FLOAT_EQ(prefs.GetFloat("volumeFX"), 0.25f);
  EXPECT_EQ(prefs.GetString("CurrentLanguage"), "Russian");
}

// Notes the drags it hears on its object.
class DragRecorder : public engine::Component, public engine::IDragHandler {
 public:
  // Counts events and not distance, so a test can tell over how many frames a drag moved; last
  // keeps where the pointer was at the newest one.
  void OnDrag(engine::PointerEventData& e) override {
    ++drags;
    last = e.position;
  }
  int drags = 0;
  engine::Vector2 last;
};

// A run with a canvas and, when the game has none yet, an event system, so taps reach elements
// built by the test.
class ScriptTapRun : public ScriptRun {
 protected:
  ScriptTapRun() {
    // The root of the elements a test builds. It needs a Rect transform because the boxes are
    // placed against its corners.
    canvas_ = engine::GameObject::Create("TestCanvas", engine::TransformKind::Rect);
    // Above the services' canvas, whose fade screen covers everything while the game starts.
    canvas_->AddComponent<engine::Canvas>()->sortingOrder = 32767;
    // Lets pointer events find the images on this canvas, so that a tap is aimed through the same
    // ray cast as in play.
    canvas_->AddComponent<engine::GraphicRaycaster>();
    // The script may run while the game changes scene; without this the canvas and the boxes on it
    // would go with the old scene.
    engine::DontDestroyOnLoad(canvas_);
    // Adds an event system just when there is none, since two would both want to handle the same
    // input.
    if (!engine::EventSystem::current()) {
      engine::GameObject* events = engine::GameObject::Create("TestEventSystem");
      events->AddComponent<engine::EventSystem>();
      events->AddComponent<engine::StandaloneInputModule>();
      engine::DontDestroyOnLoad(events);
    }
  }

  // A box with an image at `r`, pixels from the lower-left corner of the screen.
  engine::GameObject* MakeBox(std::string name, engine::Rect r) {
    engine::GameObject* go =
        engine::GameObject::Create(std::move(name), engine::TransformKind::Rect);
    // False keeps the local placement as it is instead of preserving the world position, so the
    // values set below count from the canvas.
    go->transform().SetParent(&canvas_->transform(), false);
    engine::RectTransform* rect = go->rectTransform();
    // With both anchors and the pivot in the lower-left corner, anchoredPosition is the distance
    // from that corner and sizeDelta the full size. With anchors apart, sizeDelta would be added
    // to the stretch between them.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
    rect->anchoredPosition = {r.x, r.y};
    rect->sizeDelta = {r.width, r.height};
    // Gives the box a graphic for the ray cast to hit; a bare rectangle would let taps pass
    // through.
    go->AddComponent<engine::Image>();
    return go;
  }

  // Set in the constructor and used as the parent of the boxes; the fixture does not delete it.
  engine::GameObject* canvas_ = nullptr;
};

TEST_F(ScriptTapRun, TapsPressAButtonByNameOrByPoint) {
  // Covers x 100 to 300 and y 100 to 200, so the point (150, 150) lies inside it and (50, 50)
  // outside.
  auto* play = MakeBox("Play", {100, 100, 200, 100})->AddComponent<engine::Button>();
  int clicks = 0;
  play->onClick.AddListener(engine::Callback<void()>::FromLambda([&] { ++clicks; }));

  // The two frames after each tap let the press and the release arrive before the next tap begins.
  // The tap that misses is no failure, because a point needs no object under it.
  EXPECT_EQ(Run("tap Play\nframes 2\ntap 150 150\nframes 2\ntap 50 50\nframes 2\n").failures, 0);

  EXPECT_EQ(clicks, 2) << "by name and at a point inside it; the point beside it misses";
}

TEST_F(ScriptTapRun, TapOnAMissingObjectFailsWithItsLine) {
  // An inactive object is reported in the same words as one that does not exist.
  MakeBox("Hidden", {0, 0, 10, 10})->SetActive(false);
  // Active, but created without a Rect transform, sprite or collider, so there is no place on the
  // screen to aim at; this gets a message of its own.
  engine::GameObject::Create("Plain");

  const app::ScriptOutcome outcome = Run("frames 1\ntap Nowhere\ntap Hidden\ndrag Plain 1 1\n");

  ASSERT_EQ(outcome.failures, 3);
  EXPECT_EQ(outcome.messages[0], "script line 2: no active object named Nowhere");
  EXPECT_EQ(outcome.messages[1], "script line 3: no active object named Hidden");
  EXPECT_EQ(outcome.messages[2],
            "script line 4: Plain has no rectangle, sprite or collider on screen to tap");
}

// The copies of a scrolling cell share their name: a tap reaches the first that shows, in the
// middle of what shows of it, where it stands now.
TEST_F(ScriptTapRun, OfCopiesByOneNameTheFirstThatShowsInsideItsMaskIsTapped) {
  // The visible window: x from 1000 to 1200 and y from 100 to 500 on the screen.
  engine::GameObject* mask = MakeBox("Column", {1000, 100, 200, 400});
  mask->AddComponent<engine::Mask>();
  int clicks[2] = {0, 0};
  engine::RectTransform* cells[2];
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* cell = MakeBox("Icon", {0, 0, 200, 200});
    // Moved from the canvas to the column, so a cell's position now counts from the column's
    // corner. The second cell stays at (0, 0) and covers y 100 to 300.
    cell->transform().SetParent(&mask->transform(), false);
    cells[i] = cell->rectTransform();
    // i is captured by value, so each button keeps its own index after the loop; clicks is
    // captured by reference and outlives the runs below.
    cell->AddComponent<engine::Button>()->onClick.AddListener(
        engine::Callback<void()>::FromLambda([&clicks, i] { ++clicks[i]; }));
  }
  // The first has scrolled above the column, the second stands in its lower half.
  cells[0]->anchoredPosition = {0, 450};
  // The first cell now spans y 550 to 750, above the column's top at 500, so the tap passes it
  // over although it is active and comes first.
  EXPECT_EQ(Run("tap Icon\nframes 2\n").failures, 0);
  EXPECT_EQ(clicks[0], 0);
  EXPECT_EQ(clicks[1], 1);

  // Its lowest quarter back in the column: the middle of that quarter is tapped, on the first.
  cells[0]->anchoredPosition = {0, 350};
  EXPECT_EQ(Run("tap Icon\nframes 2\n").failures, 0);
  // The cell spans y 450 to 650 and the mask cuts it at 500. What shows is 450 to 500 with its
  // middle at 475, where the cell's own middle, 550, would have been hidden.
  EXPECT_EQ(game_.engine().input().mousePosition(), (engine::Vector2{1100, 475}));
  EXPECT_EQ(clicks[0], 1);

  // Neither shows: the usual failure, and nothing is tapped.
  cells[1]->anchoredPosition = {0, -300};
  cells[0]->anchoredPosition = {0, 401};
  // The second cell now spans y -200 to 0, below the column, and the first begins at 501, a single
  // pixel above its top.
  const app::ScriptOutcome outcome = Run("tap Icon\nframes 2\n");
  EXPECT_THAT(outcome.messages, testing::ElementsAre("script line 1: Icon has no rectangle, sprite "
                                                     "or collider on screen to tap"));
  // Still the two clicks from before, so the failed tap pressed nothing.
  EXPECT_EQ(clicks[0] + clicks[1], 2);

  // Beyond the screen's edge is not on screen either.
  MakeBox("Beyond", {1930, 100, 50, 50});
  // The screen is 1920 wide and the box begins at 1930. It has no mask, so the edge of the screen
  // alone rules it out.
  EXPECT_EQ(Run("tap Beyond\n").failures, 1);
}

TEST_F(ScriptTapRun, DragMovesEachFrameAndRunsItsFrames) {
  // The box's middle is (50, 50), where a drag by name begins.
  auto* knob = MakeBox("Knob", {0, 0, 100, 100})->AddComponent<DragRecorder>();
  // The clock has its own history by now, so the test compares a difference and not the count
  // itself.
  const int64_t frames = game_.engine().clock().frame_count();

  // From x 50 to 650 in 0.3 s is 600 pixels over three frames. No frames command follows, because
  // drag runs the frames it needs by itself.
  EXPECT_EQ(Run("drag Knob 650 50 0.3\n").failures, 0);

  // Down, three moves of 200 pixels, up: a drag from the first move on.
  EXPECT_EQ(game_.engine().clock().frame_count() - frames, 5);
  EXPECT_EQ(knob->drags, 3);
  // The last move lands exactly on the target, with no rounding left over from the steps.
  EXPECT_EQ(knob->last, (engine::Vector2{650, 50}));

  // Starts at (10, 10), inside the knob, so the recorder hears it although the object is not
  // named. No time is given, so the default applies.
  EXPECT_EQ(Run("drag 10 10 10 400\n").failures, 0);
  EXPECT_EQ(knob->drags, 3 + 5) << "half a second at 0.1 s a frame";
}

TEST_F(ScriptRun, ChecksOfWhatIsShownAndHeardPassAndFailWithTheirLine) {
  engine::GameObject* canvas = engine::GameObject::Create("Canvas", engine::TransformKind::Rect);
  canvas->AddComponent<engine::Canvas>();
  // Title holds no text itself; the text sits on its child Label, so expect-text must look below
  // the named object.
  engine::GameObject* title = engine::GameObject::Create("Title", engine::TransformKind::Rect);
  title->transform().SetParent(&canvas->transform(), false);
  engine::GameObject* label = engine::GameObject::Create("Label", engine::TransformKind::Rect);
  label->transform().SetParent(&title->transform(), false);
  // Two blanks, which the script must repeat exactly for the comparison to pass.
  label->AddComponent<engine::Text>()->text = "Hello  world";
  auto* animator = engine::GameObject::Create("Panel")->AddComponent<engine::Animator>();
  engine::AnimatorController panel;
  panel.name = "Panel";
  engine::AnimatorLayer& base = panel.layers.emplace_back();
  base.name = "Base";
  // The animator begins in the first state, Shown, so Hidden serves as the wrong answer.
  base.states.resize(2);
  base.states[0].name = "Shown";
  base.states[1].name = "Hidden";
  animator->SetController(engine::LinkController(std::move(panel)));
  auto* speaker = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
  // Lasts 0.05 s, less than one frame of 0.1 s. After frames 1 the clip has been played but is no
  // longer playing, so expect-played passes and expect-playing fails for the same clip.
  speaker->PlayOneShot(std::make_shared<engine::AudioClip>("kd-101", 0.05));
  // A minute long, so it is still sounding when the script checks it.
  speaker->set_clip(std::make_shared<engine::AudioClip>("music1", 60));
  speaker->Play();
  // Roots are enough here: Title and Label are kept along with their canvas if the scene changes
  // while the script runs.
  for (engine::GameObject* go : {canvas, &animator->gameObject(), &speaker->gameObject()})
    engine::DontDestroyOnLoad(go);

  // The first seven lines pass and the other eight fail, one for each way a check can go wrong,
  // including an object without an animator and one without text.
  const app::ScriptOutcome outcome =
      Run("frames 1\n"
          "expect-active Title\n"
          "expect-text Title Hello  world\n"
          "expect-time-scale 1\n"
          "expect-played kd-101\n"
          "expect-playing music1\n"
          "expect-state Panel Shown\n"
          "expect-active Missing\n"
          "expect-text Title Goodbye\n"
          "expect-time-scale 0\n"
          "expect-played never\n"
          "expect-playing kd-101\n"
          "expect-state Panel Hidden\n"
          "expect-state Title Shown\n"
          "expect-text Panel Hello\n");
  // Compares the whole list, so an unexpected message from a passing line would fail the test as
  // well.
  EXPECT_THAT(outcome.messages,
              testing::ElementsAre(
                  "script line 8: no active object named Missing",
                  "script line 9: Title shows \"Hello  world\", expected \"Goodbye\"",
                  "script line 10: time scale is 1, expected 0",
                  "script line 11: no source began the clip never",
                  "script line 12: the clip kd-101 is not playing",
                  "script line 13: Panel is in the state Shown, expected Hidden",
                  "script line 14: Title has no animator", "script line 15: Panel shows no text"));
}

TEST_F(ScriptRun, SpritesShowTheirPicturesAndClipNamesMayHoldBlanks) {
  auto* digit = engine::GameObject::Create("units")->AddComponent<engine::SpriteRenderer>();
  digit->sprite = "n7";
  auto* hidden = engine::GameObject::Create("tens")->AddComponent<engine::SpriteRenderer>();
  // The object stays active and just its renderer is off, so the failure says that it shows no
  // sprite and not that it is missing.
  hidden->set_enabled(false);
  auto* speaker = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
  speaker->PlayOneShot(std::make_shared<engine::AudioClip>("star lost", 0.5));
  for (engine::GameObject* go :
       {&digit->gameObject(), &hidden->gameObject(), &speaker->gameObject()}) {
    engine::DontDestroyOnLoad(go);
  }
  // A clip is matched by its full name: "star lost" is found, while "star" alone, the beginning of
  // that name, is not.
  const app::ScriptOutcome outcome =
      Run("frames 1\nexpect-sprite units n7\nexpect-played star lost\nexpect-sprite units n8\n"
          "expect-sprite tens n1\nexpect-played star\n");
  EXPECT_THAT(outcome.messages,
              testing::ElementsAre("script line 4: units shows the picture n7, expected n8",
                                   "script line 5: tens shows no sprite",
                                   "script line 6: no source began the clip star"));
}

// Two draws are compared, so the second shows that the sequence goes on the same way after the
// first. The range of a million makes a chance match unlikely.
TEST_F(ScriptRun, SeedRepeatsTheDrawsThatFollow) {
  EXPECT_EQ(Run("seed 7\n").failures, 0);
  const int first = engine::Random::Range(0, 1000000);
  const int second = engine::Random::Range(0, 1000000);
  EXPECT_EQ(Run("seed 7\n").failures, 0);
  EXPECT_EQ(engine::Random::Range(0, 1000000), first);
  EXPECT_EQ(engine::Random::Range(0, 1000000), second);
}

TEST_F(ScriptRun, SceneOpensABuildPosition) {
  // The name is asked of the game, so the test holds whichever scene stands at position 4.
  const std::string fourth = game_.engine().scenes().NameOfBuildIndex(4);
  // No frames stand between scene and expect-scene, so the scene must be active by the time the
  // command ends. The position without a scene fails and leaves the earlier scene open, as the
  // last message shows.
  const app::ScriptOutcome outcome =
      Run("scene 4\nexpect-scene " + fourth + "\nscene 999\nexpect-scene MainMenu\n");
  EXPECT_THAT(
      outcome.messages,
      testing::ElementsAre("script line 3: no scene at build position 999",
                           "script line 4: active scene is " + fourth + ", expected MainMenu"));
}

TEST_F(ScriptRun, ScreenshotWritesThePictureOfTheFrame) {
  const engine::testing::TemporaryFolder folder("script");
  const std::filesystem::path file = folder.path() / "menu.png";
  // The second screenshot goes to a folder that is not there; its failure must name the path and
  // the system's reason.
  const app::ScriptOutcome outcome =
      Run("frames 2\nscreenshot " + file.string() + "\nscreenshot /nonexistent/menu.png\n");
  engine::Texture2D picture;
  // Decodes the file again, so the test shows that it is a readable picture and not merely that
  // something was written.
  EXPECT_TRUE(picture.LoadImage(engine::testing::ReadFile(file)));
  EXPECT_EQ(picture.width(), 1920);
  EXPECT_EQ(picture.height(), 1080);
  EXPECT_THAT(outcome.messages,
              testing::ElementsAre(
                  "script line 3: screenshot: cannot write /nonexistent/menu.png: No such file or "
                  "directory"));
}

// Every picture a script takes is looked at: a button covered by an element that takes its taps
// fails the screenshot's line, once for each fault.
TEST_F(ScriptTapRun, AScreenshotOfACoveredButtonFailsItsLine) {
  const engine::testing::TemporaryFolder folder("script");
  // The button covers x 100 to 300 and y 100 to 200.
  engine::GameObject* play = MakeBox("Play", {100, 100, 200, 100});
  play->AddComponent<engine::Button>()->targetGraphic = play->GetComponent<engine::Image>();
  // The first picture is taken with nothing over the button and must pass, so the failure below
  // can come from the sticker alone.
  EXPECT_EQ(Run("wait 2\nscreenshot " + (folder.path() / "clear.png").string() + "\n").failures, 0);
  // Covers x 250 to 450 and y 120 to 160. Added after the button on the same canvas, it lies on
  // top; the shared part is x 250 to 300, y 120 to 160, and its middle is the (275, 140) in the
  // message.
  MakeBox("Sticker", {250, 120, 200, 40});
  EXPECT_THAT(Run("screenshot " + (folder.path() / "covered.png").string() + "\n").messages,
              testing::ElementsAre("script line 1: screen check: Play (a tap target) is covered "
                                   "by Sticker, which takes its taps at (275, 140)"));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "covered.png")) << "the picture is taken";
}

TEST_F(ScriptTapRun, TapsReachASpriteWhereTheMainCameraShowsIt) {
  engine::GameObject* crate = engine::GameObject::Create("Crate");
  // One unit to the right of the origin, so that the expected point differs from the middle of the
  // screen.
  crate->transform().localPosition = {1, 0, 0};
  crate->AddComponent<engine::SpriteRenderer>()->size = {2, 2};
  EXPECT_THAT(Run("tap Crate\n").messages,
              testing::ElementsAre(
                  "script line 1: Crate has no rectangle, sprite or collider on screen to tap"))
      << "no camera shows it yet";

  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  // The tag, not the object's name, marks the main camera.
  eye->tag = "MainCamera";
  // Stands back along z so that the objects at z 0 are in front of it; x and y at zero put the
  // origin in the middle of the screen.
  eye->transform().localPosition = {0, 0, -10};
  eye->AddComponent<engine::Camera>();  // 5 units half-high: 108 pixels a unit
  EXPECT_EQ(Run("tap Crate\nframes 1\n").failures, 0);
  // One frame after the tap the button is down, so a tap is a press that later frames release, not
  // a single instant.
  EXPECT_TRUE(game_.engine().input().GetMouseButtonDown(0));
  engine::Vector2 at = game_.engine().input().mousePosition();
  // The middle of a 1920 by 1080 screen is (960, 540), and one unit to the right adds 108.
  EXPECT_NEAR(at.x, 1068, 0.01);
  EXPECT_NEAR(at.y, 540, 0.01);

  // A collider without a sprite: its box, moved by its offset, is where the tap goes.
  engine::GameObject* door = engine::GameObject::Create("Door");
  // The object stands at (-2, 1). Its box is offset by one unit in x, so the box's middle is (-1,
  // 1).
  door->transform().localPosition = {-2, 1, 0};
  auto* box = door->AddComponent<engine::BoxCollider2D>();
  box->size = {2, 2};
  box->offset = {1, 0};
  // The two frames let the tap on the crate finish first. The drag takes one move, and its last
  // frame is the release, which is still visible to the check below.
  EXPECT_EQ(Run("frames 2\ndrag Door 100 100 0.1\n").failures, 0);
  EXPECT_TRUE(game_.engine().input().GetMouseButtonUp(0));
  EXPECT_EQ(game_.engine().input().mousePosition(), (engine::Vector2{100, 100}));
  // The drag moved the pointer and not the door, so the second tap must bring the pointer back
  // from (100, 100) to the box.
  EXPECT_EQ(Run("tap Door\nframes 1\n").failures, 0);
  at = game_.engine().input().mousePosition();
  // The box's middle at (-1, 1) gives 960 - 108 = 852 across and 540 + 108 = 648 up.
  EXPECT_NEAR(at.x, 852, 0.01) << "the box's middle, one unit left of the screen's";
  EXPECT_NEAR(at.y, 648, 0.01);
}

TEST_F(ScriptRun, QuitSavesThePreferencesAndStopsTheScript) {
  // Saves the start-up queued for the next frames come first; then only the quit saves.
  EXPECT_EQ(Run("frames 2\n").failures, 0);
  const int saves = game_.engine().preferences().save_count();
  // The expectation after quit names a scene that is not active, so it would fail if it were
  // played; zero failures show that the script stopped.
  EXPECT_EQ(Run("quit\nexpect-scene Nowhere\n").failures, 0);
  EXPECT_TRUE(game_.engine().hasQuit());
  // The application-event service saves on quit, and so does the engine itself, which keeps the
  // game's own writes also when start-up hooks are off and that service never exists.
  EXPECT_EQ(game_.engine().preferences().save_count(), saves + 2);
}

TEST_F(ScriptRun, PauseSavesThePreferences) {
  // Taken before the pause, because the count goes up over the whole run.
  const int saves = game_.engine().preferences().save_count();
  EXPECT_EQ(Run("pause\nresume\n").failures, 0);
  // One save for the pair: pausing writes the preferences and resuming adds none.
  EXPECT_EQ(game_.engine().preferences().save_count(), saves + 1);
}

}  // namespace
