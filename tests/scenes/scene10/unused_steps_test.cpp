// The diving board's steps that its turns do not use: the swim to a named spot, the wait for a
// walk, the splash, the random trick, the angle in degrees, and the flying number's fade.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/resources.h"
#include "engine/objects/clone.h"
#include "engine/objects/game_object.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/objects/text_mesh.h"
#include "engine/objects/transform.h"
#include "scenes/scene10/scene10_text.h"
#include "story/toolkit/plane.h"
#include "tests/scenes/scene10/scene10_fixture.h"

namespace Bomsel::Scene10Tests {
namespace {

class UnusedStepsTest : public Scene10Test {
 protected:
  void SetUp() override {
    Scene10Test::SetUp();
    // Five splashes, each named after its place in the list.
    for (int i = 0; i < 5; ++i) {
      engine().resources().RegisterTemplate("Test/Splash" + std::to_string(i),
                                            engine::TransformKind::Plain,
                                            [](engine::GameObject&) {});
      level_->list_Splashes.push_back(
          engine().resources().LoadTemplate("Test/Splash" + std::to_string(i)));
    }
  }
  int Kulbits(const PlayerController& member) const {
    return member.animPlayer->GetInteger("Kulbits");
  }
};

// The holder swims at 5 units a second (half a unit a frame) until it is on the spot; only then
// the member's "Kulbits" turns to 4 or 5.
TEST_F(UnusedStepsTest, TheSwimGoesAtFiveUnitsASecondAndEndsInAWaterTrick) {
  PlayerController& mama = *level_->family.mama;
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  holder->transform().set_position({0, 0, 2});
  engine::GameObject::Create("Spot")->transform().set_position({1.2f, 0, 0});
  mama.animPlayer->SetInteger("Kulbits", -1);
  const engine::RoutineHandle swim =
      level_->StartCoroutine(level_->SwimAway(&mama, holder, "Spot"));
  EXPECT_EQ(holder->transform().position(), (engine::Vector3{0.5f, 0, 0}));
  Tick();
  EXPECT_EQ(Kulbits(mama), -1) << "still on the way";
  Tick(2);
  EXPECT_EQ(holder->transform().position(), (engine::Vector3{1.2f, 0, 0}));
  EXPECT_EQ(swim.status(), engine::RoutineStatus::Finished);
  const int trick = Kulbits(mama);
  EXPECT_TRUE(trick == 4 || trick == 5) << trick;
}

TEST_F(UnusedStepsTest, TheShoutsWaitEndsWithTheWalk) {
  PlayerController& papa = *level_->family.papa;
  papa.Walk(3.0f);
  const engine::RoutineHandle wait = level_->StartCoroutine(Scene10::RunShout(&papa));
  Tick();
  EXPECT_TRUE(wait.running());
  papa.WalkStop(WalkDirection::none);
  Tick();
  EXPECT_EQ(wait.status(), engine::RoutineStatus::Finished);
}

// Which splash falls: the plain one for a dive without a matched swipe, else the member's own;
// none for others. Each is at the splash point and gone five seconds later.
TEST_F(UnusedStepsTest, TheSplashIsTheMembersOwnAfterAMatchedSwipeAndGoesAfterFiveSeconds) {
  struct Case {
    PlayerController* member;
    bool swiped;
    const char* splash;
  };
  const Case cases[] = {
      {level_->family.mama.get(), false, "Splash0"}, {level_->family.tamsi.get(), true, "Splash2"},
      {level_->family.ferlo.get(), true, "Splash1"}, {level_->family.mama.get(), true, "Splash3"},
      {level_->family.papa.get(), true, "Splash4"},
  };
  for (const Case& c : cases) {
    const engine::Handle<engine::GameObject> splash = level_->DropSplash(*c.member, c.swiped);
    ASSERT_TRUE(splash) << c.splash;
    EXPECT_EQ(splash->name(), c.splash);
    EXPECT_EQ(splash->transform().position(), level_->trSplashPoint->position());
    Tick(49);
    EXPECT_TRUE(splash) << c.splash;
    Tick(2);
    EXPECT_FALSE(splash) << c.splash;
  }
  engine::GameObject* guest = engine::GameObject::Create("Guest");
  auto* other = guest->AddComponent<PlayerController>();
  other->playerType = PlayerType::other;
  EXPECT_EQ(level_->DropSplash(*other, true), nullptr);
  EXPECT_NE(level_->DropSplash(*other, false), nullptr) << "the plain splash is anyone's";
}

TEST_F(UnusedStepsTest, ARandomTrickIsOneOfTheListAndRadiansTurnIntoDegrees) {
  for (int draw = 0; draw < 20; ++draw) {
    const TrickDescription* trick = level_->GetRandomTrick();
    ASSERT_NE(trick, nullptr);
    EXPECT_GE(trick, level_->list_Tricks.data());
    EXPECT_LT(trick, level_->list_Tricks.data() + level_->list_Tricks.size());
  }
  EXPECT_FLOAT_EQ(Scene10::RadToDegree(3.1415927f / 2), 90);
  EXPECT_FLOAT_EQ(Scene10::RadToDegree(-3.1415927f), -180);
  level_->list_Tricks.clear();
  EXPECT_EQ(level_->GetRandomTrick(), nullptr);
}

// A second after the fade starts, the number and whatever is drawn under it lose a tenth of their
// opacity a frame, their colours kept, until they are clear.
TEST_F(UnusedStepsTest, TheNumbersFadeBeginsASecondLaterAndClearsItByOneASecond) {
  const engine::ObjectTemplate* number =
      engine::Resources::Current().LoadTemplate("Scene10/TextPoints");
  engine::GameObject* object = engine::Instantiate(*number, engine::Vector3{0, 0, 0});
  auto* text = object->GetComponent<Scene10_Text>();
  engine::GameObject* badge = engine::GameObject::Create("Badge");
  badge->transform().SetParent(&object->transform(), false);
  auto* sprite = badge->AddComponent<engine::SpriteRenderer>();
  sprite->color = {0.2f, 0.4f, 0.6f, 1};
  text->curTextMesh->color = {10, 20, 30, 255};
  text->StartCoroutine(text->Mover(nullptr));
  Tick(9);
  EXPECT_EQ(text->curTextMesh->color.a, 255);
  Tick();  // a second: the first step
  EXPECT_EQ(text->curTextMesh->color, (engine::Color32{10, 20, 30, 230}));
  EXPECT_FLOAT_EQ(sprite->color.a, 0.9f);
  EXPECT_FLOAT_EQ(sprite->color.r, 0.2f);
  Tick(9);
  EXPECT_EQ(text->curTextMesh->color.a, 0);
  EXPECT_FLOAT_EQ(sprite->color.a, 0);
  EXPECT_TRUE(text) << "a fade is no end";
}

}  // namespace
}  // namespace Bomsel::Scene10Tests
