// Ferlo's fetching on a small level: the food he goes for, the round that finds nothing, and the
// food that is no longer on its table when he gets there. He stands still at x 0, so a test
// moves him past his target to make him reach it.
#include <gtest/gtest.h>

#include "tests/scenes/scene08/scene8_fixture.h"

namespace Bomsel::Scene8Tests {
namespace {

constexpr const char* kNothing = "Scene8: Ferlo finds no food to fetch this time";
constexpr const char* kGone = "Scene8: the food Ferlo went for is no longer on its table";

class FetchTest : public Scene8Test {
 protected:
  void SetUp() override {
    Scene8Test::SetUp();
    ferlo_ = MakeMember("Ferlo", {0, 0});
    MakeMember("Tammsi", {0, 0});
    MakeTray(/*running=*/true);
    Tick();  // the controller starts: no tables yet
  }
  // The game under way, Ferlo bringing wanted foods or not, on a table at x 2 whose copies
  // stand at x 0 to 5: wanted 0 twice, the unwanted one twice, wanted 1 twice.
  void Play(bool wanted) {
    copies_ = MakeTable(2, {Wanted(0), Unwanted(), Wanted(1)});
    level_->isGetterGetWanted = wanted;
    level_->game = true;
    level_->currentGameState = Scene8_GameState::inGame;
  }
  // Long enough for any wait of a round (5 to 11 s) to end.
  void WaitForTheRound() { Tick(120); }
  void Reach(float x) { ferlo_->transform().localPosition = {x, 0, 0}; }
  int Held() const {
    int held = 0;
    for (const PodnosFoodPlace& place : tray_->list_PodnosFoodPlace)
      held += static_cast<bool>(place.currentFood);
    return held;
  }

  PlayerController* ferlo_ = nullptr;
  std::vector<Scene8_Food*> copies_;
};

TEST_F(FetchTest, HeTakesTheNearestFoodAheadOfTheKindTheChoiceSaysInTheFrameHeReachesIt) {
  const struct {
    bool wanted;
    int target;  // the copy at x 0 is not ahead of him
  } cases[] = {{true, 1}, {false, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wanted);
    TearDown();
    SetUp();
    log.Clear();
    Play(c.wanted);
    WaitForTheRound();
    for (Scene8_Food* copy : copies_)
      EXPECT_EQ(copy->currentState, FoodState::none);
    Reach(copies_[c.target]->transform().position().x + 0.01f);
    Tick();
    EXPECT_EQ(copies_[c.target]->currentState, FoodState::onPodnos);
    EXPECT_EQ(Held(), 1);
    EXPECT_EQ(ferlo_->animPlayer->currentStateName(), "joy");
    EXPECT_TRUE(log.Contains(copies_[c.target]->gameObject().name()));
  }
}

TEST_F(FetchTest, ARoundWithNothingToFetchIsSkippedAndTheNextOneTakesWhatHasComeSince) {
  Play(false);
  for (Scene8_Food* copy : {copies_[2], copies_[3]})
    engine::Destroy(&copy->gameObject());
  WaitForTheRound();
  EXPECT_TRUE(log.Contains(kNothing));
  std::vector<Scene8_Food*> later = MakeTable(10, {Unwanted(), Wanted(2), Wanted(3)});
  WaitForTheRound();
  Reach(100);
  Tick();
  EXPECT_EQ(later[0]->currentState, FoodState::onPodnos);
  EXPECT_EQ(Held(), 1);
}

TEST_F(FetchTest, AFoodTakenOrGoneBeforeHeGetsThereIsLeftAndTheRoundIsSkipped) {
  Play(true);
  WaitForTheRound();
  // The child puts his target on the tray first: the round ends in that frame, although the
  // tray stands ahead of him, and the food is not placed a second time.
  tray_->PlaceFood(*copies_[1]);
  Tick();
  EXPECT_TRUE(log.Contains(kGone));
  EXPECT_EQ(Held(), 1);
  // The next target's table goes before he reaches it.
  log.Clear();
  WaitForTheRound();
  engine::Destroy(&copies_[0]->transform().root()->gameObject());
  Tick();
  Reach(100);
  Tick();
  EXPECT_TRUE(log.Contains(kGone));
  EXPECT_EQ(Held(), 1);
}

}  // namespace
}  // namespace Bomsel::Scene8Tests
