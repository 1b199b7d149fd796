// The lunch-tray level as its layout builds it: what the scene holds, the difficulty choice with
// and without a rewarded video, the taps in each state of the game, and the endless tables.
#include <gtest/gtest.h>

#include <memory>

#include "content/kit/checks.h"
#include "content/scene8_layout.h"
#include "content/story_templates.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "framework/ads_interop/ads_wrapper.h"
#include "scenes/scene08/scene8_food_table.h"
#include "story/sound/sound_effects_controller.h"
#include "story/toolkit/helpers.h"
#include "tests/scenes/scene08/scene8_fixture.h"

namespace Bomsel::Scene8Tests {
namespace {

// An edition whose rewarded video ends when the test says so.
class VideoAdLayer : public Kelvo::ADS::IEditionAdLayer {
 public:
  void CloseBanner() override {}
  void PlayVideo(engine::Callback<void()> on_watched, std::string) override {
    ++asked;
    watched = on_watched;
  }
  int asked = 0;
  engine::Callback<void()> watched;
};

class LevelTest : public Scene8Test {
 protected:
  void SetUp() override {
    Scene8Test::SetUp();
    content::RegisterStoryTemplates(engine().resources());
    engine().scenes().Register("Scene8", 2, content::BuildScene8);
    engine().scenes().LoadNow("Scene8");
    Tick();
    level_ = Scene8::instance.get();
    ASSERT_NE(level_, nullptr);
    tray_ = level_->podnos.get();
  }
  // Taps the world point where `object` stands; the tap acts at the next frame.
  void TapAt(const engine::Transform& object) {
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(object.position());
    engine().input().Tap({screen.x, screen.y});
    Tick(2);
  }
  // A copy on the first table, standing on the screen.
  Scene8_Food* TableFood() const {
    for (const auto& food : level_->list_AllFoodOnScene) {
      const float x = food->transform().position().x;
      if (food->currentState == FoodState::none && x > -6 && x < 6)
        return food.get();
    }
    return nullptr;
  }
  bool Walking() const { return level_->family.tamsi->WalkCheck(); }
};

TEST_F(LevelTest, TheSceneHoldsWhatTheLevelFindsByNameWithTheGirlSpelledTammsi) {
  for (const char* name :
       {"Tammsi", "Ferlo", "Bomsel_mama", "Bomsel_papa", "Telega_", "FoodTable", "Close",
        "Food_Menu_book", "TrashPoint", "Podnos", "WantedFood_FoodPos_6", "WantedFood_OK_6",
        "Food_Menu_food_6", "Foto", "ButtonEasy", "ButtonHard", "Main Camera"}) {
    EXPECT_NE(Helpers::Find(name), nullptr) << name;
  }
  EXPECT_EQ(Helpers::Find("Tamsi"), nullptr);
  EXPECT_NE(level_->family.tamsi, nullptr);
  EXPECT_EQ(level_->list_FoodSource.size(), 8u);
  EXPECT_EQ(tray_->list_WantedFood.size(), 6u);
  // The two tables of the scene put out twelve copies: the foods at 2, 3, 4, then 5, 6, 7 of
  // the random order, each twice.
  ASSERT_EQ(level_->list_AllFoodOnScene.size(), 12u);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(level_->list_AllFoodOnScene[i]->gameObject().name(),
              level_->list_RandomFoodSource[2 + i / 2]->gameObject().name())
        << i;
  }
  EXPECT_EQ(level_->IteratorNum(), 0);
  EXPECT_FALSE(level_->Telega->enabled());
}

TEST_F(LevelTest, ALayoutWhoseAnimatorIsMissingIsNotBuiltAndSaysWhichOne) {
  EXPECT_FALSE(content::kit::CheckControllers("Scene8", {"Character", "Scene8/Nothing"}));
  EXPECT_TRUE(log.Contains("Scene8: not built, the animator controller Scene8/Nothing is missing"));
}

TEST_F(LevelTest, EasyWaitsForTheWatchedVideoAndHardEndsTheChoiceAtOnce) {
  Tick(12);  // the girl's first line has no clip here: the panel shows at 1.2 s
  engine::GameObject* panel = Scene8_DifficultyPanel::instance->panelObj.get();
  ASSERT_TRUE(panel->activeSelf());
  // Without an edition that shows videos the easy button does nothing.
  Scene8_DifficultyPanel::OnDifficultySelect.Invoke(true);
  Tick(5);
  EXPECT_FALSE(level_->isChoiceDone);
  auto ads = std::make_shared<VideoAdLayer>();
  Kelvo::ADS::AdsServices::edition = ads;
  Scene8_DifficultyPanel::OnDifficultySelect.Invoke(true);
  EXPECT_EQ(ads->asked, 1);
  EXPECT_FALSE(level_->isChoiceDone);
  // Hard while the video is pending ends the choice; the panel hides 0.2 s later.
  Scene8_DifficultyPanel::OnDifficultySelect.Invoke(false);
  EXPECT_TRUE(level_->isChoiceDone);
  EXPECT_FALSE(level_->isGetterGetWanted);
  Tick(2);
  EXPECT_TRUE(panel->activeSelf());
  Tick(1);
  EXPECT_FALSE(panel->activeSelf());
  // The video watched after all: Ferlo brings wanted foods from then on.
  ads->watched();
  EXPECT_TRUE(level_->isGetterGetWanted);
  EXPECT_TRUE(Helpers::Find("Food_Menu_book")->activeSelf());
}

TEST_F(LevelTest, TapsCountOnlyInTheGameAndTheOpenedTrayHoldsTheFamily) {
  Scene8_Food* food = TableFood();
  ASSERT_NE(food, nullptr);
  TapAt(food->transform());
  EXPECT_EQ(food->currentState, FoodState::none);  // the menu book has not closed yet
  level_->MenuCloseEvent(*Helpers::Find("Food_Menu_book"));
  EXPECT_TRUE(Walking());
  EXPECT_TRUE(level_->Telega->enabled());
  TapAt(food->transform());
  EXPECT_EQ(food->currentState, FoodState::onPodnos);
  Tick(20);
  // The tray opens the view: the family stops, foods still on the tables cannot be taken, the
  // foods in the view can be tapped off.
  TapAt(tray_->transform());
  EXPECT_EQ(level_->currentGameState, Scene8_GameState::onPodnos);
  EXPECT_FALSE(Walking());
  EXPECT_FALSE(level_->Telega->enabled());
  EXPECT_TRUE(level_->foodTable->gameObject().activeSelf());
  Scene8_Food* other = TableFood();
  TapAt(other->transform());
  EXPECT_EQ(other->currentState, FoodState::none);
  Tick(20);
  EXPECT_EQ(food->currentState, FoodState::onTablica);
  TapAt(food->transform());
  EXPECT_EQ(food->currentState, FoodState::none);
  TapAt(*level_->foodTable->transform().Find("Close"));
  EXPECT_EQ(level_->currentGameState, Scene8_GameState::inGame);
  EXPECT_FALSE(level_->foodTable->gameObject().activeSelf());
  EXPECT_TRUE(Walking());
}

TEST_F(LevelTest, EveryTapPutsTheNextVoiceHintSevenSecondsAfterIt) {
  AddClip("kd-61", 1);
  const auto hint_heard = [] {
    const SoundTrack* line = SoundEffectsController::soundTrackNOW.get();
    return line && !line->isDestroyed() && line->clip()->name() == "kd-61";
  };
  level_->MenuCloseEvent(*Helpers::Find("Food_Menu_book"));
  level_->ReloadHelper();
  Tick(50);
  TapAt(TableFood()->transform());  // acts in the first of its two frames, 5.1 s in
  Tick(18);
  EXPECT_FALSE(hint_heard());  // 7 s after the first start: the tap has put it off
  Tick(50);
  EXPECT_FALSE(hint_heard());
  Tick(1);  // 7 s after the tap
  EXPECT_TRUE(hint_heard());
}

TEST_F(LevelTest, ANewTableComesTenUnitsAheadAndTheOldestGoesThirtyBehindOneASecond) {
  const auto girl = [&](float x) { level_->family.tamsi->transform().localPosition.x = x; };
  girl(6.6f);
  Tick(10);
  EXPECT_EQ(level_->list_Tables.size(), 2u);
  girl(6.7f);
  Tick(10);
  ASSERT_EQ(level_->list_Tables.size(), 3u);
  EXPECT_FLOAT_EQ(level_->list_Tables.back()->transform().position().x, 35.31f);
  EXPECT_EQ(level_->list_AllFoodOnScene.size(), 18u);
  // Far ahead: one new table and one old table gone in a pass.
  girl(47);
  Tick(10);
  ASSERT_EQ(level_->list_Tables.size(), 3u);
  EXPECT_FLOAT_EQ(level_->list_Tables.front()->transform().position().x, 16.61f);
  EXPECT_FLOAT_EQ(level_->list_Tables.back()->transform().position().x, 54.01f);
  EXPECT_EQ(level_->list_AllFoodOnScene.size(), 24u);
  // The destroyed table's copies leave the list at the next pass.
  girl(40);
  Tick(10);
  EXPECT_EQ(level_->list_Tables.size(), 3u);
  EXPECT_EQ(level_->list_AllFoodOnScene.size(), 18u);
}

// The next table's place moves on by the spacing each time it is asked for; no table comes of it.
TEST_F(LevelTest, TablePosMovesTheNextPlaceOnWithoutMakingATable) {
  const size_t tables = level_->list_Tables.size();
  const float last = level_->lastXpos;
  EXPECT_EQ(level_->TablePos(), (engine::Vector3{last + 18.7f, 0, 0}));
  EXPECT_FLOAT_EQ(level_->TablePos().x, last + 2 * 18.7f);
  EXPECT_FLOAT_EQ(level_->lastXpos, last + 2 * 18.7f);
  EXPECT_EQ(level_->list_Tables.size(), tables);
}

}  // namespace
}  // namespace Bomsel::Scene8Tests
