// The first page: whether Play shows, the taps on its buttons and flags, the sound toggle kept in
// the store, and the animation events of the walk, the intro and the arrival after a drive.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/objects/sprite_renderer.h"
#include "scenes/car_ride/c_car_first_page.h"
#include "scenes/car_ride/c_first.h"
#include "scenes/car_ride/c_first_move.h"
#include "scenes/car_ride/ride_sound_switch.h"
#include "tests/scenes/car_ride/car_ride_fixture.h"

namespace Bomsel::CarRideTests {
namespace {

using ::testing::ElementsAre;

// Tests call MakePage themselves, because what they pass in must be in place before the page's
// first frame. A further call overwrites all the pointers below; those from before a scene load
// must not be used again, except global_, whose object outlives the load.
class FirstPageTest : public CarRideTest {
 protected:
  // The page's objects: Play, the flag panel with one flag per language, the toggle, quit, star
  // and more, and the family's walk with its animator and events.
  void MakePage(bool drive_started = false, bool buttons_allowed = true) {
    MakeCamera();
    sound_ = MakeVoices({Language::ENG, Language::FRA, Language::RUS});
    global_ = MakeGlobal();
    // The global object's endGame stands for a drive that was started. It is set before the Tick
    // at the end of MakePage, as the page reads it in its first frame.
    global_->endGame = drive_started;
    ride_ = MakeRide();
    ride_->ob_b_bottons = buttons_allowed;
    // Tap finds objects by name, so tests tap "flagsButton" and "sound", although the third
    // argument given for those two boxes is different.
    play_ = MakeBox("buttonPlay", {0, 2.5f, 0}, "buttonPlay");
    MakeBox("flagsButton", {-7, 4, 0}, "flags");
    toggle_ = MakeBox("sound", {7, 4, 0}, "buttonAudOff");
    toggle_->AddComponent<engine::SpriteRenderer>();
    MakeBox("quit", {7, -4, 0});
    MakeBox("star", {5, -4, 0});
    MakeBox("more", {3, -4, 0});
    flags_ = engine::GameObject::Create("flags");
    // Closed, the panel is parked at x -30, off the page. Opening moves the panel itself to x 0
    // and the flags come along as its children.
    flags_->transform().localPosition = {-30, 0, -3};
    for (const auto& [key, x] :
         {std::pair{"langEn", -2.0f}, std::pair{"langFr", 0.0f}, std::pair{"langRus", 2.0f}}) {
      // With false the flag keeps its position as a local one: langEn is at world x -32 while the
      // panel is parked and at -2 once it is open.
      MakeBox(key, {x, 0, 0}, key)->transform().SetParent(&flags_->transform(), false);
    }
    walk_ = engine::GameObject::Create("familyWalk");
    walk_->AddComponent<engine::Animator>()->SetController("CarRide/FamilyWalk");
    walk_->AddComponent<c_carFirstPage>();
    // The walk waits inactive; the tap on Play activates it, and its clip then runs from the
    // start.
    walk_->SetActive(false);
    first_ = engine::GameObject::Create("FirstPage")->AddComponent<c_First>();
    first_->anim_famaly = walk_;
    first_->ob_buttonPlay = play_;
    first_->ob_flags = flags_;
    first_->buttonAud = toggle_->GetComponent<engine::SpriteRenderer>();
    first_->spr_audOn = {"soundOn", {0, 1, 0, 1}};
    first_->spr_audOff = {"soundOff", {0.5f, 0.5f, 0.5f, 1}};
    first_->aud_first = first_->gameObject().AddComponent<engine::AudioSource>();
    // The page's first frame runs here, after every field above is wired, so tests begin with the
    // choice about Play already made.
    Tick();
  }

  // Taps the object's middle and runs the frames of the tap.
  void Tap(const char* name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    // A failed ASSERT leaves Tap but not the test that called it, which goes on with its next
    // line.
    ASSERT_NE(object, nullptr) << name;
    TapAt(object->transform().position());
    Tick(2);
  }

  C_Sound* sound_ = nullptr;
  c_global* global_ = nullptr;
  c_MainScr* ride_ = nullptr;
  c_First* first_ = nullptr;
  engine::GameObject* play_ = nullptr;
  engine::GameObject* toggle_ = nullptr;
  engine::GameObject* flags_ = nullptr;
  engine::GameObject* walk_ = nullptr;
};

TEST_F(FirstPageTest, PlayShowsOnlyOnAPageAtRest) {
  // Play needs both conditions: no drive started and buttons allowed. The second case fails on the
  // first condition alone, the third on the second alone.
  const struct {
    bool drive_started;
    bool buttons_allowed;
    bool shown;
  } cases[] = {{false, true, true}, {true, true, false}, {false, false, false}};
  for (const auto& c : cases) {
    // Loading a scene clears away the page of the case before.
    engine_.scenes().LoadNow("Page");
    MakePage(c.drive_started, c.buttons_allowed);
    EXPECT_EQ(play_->activeSelf(), c.shown) << c.drive_started << c.buttons_allowed;
    // Decided on the first frame only.
    ride_->ob_b_bottons = !c.buttons_allowed;
    Tick();
    EXPECT_EQ(play_->activeSelf(), c.shown);
    // The global object survives scene loads, so it has to be removed by hand or the next case
    // would still meet this one's endGame. The Tick after Destroy lets the removal take effect
    // before the next MakePage.
    global_->gameObject().SetActive(false);
    engine::Destroy(&global_->gameObject());
    Tick();
  }
}

TEST_F(FirstPageTest, PlayStartsTheWalkWhoseEndOpensTheDrive) {
  MakePage();
  // Index 1 follows the order given to MakeVoices. Choosing a set other than the first shows that
  // the line spoken at the start comes from the ride's p_sound.
  ride_->p_sound = sound_->ml_lang[1];  // French
  Tap("buttonPlay");
  EXPECT_TRUE(walk_->activeSelf());
  EXPECT_FALSE(play_->activeSelf());
  EXPECT_EQ(walk_->GetComponent<engine::Animator>()->currentStateName(), "goToCar");
  // The tap also takes back the permission for buttons, one of the two conditions under which a
  // page shows Play.
  EXPECT_FALSE(ride_->ob_b_bottons);
  EXPECT_EQ(first_->aud_first->clip()->name(), "langFr-t11");
  EXPECT_TRUE(first_->aud_first->isPlaying());
  // The walk's clip ends with f_gameStart at 3 s: the drive (build position 2) follows.
  Tick(29);
  // Tap's own two frames count as well: after 31 frames the old scene is still active, and the
  // load falls within the next two.
  EXPECT_EQ(engine_.scenes().activeScene()->name(), "Test");
  Tick(2);
  EXPECT_EQ(engine_.scenes().activeScene()->name(), "Drive");
}

TEST_F(FirstPageTest, WhileTheFlagPanelIsOpenOnlyTheFlagsAnswer) {
  MakePage();
  Tap("flagsButton");
  EXPECT_TRUE(first_->key1);
  EXPECT_EQ(flags_->transform().position(), (engine::Vector3{0, 0, -3}));
  // If one of these taps got through, it would leave a trace checked below: Play hidden, a quit
  // request, an opened page of the store, or audOff set.
  for (const char* name : {"buttonPlay", "quit", "star", "more", "sound"})
    Tap(name);
  EXPECT_TRUE(play_->activeSelf());
  EXPECT_FALSE(engine_.quitRequested());
  EXPECT_TRUE(engine_.device().opened_urls.empty());
  EXPECT_FALSE(first_->audOff);

  Tap("langRus");
  EXPECT_FALSE(first_->key1);
  EXPECT_EQ(flags_->transform().position(), (engine::Vector3{-30, 0, -3}));
  // A flag's choice goes to two places: b_lang and the key on the global object, where it outlives
  // the page, and the ride's p_sound, which changes at once. Index 2 is Russian in MakePage's
  // order.
  EXPECT_TRUE(global_->b_lang);
  EXPECT_EQ(global_->str_lang, "langRus");
  EXPECT_EQ(ride_->p_sound.get(), sound_->ml_lang[2].get());
}

TEST_F(FirstPageTest, TheSmallButtonsQuitAndOpenTheStore) {
  MakePage();
  Tap("star");
  Tap("more");
  // ElementsAre compares in order, so the first entry belongs to "star" and the second to "more".
  EXPECT_THAT(engine_.device().opened_urls, ElementsAre("market://details?id=vuz.bomsel.Wexmoor",
                                                        "market://search?q=pub:%22Kelvo+Games%22"));
  EXPECT_TRUE(log_.Contains("more"));
  // Quit is left until last, so the two taps before it are handled while the engine is still
  // running.
  Tap("quit");
  EXPECT_TRUE(engine_.hasQuit());
}

TEST_F(FirstPageTest, TheSoundToggleAlternatesAndIsKeptForTheNextPageButNotBeyondTheRide) {
  MakePage();
  // Good for this page only; after the load below, the face is fetched again from the new toggle.
  const auto* face = toggle_->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(face->sprite, "soundOn");
  Tap("sound");
  // One tap changes four things together: the page's flag, the face, the listener's volume and the
  // stored switch read by RideSoundOff. A change to the toggle has to keep them in step.
  EXPECT_TRUE(first_->audOff);
  EXPECT_EQ(face->sprite, "soundOff");
  EXPECT_EQ(engine::AudioListener::volume(), 0);
  EXPECT_TRUE(RideSoundOff());
  Tap("sound");
  EXPECT_EQ(face->sprite, "soundOn");
  EXPECT_EQ(engine::AudioListener::volume(), 1);
  // The third tap turns the sound off again, so the load below starts with a silent listener and
  // the switch stored as off.
  Tap("sound");

  // Leaving the page gives the listener its volume back: a scene after the ride is not silent.
  engine_.scenes().LoadNow("Test");
  EXPECT_EQ(engine::AudioListener::volume(), 1);
  // The next page reads the switch from the store, not from the listener.
  MakePage();
  EXPECT_TRUE(first_->audOff);
  EXPECT_EQ(toggle_->GetComponent<engine::SpriteRenderer>()->sprite, "soundOff");
  EXPECT_EQ(engine::AudioListener::volume(), 0);
}

TEST_F(FirstPageTest, WithoutTheGlobalObjectPlayStaysHiddenAndTapsStillWork) {
  MakePage();
  engine_.scenes().LoadNow("Page");
  global_->gameObject().SetActive(false);
  // Removed at once rather than at the end of a frame, because no frame runs between here and the
  // building of the new page.
  engine::DestroyImmediate(&global_->gameObject());
  MakeCamera();
  ride_ = MakeRide();
  play_ = MakeBox("buttonPlay", {0, 2.5f, 0}, "buttonPlay");
  MakeBox("langFr", {0, -2, 0}, "langFr");
  first_ = engine::GameObject::Create("FirstPage")->AddComponent<c_First>();
  // Play is the one field wired. The panel, the toggle's face and the audio source stay unset, so
  // the flag tapped below has no panel to close and no global object to write to.
  first_->ob_buttonPlay = play_;
  // Drops what the first page logged, so the entries checked below belong to the page without a
  // global object.
  log_.Clear();
  Tick();
  EXPECT_FALSE(play_->activeSelf());
  EXPECT_TRUE(log_.Contains("c_First: the global object or the ride state is missing"));
  Tap("langFr");
  EXPECT_EQ(log_.Entries(engine::LogLevel::Exception).size(), 0u);
}

// The page as the game builds it, for the intro's and the arrival's events.
class FirstPageLayoutTest : public CarRideTest {
 protected:
  // A missing object and one without an animator both give "(none)", so a comparison fails with a
  // readable text instead of following a null pointer.
  static std::string StateOf(const char* name) {
    const engine::GameObject* object = engine::GameObject::Find(name);
    const auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
    return animator ? animator->currentStateName() : "(none)";
  }
  // Works as a test of visibility because Find passes over inactive objects: null means hidden or
  // absent.
  static bool Shown(const char* name) { return engine::GameObject::Find(name) != nullptr; }
};

TEST_F(FirstPageLayoutTest, TheFirstVisitPlaysTheIntroAndBringsTheButtonsOn) {
  engine_.scenes().LoadNow("CarRideFirstPage");
  Tick();
  EXPECT_TRUE(log_.Contains("anim Satrt"));
  EXPECT_TRUE(Shown("buttonPlay"));
  EXPECT_FALSE(Shown("buttons"));
  Tick(4);
  EXPECT_EQ(StateOf("Tamsi"), "run_02");
  EXPECT_EQ(StateOf("Bomsel_papa"), "walk");
  // A frame is 0.1 s and the first one counts as 0 s, so 1 + 4 + 22 frames end at 2.6 s.
  Tick(22);  // 2.6 s into the intro
  EXPECT_TRUE(Shown("buttons"));
  EXPECT_EQ(StateOf("Tamsi"), "idle");
  EXPECT_EQ(StateOf("car"), "intro");
  Tick(5);
  EXPECT_EQ(StateOf("car"), "leaves");
  EXPECT_FALSE(c_global::instance->endGame);
}

TEST_F(FirstPageLayoutTest, AfterADriveTheCarArrivesAndTheFamilyGetsOutBeforeTheButtons) {
  engine_.scenes().LoadNow("CarRideFirstPage");
  Tick();
  // Set between the two loads: the global object carries the flag over to the second page, which
  // reads it when it starts.
  c_global::instance->endGame = true;  // a drive was started
  engine_.scenes().LoadNow("CarRideFirstPage");
  // Checked before any frame of the second page, so the family already sits in the car when the
  // scene has been built.
  EXPECT_TRUE(Shown("familyInCar"));
  Tick();
  EXPECT_FALSE(Shown("buttonPlay")) << "the first frame after a drive hides Play";
  EXPECT_EQ(StateOf("car"), "arrives");
  // The first page has written this line once already, so a count of 1 is expected here and a
  // second entry would come from the arrival.
  EXPECT_FALSE(log_.Count("anim Satrt") > 1) << "the intro's events do not fire";
  Tick(12);  // 1.2 s into the arrival
  EXPECT_FALSE(Shown("familyInCar"));
  EXPECT_EQ(StateOf("family"), "outFromCar");
  EXPECT_FALSE(Shown("buttons"));
  Tick(12);
  EXPECT_TRUE(Shown("buttons"));
  EXPECT_FALSE(c_global::instance->endGame) << "the page has come to rest";
  EXPECT_TRUE(c_MainScr::instance->ob_b_bottons);
  // Both conditions for showing Play hold again at this point. That it stays hidden proves they
  // are not looked at a second time.
  EXPECT_FALSE(Shown("buttonPlay")) << "shown or hidden only on the first frame";
  Tick(2);
  EXPECT_EQ(StateOf("car"), "parked");
}

}  // namespace
}  // namespace Bomsel::CarRideTests
