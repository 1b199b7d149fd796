#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/objects/game_object.h"
#include "engine/objects/lookup.h"
#include "engine/objects/sprite_renderer.h"
#include "scenes/scene05/scene5.h"
#include "scenes/scene05/scene5_door.h"
#include "story/toolkit/helpers.h"
#include "tests/scenes/story_levels/level_fixture.h"
#include "tests/support/painted_frame.h"

namespace Bomsel::LevelTests {
namespace {

class CorridorTest : public LevelTest {
 protected:
  // The corridor after its first frame: the doors shuffled, the script under way.
  Scene5& OpenCorridor() {
    Open("Scene5");
    // The shuffle happens in this first frame, so the queue is not ready to be read before it.
    Tick();
    return *Scene5::instance;
  }
  // The corridor with its controller held back: the doors alone, for their reactions.
  engine::Handle<PlayerController> OpenDoorsOnly() {
    Open("Scene5");
    // The controller is switched off before the first tick, so its script doesn't start and the
    // shuffle doesn't move the doors away.
    Helpers::Find("Scene5")->SetActive(false);
    Tick();
    return Helpers::Find<PlayerController>("Tamsi");
  }
  static Scene5_Door& Door(DoorType type) {
    return *Helpers::Find<Scene5_Door>("Door_" + ToString(type));
  }
  // The position is read from the topmost parent, because the shuffle moves a door together with
  // everything around it.
  static float RootX(Scene5_Door& door) { return door.transform().root()->position().x; }
};

TEST_F(CorridorTest, EverySeedGivesFiveGuestStopsThenTheFamilysRoom) {
  std::set<std::vector<std::string>> orders;
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    SCOPED_TRACE(seed);
    Open("Scene5");
    // The seed goes between loading and the first tick: the shuffle draws in that tick, and
    // whatever loading may draw then has no influence on it.
    engine::Random::InitState(seed);
    Tick();
    Scene5& scene = *Scene5::instance;
    ASSERT_EQ(scene.list_doorsQueue.size(), 6u);
    std::vector<std::string> order;
    std::set<std::string> wishes;
    for (size_t i = 0; i < 6; ++i) {
      Scene5_Door& door = *scene.list_doorsQueue[i];
      order.push_back(ToString(door.thisDoorType));
      EXPECT_EQ(door.currrentTextMeshRoomNumber->text, std::to_string(i + 1));
      // Stops are 5 units apart, beginning at 5: the first guest stands at x 5, the fifth at 25
      // and the family's room at 30.
      EXPECT_FLOAT_EQ(RootX(door), 5 + 5 * static_cast<float>(i));
      // The comparison works both ways: the family's door has to be the sixth, and none of the
      // first five may be it.
      EXPECT_EQ(door.thisDoorType == DoorType::bomsel, i == 5);
      if (i < 5) {
        EXPECT_FALSE(door.myWantedThing.thingName.empty());
        EXPECT_NE(door.myWantedThing.thingName, "Thing_soap") << "the last thing is never wished";
        // A set drops repeats, so five entries at the end prove that no two guests share a wish.
        wishes.insert(door.myWantedThing.thingName);
      }
    }
    EXPECT_EQ(wishes.size(), 5u) << "every guest wants another thing";
    for (Scene5_Door* door : engine::FindObjectsOfType<Scene5_Door>()) {
      const std::string type = ToString(door->thisDoorType);
      // Doors that were not drawn have to be marked as used too, not just the six in the queue.
      EXPECT_TRUE(door->isUsed) << type;
      if (std::find(order.begin(), order.end(), type) == order.end()) {
        EXPECT_FLOAT_EQ(RootX(*door), -995) << type << " is out of sight";
      }
    }
    orders.insert(order);
  }
  // Two different orders among the eight seeds are enough, since separate seeds may well give the
  // same one.
  EXPECT_GT(orders.size(), 1u) << "the seed changes the order";
}

// What each door does when tapped: its effect, its guest's sound and Tamsi's line; a second
// after the line the door reports that it has finished.
struct Reaction {
  DoorType type;
  const char* sound;  // empty: none
  const char* line;
  const char* shown;  // the effect object shown, or empty
};

class DoorReactionTest : public CorridorTest, public ::testing::WithParamInterface<Reaction> {};

TEST_P(DoorReactionTest, TheSignTurnsTheGuestAnswersAndTamsiComments) {
  const Reaction& reaction = GetParam();
  const engine::Handle<PlayerController> tamsi = OpenDoorsOnly();
  Scene5_Door& door = Door(reaction.type);
  int finished = 0;
  // The handler refers to a local counter, so it must be gone from the static event once the test
  // ends; the fixture's reset after each test sees to that.
  Scene5_Door::OnFinished += engine::Callback<void(bool)>::FromLambda([&](bool) { ++finished; });
  // This is the animator of the door's topmost parent, apart from the door's own, which turns the
  // sign. Of all the types only nosorog and giraffe may switch it on.
  engine::Animator* root_animator =
      door.transform().root()->gameObject().GetComponent<engine::Animator>();

  door.Action(tamsi);
  EXPECT_TRUE(log.Contains("Clicked On Door " + ToString(reaction.type)));
  EXPECT_EQ(door.gameObject().GetComponent<engine::Animator>()->currentStateName(), "TurnTable");
  const bool animated = reaction.type == DoorType::nosorog || reaction.type == DoorType::giraffe;
  EXPECT_EQ(root_animator->enabled(), animated);
  // The table marks a missing sound or effect by an empty string and not by null, because the
  // first character is read here.
  if (*reaction.shown) {
    EXPECT_TRUE(Helpers::Find(reaction.shown)->activeSelf());
  }
  const bool has_sound = *reaction.sound;
  if (has_sound) {
    EXPECT_EQ(Begun(reaction.sound), 1);
  }
  // With a sound the line must not have begun yet; without one it begins inside Action itself.
  EXPECT_EQ(Begun(reaction.line), has_sound ? 0 : 1) << "the line waits for the sound";

  // For a door without a sound the line has already begun, so this returns 0 and the next count
  // starts straight from the tap.
  const int to_line = TickUntil([&] { return Begun(reaction.line) > 0; });
  const int to_end = TickUntil([&] { return finished > 0; });
  EXPECT_TRUE(door.TableFace->activeSelf()) << "the turning sign showed the guest";
  if (has_sound) {
    // The first letter tells the length: names in m or k are voice lines of 2 s, so about 20
    // frames, and the others last 0.5 s, about 5 frames. A new sound has to fit this rule or the
    // expected time is wrong.
    const double sound_seconds = reaction.sound[0] == 'm' || reaction.sound[0] == 'k' ? 2 : 0.5;
    EXPECT_NEAR(to_line, sound_seconds * 10, 1);
  }
  // The count starts in the frame in which the line began: 20 frames of speech and 10 of pause.
  EXPECT_EQ(to_end, 30) << "the 2 s line, then 1 s";
  EXPECT_EQ(finished, 1);
}

// The type also names the test, and such names have to be unique, so a type can have only one row
// here.
INSTANTIATE_TEST_SUITE_P(
    EveryType, DoorReactionTest,
    ::testing::Values(Reaction{DoorType::nosorog, "richanie", "kd-25", ""},
                      Reaction{DoorType::giraffe, "kd-26", "kd-27", ""},
                      Reaction{DoorType::lenivec, "zevanie", "kd-28", "Door3_sleepParticle"},
                      Reaction{DoorType::bizon, "m-1", "kd-29", "Effect_bizon"},
                      Reaction{DoorType::bober, "m-2", "kd-30", "water_effect"},
                      Reaction{DoorType::coon, "m-3", "kd-31", ""},
                      Reaction{DoorType::cat, "", "kd-32", "Particle_Sing_01"},
                      Reaction{DoorType::reserved, "", "kd-33", ""},
                      Reaction{DoorType::bomsel, "", "kd-34", ""}),
    [](const auto& info) { return ToString(info.param.type); });

TEST_F(CorridorTest, TheBeaversWaterComesFiveOrdersForward) {
  const engine::Handle<PlayerController> tamsi = OpenDoorsOnly();
  auto* water = Helpers::Find<engine::SpriteRenderer>("water_effect");
  // The order is read before the action, so the check holds wherever the layout places the water.
  const int before = water->sortingOrder;
  Door(DoorType::bober).Action(tamsi);
  EXPECT_EQ(water->sortingOrder, before + 5);
}

TEST_F(CorridorTest, TheDoorsEventNeverReachesAGoneController) {
  OpenCorridor();
  ASSERT_TRUE(Scene5::instance);
  // Loading another scene removes the corridor and its controller, while the static event lives
  // on.
  engine().scenes().LoadNow("Test");
  Tick();
  EXPECT_FALSE(Scene5::instance) << "a handle reads as none once its object is gone";
  log.Clear();
  Scene5_Door::OnFinished.Invoke(true);
  EXPECT_FALSE(log.Contains("Message"));
}

TEST_F(CorridorTest, ADoorGoneBeforeItsLineEndsRaisesNothing) {
  const engine::Handle<PlayerController> tamsi = OpenDoorsOnly();
  int finished = 0;
  Scene5_Door::OnFinished += engine::Callback<void(bool)>::FromLambda([&](bool) { ++finished; });
  Scene5_Door& door = Door(DoorType::coon);
  door.Action(tamsi);
  // Half a second in, the guest's 2 s sound is still playing and the line has not begun.
  Tick(5);
  engine::Destroy(&door.transform().root()->gameObject());
  // The whole reaction would take 5 s: the sound, the line and 1 s more. With 5 frames gone, 60
  // further ones reach well past the moment when the event would have come.
  Tick(60);
  EXPECT_EQ(finished, 0);
}

TEST_F(CorridorTest, TheRightThingFliesToTheTrayAndTheWrongOnesDrawALine) {
  Scene5& scene = OpenCorridor();
  // The tap has to wait for gameGoing, which the tap on the door then turns off again.
  TickUntil([&] { return scene.gameGoing; });
  Scene5_Door& door = *scene.list_doorsQueue[0];
  TapAt(("Door_" + ToString(door.thisDoorType)).c_str());
  Tick();
  EXPECT_FALSE(scene.gameGoing);
  // Which door comes first follows from the fixture's fixed seed, so a change in the number or
  // order of draws can turn this test into a skipped one.
  if (door.thisDoorType == DoorType::reserved)
    GTEST_SKIP() << "a reserved guest wants nothing";
  TickUntil([&] { return scene.isSmallGamePig; });
  const std::string wanted = door.myWantedThing.thingName;
  // The wrong thing only has to differ from the wish: the towel, or the cake if the towel is what
  // the guest wants.
  const std::string other = wanted == "Thing_towel" ? "Thing_cake" : "Thing_towel";
  TapAt(other.c_str());
  Tick(2);
  // A wrong choice leaves the small game open, so the right thing can still be tapped below.
  EXPECT_TRUE(scene.isSmallGamePig);
  int wrong = 0;
  for (const char* line : {"kd-16", "kd-17", "kd-18"})
    wrong += Begun(line);
  EXPECT_EQ(wrong, 1);

  TapAt(wanted.c_str());
  Tick(2);
  EXPECT_FALSE(scene.isSmallGamePig);
  EXPECT_TRUE(log.Contains("CORRECT CHOICE"));
  engine::GameObject* thing = Helpers::Find(wanted);
  // The flight counts as over once the thing has faded out completely; the position is compared
  // only then.
  TickUntil([&] { return thing->GetComponent<engine::SpriteRenderer>()->color.a == 0; });
  const engine::Vector3 tray = door.myWantedThingTransform->position();
  EXPECT_NEAR(thing->transform().position().x, tray.x, 0.01f);
  EXPECT_NEAR(thing->transform().position().y, tray.y, 0.01f);
  Tick(40);
  EXPECT_NEAR(thing->transform().position().x, tray.x, 0.01f) << "it stays with the guest";
}

// Each thing on the trolley is drawn as a picture of its own, whose name a child can tell from
// the others' (its object's name, which every thing shares the start of, is written above it).
TEST_F(CorridorTest, TheTrolleysThingsReadAsWhatTheyAre) {
  Scene5& scene = OpenCorridor();
  const engine::testing::PaintedFrame frame;
  std::set<std::string> shown;
  for (const Scene5_PodnosParams& thing : scene.list_Scene5_PodnosParams) {
    SCOPED_TRACE(thing.thingName);
    // The frame's boxes are in screen coordinates, so the thing's world position has to be
    // converted before the two can be compared.
    const engine::Vector3 at =
        engine::Camera::main()->WorldToScreenPoint(thing.goSceneThing->transform().position());
    const engine::DrawItem* item = nullptr;
    for (const engine::DrawItem& drawn : frame.list().items) {
      const float x = drawn.rect.x + drawn.rect.width / 2;
      const float y = drawn.rect.y + drawn.rect.height / 2;
      // A box belongs to the thing if their centres lie less than 1 apart on both axes. The loop
      // runs on after a match, so the last box drawn there is the one used.
      if (std::abs(x - at.x) < 1 && std::abs(y - at.y) < 1)
        item = &drawn;  // the box drawn round the thing
    }
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text, thing.thingName);
    EXPECT_EQ(item->picture_name.find("Thing"), std::string::npos) << item->picture_name;
    shown.insert(item->picture_name);
  }
  // Two things with the same picture name would fall together in the set and make it smaller than
  // the list.
  EXPECT_EQ(shown.size(), scene.list_Scene5_PodnosParams.size()) << "each under its own name";
}

}  // namespace
}  // namespace Bomsel::LevelTests
