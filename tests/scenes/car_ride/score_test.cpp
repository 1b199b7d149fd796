// What the drive counts and shows: the coin row and its pickups, the stars' points, the clock,
// the score panel and the result screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/math/math_text.h"
#include "engine/objects/clone.h"
#include "engine/objects/sprite_renderer.h"
#include "scenes/car_ride/c_bonus_coins.h"
#include "scenes/car_ride/c_coins_dell.h"
#include "scenes/car_ride/c_stars.h"
#include "scenes/car_ride/c_timer.h"
#include "scenes/car_ride/result_final.h"
#include "scenes/car_ride/result_of_the_game.h"
#include "tests/scenes/car_ride/drive_fixture.h"

namespace Bomsel::CarRideTests {
namespace {

// The fixture adds the scoring parts to a running drive: MakeCoins builds the coin template with
// its row script, MakeStars hangs three stars over a car, and PlaceRow plays the two calls that
// bring a row onto the road. Look and Shown turn a coin or a digit into text, so one comparison
// covers many switches. The tests then step the drive with Tick, 0.1 s a frame, and read the
// counts from ride_ and the lane state from second_.
class ScoreTest : public DriveTest {
 protected:
  // A coin row on the drive: the template with its trigger and pickup, and the row's parent.
  // Dressed, the template also has the drive's picture with its animator, and a pickup sound.
  c_bonusCoins* MakeCoins(bool dressed = false) {
    engine::GameObject* coin = MakeBox("coin", {-50, 20, 0}, {}, {0.5f, 0.5f, 0.5f});
    coin->GetComponent<engine::BoxCollider>()->isTrigger = true;
    auto* pickup = coin->AddComponent<c_coinsDell>();
    pickup->star = coin;
    // Look reads star1 and audStar without a check, so only a dressed coin may be passed to it.
    if (dressed) {
      engine::GameObject* picture = engine::GameObject::Create("coinPicture");
      picture->transform().SetParent(&coin->transform(), false);
      picture->transform().localPosition = {0, 0.1f, 0};
      picture->AddComponent<engine::Animator>()->SetController("CarRide/Coin");
      pickup->star1 = picture;
      pickup->audStar = coin->AddComponent<engine::AudioSource>();
      pickup->audStar->set_clip(Clip("coin", 1));
    }
    auto* coins = engine::GameObject::Create("Coins")->AddComponent<c_bonusCoins>();
    coins->coins = coin;
    coins->second_scr = second_;
    coins->cointsParent = engine::GameObject::Create("CoinRow");
    // The parent waits at the same place to which a finished row returns, and the tests compare
    // against it exactly.
    coins->cointsParent->transform().localPosition = {-50, 0, 0};
    return coins;
  }
  // The stars above a mission car.
  c_stars* MakeStars(engine::GameObject* car) {
    engine::GameObject* row = engine::GameObject::Create("Stars");
    // The stars hang under the car, so they travel with it, while the script sits on the car
    // itself, where a test finds it through the mission's car.
    row->transform().SetParent(&car->transform(), false);
    row->transform().localPosition = {0, 0.9f, 0};
    auto* stars = car->AddComponent<c_stars>();
    // These are pointers to the script's own handles, so the loop below fills the fields and not
    // copies of them.
    engine::Handle<engine::GameObject>* slots[] = {&stars->star1, &stars->star2, &stars->star3};
    float x = -1;
    for (auto* slot : slots) {
      engine::GameObject* star = engine::GameObject::Create("star");
      star->transform().SetParent(&row->transform(), false);
      // The step after use puts the stars at x = -1, 0 and 1 over the car.
      star->transform().localPosition = {x++, 0, 0};
      *slot = star;
    }
    stars->sec_scr = second_;
    stars->ob_car = car;
    return stars;
  }
  // Chooses a coin lane and places a row there, as the scene's two calls do; the lane.
  Lane PlaceRow(c_bonusCoins& coins) {
    // The first call only looks for a lane. The row itself needs the second call, made once
    // missCoins says that a lane was found.
    coins.f_misCoinsStart();
    Tick(13);
    // A clashing draw is repeated each second. Ten more tries bound the wait, so a lane that is
    // not found fails the check below and does not hang the test.
    for (int i = 0; i < 10 && !second_->missCoins; ++i)
      Tick(10);
    EXPECT_TRUE(second_->missCoins);
    coins.f_misCoinsStart();
    Tick(13);  // placed at 1 s; the lane check at 1.2 s has passed
    EXPECT_FALSE(ride_->coinsStart);
    // The lane must be read while the row is rolling, because a row that has parked sets it back
    // to notUse.
    return second_->pos_coints;
  }
  // What a player and the drive's rules can tell of a coin: its switches, placement below the
  // top, animator state, sound, pending calls and row.
  static std::string Look(const engine::GameObject& coin) {
    // Position and id are left out on purpose: they differ between two coins that are otherwise
    // alike.
    std::string look = coin.name() + (coin.activeSelf() ? " on" : " off");
    // One sign per component, in order, so a component added, lost or switched off also changes
    // the text.
    for (const auto& component : coin.components())
      look += component->enabled() ? " +" : " -";
    look += " trigger " + std::to_string(coin.GetComponent<engine::BoxCollider>()->isTrigger);
    look += " scale " + engine::ToString(coin.transform().localScale);
    const auto* pickup = coin.GetComponent<c_coinsDell>();
    look += pickup->IsInvoking() ? " calling" : " quiet";
    look += pickup->row ? " of the row" : " of none";
    look += pickup->audStar->isPlaying() ? " sounding" : " silent";
    // The picture is a child with switches of its own. A coin can be on while its picture is still
    // off or halfway through another animation, and the text must show that.
    const engine::GameObject& picture = *pickup->star1;
    look += " picture " + std::string(picture.activeSelf() ? "on " : "off ") +
            engine::ToString(picture.transform().localPosition) + " " +
            picture.GetComponent<engine::Animator>()->currentStateName();
    return look;
  }
  // A disabled renderer can still hold the sprite it showed last, so it counts as showing nothing.
  static std::string Shown(const engine::Handle<engine::SpriteRenderer>& digit) {
    return digit->enabled() ? digit->sprite : "";
  }
};

TEST_F(ScoreTest, ARowNeedsTwoCallsAndRollsSixCoinsAlongAFreeLane) {
  c_bonusCoins* coins = MakeCoins();
  coins->f_misCoinsStart();  // the lane after 1.2 s; the row's call at 1 s finds none yet
  Tick(10);
  EXPECT_FALSE(second_->missCoins);
  Tick(3);
  // A lane that clashes with the family's is chosen anew every second.
  for (int i = 0; i < 10 && !second_->missCoins; ++i)
    Tick(10);
  EXPECT_TRUE(ride_->coinsStart);
  EXPECT_TRUE(second_->missCoins);
  const Lane lane = second_->pos_coints;
  EXPECT_NE(lane, Lane::center) << "never the family's lane";
  coins->f_misCoinsStart();
  Tick(10);
  EXPECT_FALSE(ride_->coinsStart);
  // The count stops the test when it is wrong, since the next lines reach into the first child.
  ASSERT_EQ(coins->cointsParent->transform().childCount(), c_bonusCoins::kCoinsInRow);
  const engine::Vector3 start = Point(lane, 2);
  // The first coin stands 2 units behind the row's own position, and one frame at 3 units a second
  // moves both by 0.3. The tolerance of 0.31 allows one frame more or less.
  EXPECT_NEAR(coins->cointsParent->transform().GetChild(0)->position().x, start.x + 2 - 0.3f * 1,
              0.31f);
  EXPECT_NEAR(coins->cointsParent->transform().position().x, start.x - 0.3f, 0.31f)
      << "rolling at 3 units a second";
  // 38 units to point 0 less 10: the row ends there and parks.
  Tick(130);
  EXPECT_EQ(coins->cointsParent->transform().position(), (engine::Vector3{-50, 0, 0}));
  // Lane and flag are both reset, so the next f_misCoinsStart begins again with the choice of a
  // lane.
  EXPECT_EQ(second_->pos_coints, Lane::notUse);
  EXPECT_FALSE(second_->missCoins);
}

TEST_F(ScoreTest, TheFamilysCarPicksACoinUpAndItGoesHalfASecondLater) {
  c_bonusCoins* coins = MakeCoins();
  engine::GameObject* coin = coins->coins.get();
  coin->transform().set_position({10, 0, 0});
  Tick();
  // The coin moves half a unit a frame from x = 10 until it is counted, at most 20 steps, which
  // ends at x = 0.
  for (int i = 0; i < 20 && ride_->resultCoins == 0; ++i) {
    coin->transform().set_position(coin->transform().position() + engine::Vector3{-0.5f, 0, 0});
    Tick();
  }
  EXPECT_EQ(ride_->resultCoins, 1);
  // The handle turns false once the coin is destroyed, where the bare pointer would dangle.
  engine::Handle<engine::GameObject> handle = coin;
  // Four frames are 0.4 s, so the coin must still be there. The fifth completes the half second.
  Tick(4);
  EXPECT_TRUE(handle);
  Tick();
  EXPECT_FALSE(handle) << "0.5 s after the touch";
  EXPECT_EQ(ride_->resultCoins, 1) << "one coin, one count";

  // A lane's end takes a coin at once.
  engine::GameObject* other = MakeBox("coin2", {-9, 0, 0}, {}, {0.5f, 0.5f, 0.5f});
  other->GetComponent<engine::BoxCollider>()->isTrigger = true;
  other->AddComponent<c_coinsDell>()->star = other;
  MakeBox("center_start", {-10, 0, 0});
  engine::Handle<engine::GameObject> other_handle = other;
  Tick();
  // The coin starts one unit from the lane's end and is put onto it only after a frame. Two frames
  // are 0.2 s, too short for the half second that a pickup takes.
  other->transform().set_position({-10, 0, 0});
  Tick(2);
  EXPECT_FALSE(other_handle);
}

TEST_F(ScoreTest, ARowsCoinsComeBackInTheNextRowAsNewCopiesWouldStandAndCountOnceEach) {
  c_bonusCoins* coins = MakeCoins(/*dressed=*/true);
  for (const auto& [name, y, z] :
       {std::tuple{"top_start", 1.3f, 2.0f}, std::tuple{"center_start", 0.0f, 0.0f},
        std::tuple{"down_start", -1.3f, -2.0f}}) {
    // Each lane gets an end, because the lane of a row is drawn and any side lane may come up.
    MakeBox(name, {-10, y, z}, {}, {0.2f, 0.6f, 0.5f});
  }
  Tick();
  engine::Transform& row = coins->cointsParent->transform();
  ASSERT_EQ(coins->spareCount(), c_bonusCoins::kCoinsInRow) << "the first row's coins, ahead";
  ASSERT_EQ(row.childCount(), c_bonusCoins::kCoinsInRow);
  // The ids are kept to prove later that a row is made of these same objects and not of new ones
  // that look alike.
  std::vector<engine::ObjectId> made;
  for (int k = 0; k < row.childCount(); ++k) {
    EXPECT_FALSE(row.GetChild(k)->gameObject().activeSelf());
    made.push_back(row.GetChild(k)->gameObject().id());
  }
  // The count is taken before the sample coin exists. The sample is gone again before the first
  // row, so each row must leave the world at exactly this size.
  const size_t objects = engine_.world().objects().size();
  engine::GameObject* fresh = engine::Instantiate(*coins->coins, {-50, 30, 0});
  // A bare copy belongs to no row. It is set here so that the sample's text can match that of a
  // coin in a row.
  fresh->GetComponent<c_coinsDell>()->row = coins;
  Tick();
  const std::string like_new = Look(*fresh);
  engine::Destroy(fresh);
  Tick();

  // Each row: the family's car away from the coins, then in their lane (each coin picked up
  // plays "moneyTake", is counted and goes 0.5 s later), then away again.
  const bool family_in_lane[] = {false, true, false};
  int counted = 0;
  for (const bool in_lane : family_in_lane) {
    SCOPED_TRACE(in_lane ? "the family in the coins' lane" : "the family elsewhere");
    // A row avoids the family's lane when it is chosen, so the family waits in the center and
    // joins the coins only after the row is placed.
    PutFamily(Lane::center);
    const Lane lane = PlaceRow(*coins);
    ASSERT_EQ(row.childCount(), c_bonusCoins::kCoinsInRow) << "no coin made anew";
    EXPECT_EQ(coins->spareCount(), 0);
    for (int k = 0; k < row.childCount(); ++k) {
      const engine::GameObject& coin = row.GetChild(k)->gameObject();
      // The second and third rows matter most: a coin that was picked up must come back without a
      // pending call, a playing sound or a changed trigger.
      EXPECT_EQ(Look(coin), like_new) << "coin " << k;
      // Coin 0 stands at 2 units and coin 5 at 12.
      EXPECT_NEAR(coin.transform().position().x - row.position().x,
                  2.0f * static_cast<float>(k + 1), 1e-4)
          << "in the order a new row is made";
      EXPECT_NE(std::find(made.begin(), made.end(), coin.id()), made.end());
    }
    EXPECT_EQ(coins->abr.get(), &row.GetChild(c_bonusCoins::kCoinsInRow - 1)->gameObject());
    if (in_lane)
      PutFamily(lane);
    Tick(130);
    EXPECT_EQ(row.position(), (engine::Vector3{-50, 0, 0})) << "the row ended and parked";
    if (in_lane)
      counted += c_bonusCoins::kCoinsInRow;
    // The running total goes 0, 6, 6: only the middle row meets the family.
    EXPECT_EQ(ride_->resultCoins, counted);
    EXPECT_EQ(coins->spareCount(), c_bonusCoins::kCoinsInRow);
    for (int k = 0; k < row.childCount(); ++k)
      EXPECT_FALSE(row.GetChild(k)->gameObject().activeSelf());
    EXPECT_EQ(engine_.world().objects().size(), objects);
  }
}

TEST_F(ScoreTest, ATakenCoinStaysUntilTheFramesEndAndATakenOneIsTakenOnce) {
  c_bonusCoins* coins = MakeCoins();
  Tick();
  PlaceRow(*coins);
  engine::GameObject& coin = coins->cointsParent->transform().GetChild(0)->gameObject();
  ASSERT_TRUE(coin.activeSelf());
  coins->TakeBack(coin);  // as a pickup's f_dell does
  // The second call comes before the frame has ended, while the coin is still active, so its
  // active switch alone could not tell that it was already taken.
  coins->TakeBack(coin);
  EXPECT_TRUE(coin.activeSelf()) << "still there this frame, as a destroyed coin would be";
  EXPECT_EQ(coins->spareCount(), 0);
  Tick();
  EXPECT_FALSE(coin.activeSelf());
  EXPECT_EQ(coins->spareCount(), 1) << "taken once";
  coins->TakeBack(coin);
  Tick();
  EXPECT_EQ(coins->spareCount(), 1) << "a spare is not taken again";

  // A coin that is not one of the row's is destroyed, as before.
  engine::GameObject* stray = engine::Instantiate(*coins->coins);
  engine::Handle<engine::GameObject> stray_handle = stray;
  coins->TakeBack(*stray);
  Tick();
  EXPECT_FALSE(stray_handle);
  EXPECT_EQ(coins->spareCount(), 1);
}

TEST_F(ScoreTest, ASuccessScoresTheStarsStillShown) {
  // Stars go out from the first on, so the score is the unbroken run that ends with the third. The
  // last case has a gap and scores 0, not 2.
  const struct {
    bool first, second, third;
    int points;
  } cases[] = {{true, true, true, 3},
               {false, true, true, 2},
               {false, false, true, 1},
               {false, false, false, 0},
               {true, false, true, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(c_stars::Points(c.first, c.second, c.third), c.points);
}

TEST_F(ScoreTest, ASlowCarsStarsGoOneByOneWithTheMissesAndTheRestFlyInOnSuccess) {
  // Each car gets stars, since the car queue decides which one will play the mission.
  for (const auto& car : second_->ml_missionCars)
    MakeStars(car.get());
  StartSlowCar(Lane::center);
  c_stars* stars = second_->ob_carToMission2->GetComponent<c_stars>();
  Tick();
  EXPECT_TRUE(stars->star1->activeSelf());
  Tick(95);  // the first failed check
  EXPECT_EQ(ride_->chekWayMiss2, 1);
  // The star follows the miss count one frame later.
  Tick();
  EXPECT_FALSE(stars->star1->activeSelf());
  EXPECT_TRUE(stars->star2->activeSelf());
  PutFamily(Lane::top);
  Tick(31);
  EXPECT_EQ(ride_->resultGame, 2) << "stars 2 and 3 shown";
  Tick(10);
  EXPECT_FALSE(stars->star2->activeSelf()) << "flown into the car";
  EXPECT_FALSE(stars->star3->activeSelf());
}

TEST_F(ScoreTest, TheRainsSuccessIsOnePointTakenOnce) {
  MakeStars(second_->ml_missionCars[0].get());
  // Two scripts see the same flag in one frame. The first must lower it, or the score would be 2.
  MakeStars(second_->ml_missionCars[1].get());
  ride_->missComplet3 = true;
  Tick();
  EXPECT_EQ(ride_->resultGame, 1);
  EXPECT_FALSE(ride_->missComplet3);
}

TEST_F(ScoreTest, TheClockEndsTheDriveOnThe41stTick) {
  engine::GameObject* clock = engine::GameObject::Create("Clock");
  engine::GameObject* hand = engine::GameObject::Create("strelka");
  hand->transform().SetParent(&clock->transform());
  auto* timer = clock->AddComponent<c_timer>();
  timer->strelka = &hand->transform();
  timer->sec_scr = second_;
  // A running mission gives the end of the drive something to clear.
  StartSlowCar(Lane::center);
  Tick();
  // The frame before this one starts the clock, so 409 more are 40.9 s and the next one is 41 s.
  Tick(409);
  EXPECT_FALSE(ride_->GameFinish);
  EXPECT_EQ(ride_->time, 40);
  Tick();
  EXPECT_TRUE(ride_->GameFinish) << "41 s after the clock's first frame";
  EXPECT_EQ(ride_->time, 41);
  // The hand turns 3 degrees a second: 41 times -3 is -123.
  EXPECT_EQ(hand->transform().localEulerAngles, (engine::Vector3{0, 0, -123}));
  EXPECT_FALSE(second_->ob_carToMission2) << "the drive's end cleared the missions";
  EXPECT_EQ(c_timer::instance.get(), timer);
}

TEST_F(ScoreTest, AfterTheMenusEarlyEndTheNextTickEndsTheDrive) {
  auto* timer = engine::GameObject::Create("Clock")->AddComponent<c_timer>();
  timer->sec_scr = second_;
  Tick(25);
  ride_->GameFinish = true;  // the menu button
  StartOncomingCar(Lane::top);
  // The clock's first frame counts as zero, so 30 frames make 2.9 s and the tick at 3 s comes with
  // the frame after them.
  Tick(5);
  EXPECT_TRUE(second_->ob_carToMission);
  Tick();
  EXPECT_FALSE(second_->ob_carToMission) << "the tick at 3 s ended the drive";
  EXPECT_EQ(ride_->time, 3);
}

TEST_F(ScoreTest, ThePanelsShowOneDigitBelow10AndKeepTheTensFrom100On) {
  auto* panel = engine::GameObject::Create("ScorePanel")->AddComponent<resulOfTheGame>();
  panel->mainPanel = &panel->gameObject();
  panel->digits = MakeDigitSprites({1, 1, 1, 1});
  auto* final_screen = engine::GameObject::Create("ResultScreen")->AddComponent<resultFinal>();
  final_screen->digits = panel->digits;
  for (auto* digit : {&panel->result, &panel->result_1, &panel->resultCoins, &panel->resultCoins1,
                      &final_screen->result, &final_screen->result_1, &final_screen->resultCoins,
                      &final_screen->resultCoins1}) {
    *digit = engine::GameObject::Create("digit")->AddComponent<engine::SpriteRenderer>();
  }
  // For 7 the tens digit is hidden, not 0. For 123 the units go on to 3 while the tens stay on the
  // 9 that 99 left, so keep 99 right before it.
  const struct {
    int score;
    const char* units;
    const char* tens;
  } cases[] = {{0, "n0", ""},    {7, "n7", ""},    {10, "n0", "n1"},
               {42, "n2", "n4"}, {99, "n9", "n9"}, {123, "n3", "n9"}};
  for (const auto& c : cases) {
    ride_->resultGame = c.score;
    ride_->resultCoins = c.score;
    Tick();
    EXPECT_EQ(Shown(panel->result), c.units) << c.score;
    EXPECT_EQ(Shown(panel->result_1), c.tens) << c.score;
    EXPECT_EQ(Shown(panel->resultCoins1), c.tens) << c.score;
    EXPECT_EQ(Shown(final_screen->result), c.units) << c.score;
    EXPECT_EQ(Shown(final_screen->result_1), c.tens) << c.score;
    EXPECT_EQ(Shown(final_screen->resultCoins), c.units) << c.score;
  }
  ride_->GameFinish = true;
  Tick();
  // The panel is moved out of the way and not switched off.
  EXPECT_EQ(panel->mainPanel->transform().position(), (engine::Vector3{-20, 0, 0}));
}

TEST_F(ScoreTest, YesOpensANewDriveAndNoEndsTheRideAtTheNextFramesTimedCalls) {
  engine::GameObject* screen = engine::GameObject::Create("ResultScreen");
  screen->AddComponent<resultFinal>();
  // The screen must outlive the scene change, because the same script answers the second tap.
  engine::DontDestroyOnLoad(screen);
  MakeBox("yes", {-2, -1.5f, -4});
  MakeBox("no", {2, -1.5f, -4});
  Tick();
  TapAt({-2, -1.5f, -4});
  Tick();
  EXPECT_EQ(engine_.scenes().activeScene()->name(), "Test");
  Tick();
  EXPECT_EQ(engine_.scenes().activeScene()->name(), "Drive");

  // The camera and the button of the first scene were not kept, so the new scene needs its own
  // before a tap can hit anything.
  MakeCamera();
  MakeBox("no", {2, -1.5f, -4});
  Tick();
  TapAt({2, -1.5f, -4});
  Tick();  // the tap: f_endGame is called at the next frame's timed calls
  EXPECT_FALSE(c_MainScr::endGame);
  Tick();
  EXPECT_TRUE(c_MainScr::endGame) << "raised, the first page asked for";
  Tick();
  EXPECT_EQ(engine_.scenes().activeScene()->name(), "Page");
}

}  // namespace
}  // namespace Bomsel::CarRideTests
