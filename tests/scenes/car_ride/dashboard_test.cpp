// The dashboard: its six buttons, the automatic lowering of the window and the roof, the pending
// switches of the car's parts, the car's animation events and the particle tidy-up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/objects/particle_system.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/ui/selectable.h"
#include "scenes/car_ride/c_car.h"
#include "scenes/car_ride/c_paenl.h"
#include "scenes/car_ride/c_particle.h"
#include "tests/scenes/car_ride/car_ride_fixture.h"

namespace Bomsel::CarRideTests {
namespace {

// Builds a car and its dashboard by hand and wires them to each other, so a test can call the
// panel's methods directly and then step time. Each Tick() is 0.1 s, so the tick counts below read
// as tenths of a second since the last press. Results are read from the lamps' sprites, the
// animator's state, the clips begun and the log.
class DashboardTest : public CarRideTest {
 protected:
  DashboardTest() {
    MakeRide();
    engine::GameObject* car_object = engine::GameObject::Create("car");
    car_object->AddComponent<engine::Animator>()->SetController("CarRide/FamilyCar");
    car_ = car_object->AddComponent<c_car>();
    // Each part hangs under the car. The start state is a car with its window down and its roof
    // and bonnet closed: only winOld shows.
    const auto part = [&](const char* name, bool shown) {
      engine::GameObject* object = engine::GameObject::Create(name);
      object->transform().SetParent(&car_object->transform());
      object->SetActive(shown);
      return object;
    };
    car_->ob_winOld = part("winOld", true);
    car_->ob_winNew = part("winNew", false);
    car_->ob_winDOWN = part("winDown", false);
    car_->ob_roof = part("roof", false);
    car_->ob_carOpenKapot = part("kapotOpen", false);
    panel_ = engine::GameObject::Create("Dashboard")->AddComponent<c_paenl>();
    panel_->ob_car = car_object;
    car_->panel_scr = panel_;
    // The tuples hold addresses of the panel's fields, so the loop fills the panel itself although
    // each tuple is a copy. The on and off faces differ in name, which is what Face() compares.
    for (auto [button, on, off, colour] :
         {std::tuple{&panel_->ob_bt_green, &panel_->greenOn, &panel_->greenOff, "green"},
          std::tuple{&panel_->ob_bt_blue, &panel_->blueOn, &panel_->blueOff, "blue"},
          std::tuple{&panel_->ob_bt_red, &panel_->redOn, &panel_->redOff, "red"},
          std::tuple{&panel_->ob_bt_purple, &panel_->purpleOn, &panel_->purpleOff, "purple"},
          std::tuple{&panel_->ob_bt_yellow, &panel_->yellowOn, &panel_->yellowOff, "yellow"},
          std::tuple{&panel_->ob_bt_orange, &panel_->orangeOn, &panel_->orangeOff, "orange"}}) {
      engine::GameObject* lamp = engine::GameObject::Create(std::string(colour) + "Button");
      lamp->AddComponent<engine::SpriteRenderer>();
      *button = lamp;
      *on = {std::string(colour) + "On", {1, 1, 1, 1}};
      *off = {std::string(colour) + "Off", {0, 0, 0, 1}};
    }
    engine::GameObject* sounds = engine::GameObject::Create("Sounds");
    for (auto [source, clip] : {std::pair{&panel_->aud_WinDown, "window down"},
                                std::pair{&panel_->aud_RufDown, "roof down"},
                                std::pair{&panel_->aud_buttonOther, "button"}}) {
      *source = sounds->AddComponent<engine::AudioSource>();
      (*source)->set_clip(Clip(clip, 0.5));
    }
    // Gets the components' first frame over before a test begins, so that its delays count from
    // its own presses.
    Tick();
  }

  std::string Face(const c_paenl::Object& lamp) {
    return lamp->GetComponent<engine::SpriteRenderer>()->sprite;
  }
  // Tests read this straight after a press, with no frame between, so the panel has to change the
  // animator's state within the call.
  std::string CarState() {
    return panel_->ob_car->GetComponent<engine::Animator>()->currentStateName();
  }
  int Heard(const char* clip) { return engine_.audio().clipHistory().TimesBegun(clip); }

  c_car* car_ = nullptr;
  c_paenl* panel_ = nullptr;
};

TEST_F(DashboardTest, TheSixButtonsAreFoundByNameOnTheFirstFrame) {
  engine::GameObject* canvas = engine::GameObject::Create("Canvas", engine::TransformKind::Rect);
  std::vector<engine::Button*> buttons;
  for (const char* name : {"Buttongreenbutton", "Buttonbluebutton", "Buttonredbutton",
                           "Buttonpurplebutton", "Buttonyellow", "Buttonorangebutton"}) {
    engine::GameObject* object = engine::GameObject::Create(name, engine::TransformKind::Rect);
    object->transform().SetParent(&canvas->transform());
    buttons.push_back(object->AddComponent<engine::Button>());
  }
  // The fixture's panel had its first frame before these buttons existed. A second panel, made
  // once they are in place, looks them up on its own first frame, in the Tick() below.
  auto* panel = engine::GameObject::Create("Dashboard2")->AddComponent<c_paenl>();
  Tick();
  EXPECT_EQ(panel->car.get(), car_) << "the scene's one c_car";
  buttons[0]->Press();
  EXPECT_TRUE(panel->windowOpen);
  buttons[2]->Press();
  EXPECT_TRUE(panel->roofOpen);
  buttons[3]->Press();
  EXPECT_TRUE(panel->b_bt_purple);
  EXPECT_TRUE(panel->b_buttonUse);
}

TEST_F(DashboardTest, RaisingAndLoweringTheWindowSwitchesItsPartsAfterTheirDelays) {
  panel_->f_window();
  EXPECT_TRUE(panel_->windowOpen);
  EXPECT_EQ(Face(panel_->ob_bt_green), "greenOn");
  EXPECT_EQ(CarState(), "raise the window");
  EXPECT_EQ(Heard("button"), 1);
  EXPECT_TRUE(panel_->b_buttonUse);
  // 17 frames are 1.7 s, one short of the switch at 1.8 s. With the next frame and the 12 after it
  // the total is 30, when the press stops counting as in use.
  Tick(17);
  EXPECT_FALSE(car_->ob_winNew->activeSelf());
  Tick();
  EXPECT_TRUE(car_->ob_winNew->activeSelf()) << "1.8 s after the press";
  EXPECT_TRUE(log_.Contains("winNew"));
  Tick(12);
  EXPECT_FALSE(panel_->b_buttonUse) << "3 s after the press";

  panel_->f_window();
  EXPECT_FALSE(panel_->windowOpen);
  EXPECT_EQ(Face(panel_->ob_bt_green), "greenOff");
  // Lowering has a shorter delay than raising: 1.5 s against 1.8 s.
  Tick(15);
  EXPECT_FALSE(car_->ob_winNew->activeSelf());
  EXPECT_TRUE(car_->ob_winDOWN->activeSelf());
}

TEST_F(DashboardTest, TwoQuickPressesLeaveOnlyTheLastPendingSwitchOfThePart) {
  panel_->f_window();  // raise: shows the raised window at 1.8 s
  Tick(5);
  panel_->f_window();  // lower: hides it at 1.5 s, which replaces the first switch
  // This ends 2.5 s after the first press, past both due times: 1.8 s for the raise and 0.5 + 1.5
  // = 2.0 s for the lowering. The window would be hidden at the end even if both switches had run,
  // so the log count is what shows that the first was replaced.
  Tick(20);
  EXPECT_FALSE(car_->ob_winNew->activeSelf());
  EXPECT_EQ(log_.Count("Message"), 3);
  EXPECT_EQ(log_.Count("winNew"), 1) << "the first switch never ran";
}

TEST_F(DashboardTest, AWindowRaisedGoesDownAfter15sOrLaterWhileButtonsArePressed) {
  panel_->f_window();
  Tick(149);
  EXPECT_TRUE(panel_->windowOpen);
  Tick();
  EXPECT_FALSE(panel_->windowOpen) << "15 s after the raise";
  EXPECT_EQ(Face(panel_->ob_bt_green), "greenOff");
  EXPECT_EQ(CarState(), "lower the window");
  EXPECT_EQ(Heard("window down"), 1);

  // Raised again, and the radio pressed 13.5 s later: 15 s finds a button in use, so again in
  // 2-s steps until the press is 3 s old, at 17 s.
  panel_->f_window();
  // The radio press stops counting at 13.5 + 3 = 16.5 s, but the lowering is tried only at 15 s
  // and then 17 s. The checks fall at 14.9, 16.9 and 17.0 s.
  Tick(135);
  panel_->f_radio();
  Tick(14);
  EXPECT_TRUE(panel_->windowOpen);
  Tick(20);
  EXPECT_TRUE(panel_->windowOpen);
  Tick();
  EXPECT_FALSE(panel_->windowOpen) << "17 s after the raise";
}

TEST_F(DashboardTest, ARaiseCancelsTheLoweringThatAnEarlierRaiseScheduled) {
  panel_->f_roof();  // at 0: would lower at 15 s
  Tick(30);
  panel_->f_roof();  // lowered at 3 s
  Tick(70);
  panel_->f_roof();  // raised again at 10 s: lowers at 25 s, not at 15 s
  // Now 15.1 s, just past the first raise's due time. The last press was at 10 s and no longer
  // counts as in use, so only the cancelling can have kept the roof up. The next checks are at
  // 24.9 and 25.0 s.
  Tick(51);
  EXPECT_TRUE(panel_->roofOpen) << "the first raise's lowering was cancelled";
  Tick(98);
  EXPECT_TRUE(panel_->roofOpen);
  Tick();
  EXPECT_FALSE(panel_->roofOpen);
  EXPECT_EQ(CarState(), "lower the roof");
}

TEST_F(DashboardTest, TheHornCountsFor5sAndTheLitButtonsGoOutAfter2s) {
  panel_->f_horn();
  panel_->f_bonnet();
  panel_->f_wiper();
  EXPECT_EQ(Face(panel_->ob_bt_purple), "purpleOn");
  EXPECT_EQ(Face(panel_->ob_bt_yellow), "yellowOn");
  EXPECT_TRUE(panel_->b_bt_purple);
  // The lamp and the horn's flag run on separate times: at 2 s the purple lamp is dark while
  // b_bt_purple stays true until 5 s.
  Tick(20);
  EXPECT_EQ(Face(panel_->ob_bt_purple), "purpleOff");
  EXPECT_EQ(Face(panel_->ob_bt_yellow), "yellowOff");
  EXPECT_EQ(Face(panel_->ob_bt_orange), "orangeOff");
  EXPECT_TRUE(panel_->b_bt_purple);
  Tick(30);
  EXPECT_FALSE(panel_->b_bt_purple) << "5 s after the horn";
}

TEST_F(DashboardTest, TheCarsEventsSwapItsPartsAndItsWindowIsCheckedOnRequest) {
  car_->f_widowOpen();
  EXPECT_FALSE(car_->ob_winOld->activeSelf());
  EXPECT_TRUE(car_->ob_winNew->activeSelf());
  car_->f_widowClose();
  EXPECT_TRUE(car_->ob_winOld->activeSelf());
  EXPECT_FALSE(car_->ob_winNew->activeSelf());
  car_->f_kapotOpen();
  EXPECT_TRUE(car_->ob_carOpenKapot->activeSelf());
  car_->f_checkWindow();
  EXPECT_FALSE(log_.Contains("check a window"));
  // Setting the flag by hand avoids the animation and the delayed switches of f_window(), so the
  // raised window can only come from f_checkWindow(), which did nothing while the flag was false.
  panel_->windowOpen = true;
  car_->f_checkWindow();
  EXPECT_TRUE(log_.Contains("check a window"));
  EXPECT_TRUE(car_->ob_winNew->activeSelf());
  // The bonnet's clip calls the events itself.
  panel_->f_bonnet();
  // The bonnet part shows at 0.4 s and is hidden by 1.9 s. The test calls no closing event itself,
  // so the hiding comes from the clip.
  Tick(4);
  EXPECT_TRUE(car_->ob_carOpenKapot->activeSelf());
  Tick(15);
  EXPECT_FALSE(car_->ob_carOpenKapot->activeSelf());
}

TEST_F(DashboardTest, TheDashboardsEndLowersRoofAndWindowAtOnce) {
  panel_->ob_roof1 = engine::GameObject::Create("roof1");
  panel_->ob_roof2 = engine::GameObject::Create("roof2");
  panel_->f_roof();
  panel_->f_window();
  // No frame passes after this call, so everything checked below has to happen inside it rather
  // than through the usual delays.
  panel_->f_endGame();
  EXPECT_FALSE(panel_->roofOpen);
  EXPECT_FALSE(panel_->windowOpen);
  EXPECT_EQ(Face(panel_->ob_bt_red), "redOff");
  EXPECT_FALSE(panel_->ob_roof1->activeSelf());
  EXPECT_FALSE(panel_->ob_roof2->activeSelf());
  // Both lowerings drive the same animator, and the window's state is the one that remains.
  EXPECT_EQ(CarState(), "lower the window");
}

TEST_F(DashboardTest, AFinishedParticleEffectLosesItsSystemButKeepsItsObject) {
  engine::GameObject* effect = engine::GameObject::Create("sparks");
  auto* system = effect->AddComponent<engine::ParticleSystem>();
  system->loop = false;
  system->duration = 1;
  system->startLifetime = 0.5;
  effect->AddComponent<c_particle>()->ps1 = system;
  // The handle turns false once the component is destroyed, whereas the plain pointer would dangle
  // and must not be used after that. The effect lives for its duration plus the particles'
  // lifetime, 1 + 0.5 = 1.5 s, and ends at all only because loop is off.
  engine::Handle<engine::ParticleSystem> handle = system;
  Tick(14);
  EXPECT_TRUE(handle);
  // Reaches 1.6 s, one frame past the end, which leaves the tidy-up a frame to notice it.
  Tick(2);
  EXPECT_FALSE(handle) << "1.5 s: no longer alive";
  EXPECT_NE(engine::GameObject::Find("sparks"), nullptr);
}

}  // namespace
}  // namespace Bomsel::CarRideTests
