// The ride state, the global object and the keep-alive component: the voice set each chooses,
// the reset and the end request, the advertising hook's lock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scenes/car_ride/c_allive.h"
#include "tests/scenes/car_ride/car_ride_fixture.h"

namespace Bomsel::CarRideTests {
namespace {

using RideStateTest = CarRideTest;

// Writes down whether the end request is set when its Update and LateUpdate run.
class EndWatcher : public engine::Component {
 public:
  // The list belongs to the test and is merely pointed to, so it has to exist for as long as
  // frames run.
  explicit EndWatcher(std::vector<std::string>* seen) : seen_(seen) {}

 protected:
  // Two looks within one frame: together they show that the request lasts through Update and
  // LateUpdate and is gone by the next frame.
  void Update() override { seen_->push_back(c_MainScr::endGame ? "update: set" : "update: clear"); }
  void LateUpdate() override { seen_->push_back(c_MainScr::endGame ? "late: set" : "late: clear"); }

 private:
  std::vector<std::string>* seen_;
};

TEST_F(RideStateTest, TheRideStateTakesTheDeviceLanguageOrTheFlagsChoice) {
  C_Sound* sound = MakeVoices({Language::ENG, Language::FRA, Language::RUS});
  engine_.device().system_language = "French";
  c_MainScr* by_device = MakeRide();
  Tick();
  EXPECT_EQ(by_device->p_sound.get(), sound->ml_lang[1].get());

  c_global* global = MakeGlobal();
  // The device still says French, so a Russian set below proves that the flag's choice goes before
  // the device's language.
  global->b_lang = true;
  global->str_lang = "langRus";
  c_MainScr* by_flag = MakeRide();
  Tick();
  EXPECT_EQ(by_flag->p_sound.get(), sound->ml_lang[2].get());
  EXPECT_EQ(c_MainScr::instance.get(), by_flag) << "the one made last";

  global->str_lang = "langXx";
  by_flag->f_setLang();
  EXPECT_EQ(by_flag->p_sound.get(), sound->ml_lang[2].get()) << "an unknown key keeps the set";
}

TEST_F(RideStateTest, TheEndRequestResetsTheResultAndIsTakenBackAtTheFramesEnd) {
  MakeVoices();
  c_MainScr* ride = MakeRide();
  // Keep-alive objects made after the ride state, so their Updates run after its reset.
  engine::GameObject* kept = engine::GameObject::Create("ResultScreen");
  kept->AddComponent<c_allive>();
  std::vector<std::string> seen;
  engine::GameObject::Create("Watcher")->AddComponent<EndWatcher>(&seen);
  // A handle turns false when its object is destroyed, which the plain pointer cannot tell.
  engine::Handle<engine::GameObject> kept_handle = kept;
  Tick();
  EXPECT_EQ(kept->scene(), engine_.scenes().persistentScene()) << "kept across loads";
  // Drops the first frame's entries, so the list starts with the frame of the request.
  seen.clear();

  // Every value differs from the one it has at rest, so a field that the reset passes over would
  // show.
  ride->resultGame = 7;
  ride->resultCoins = 4;
  ride->chekWayMiss2 = 3;
  ride->missComplet4 = true;
  ride->time = 41;
  ride->GameFinish = true;
  ride->coinsStart = true;
  // The request is static: it is set on the class, not on this ride state, and the keep-alive
  // objects read the same flag.
  c_MainScr::endGame = true;
  Tick();
  EXPECT_EQ(ride->resultGame, 0);
  EXPECT_EQ(ride->resultCoins, 0);
  // The miss counts go back to -1, the value without a mission, while the results go to 0.
  EXPECT_EQ(ride->chekWayMiss2, -1);
  EXPECT_FALSE(ride->missComplet4);
  EXPECT_EQ(ride->time, 41) << "the clock stays";
  EXPECT_TRUE(ride->GameFinish);
  EXPECT_TRUE(ride->coinsStart);
  EXPECT_FALSE(kept_handle) << "a keep-alive object after the ride state sees the request";
  EXPECT_THAT(seen, testing::ElementsAre("update: set", "late: set"));
  EXPECT_FALSE(c_MainScr::endGame) << "taken back once the frame is over";
  Tick();
  EXPECT_THAT(seen,
              testing::ElementsAre("update: set", "late: set", "update: clear", "late: clear"));
}

TEST_F(RideStateTest, AKeepAliveObjectEndsWithinTheFrameOfTheRequest) {
  c_MainScr* ride = MakeRide();
  engine::GameObject* kept = engine::GameObject::Create("RideState");
  kept->AddComponent<c_allive>();
  // Its own ride state, on the object that goes: the request is still taken back.
  auto* own = kept->AddComponent<c_MainScr>();
  // The ride state dies together with its object in the frame of the request, so taking the
  // request back must not depend on that component still being there.
  engine::Handle<c_MainScr> own_handle = own;
  Tick();
  c_MainScr::endGame = true;
  Tick();
  EXPECT_FALSE(own_handle);
  EXPECT_FALSE(c_MainScr::endGame);
  // The ride state made first still exists, but it is not put back as the instance when the later
  // one goes.
  EXPECT_EQ(c_MainScr::instance.get(), nullptr) << "the last made is gone";
  (void)ride;
}

TEST_F(RideStateTest, TheGlobalObjectIsKnownWhenMadeAndNamesItsLanguageWithoutSelecting) {
  C_Sound* sound =
      MakeVoices({Language::ENG, Language::FRA, Language::ISP, Language::PORT, Language::RUS});
  engine_.device().system_language = "Portuguese";
  c_global* global = MakeGlobal();
  EXPECT_EQ(c_global::instance.get(), global) << "before its first frame";
  Tick();
  EXPECT_EQ(global->p_sound.get(), sound->ml_lang[3].get());
  EXPECT_TRUE(global->str_lang.empty());
  // The first frame counts as 0 s, so nine more reach 0.9 s and the one after completes the
  // second.
  Tick(9);
  EXPECT_TRUE(global->str_lang.empty());
  Tick();
  EXPECT_EQ(global->str_lang, "langPt") << "1 s after its first frame";
  EXPECT_EQ(sound->m_currentLang.get(), sound->ml_lang[3].get())
      << "comparing the sets selects none of them";
}

TEST_F(RideStateTest, WithoutItsSetTheGlobalObjectNamesNoLanguage) {
  MakeVoices({Language::ENG});
  engine_.device().system_language = "Spanish";
  c_global* global = MakeGlobal();
  // Eleven frames reach the moment at which the language would be named, so an empty key is a
  // result and not a matter of waiting.
  Tick(11);
  EXPECT_FALSE(global->p_sound);
  EXPECT_TRUE(global->str_lang.empty()) << "no set is no match, even for a language without one";
}

TEST_F(RideStateTest, TheAdvertisingHookWritesOnceAndIsLockedFor90Seconds) {
  c_global* global = MakeGlobal();
  Tick();
  global->f_showReklama();
  // A second call while the lock is on writes nothing and does not fail.
  global->f_showReklama();
  EXPECT_EQ(log_.Count("REKLAMA"), 1);
  EXPECT_TRUE(global->timer_flag);
  // 90 s are 900 frames of 0.1 s, so the lock must hold for 899 and open with the next.
  Tick(899);
  EXPECT_TRUE(global->timer_flag);
  Tick();
  EXPECT_FALSE(global->timer_flag) << "90 s after";
  global->f_showReklama();
  EXPECT_EQ(log_.Count("REKLAMA"), 2);
}

}  // namespace
}  // namespace Bomsel::CarRideTests
