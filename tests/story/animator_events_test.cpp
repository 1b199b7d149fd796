/*
 * Checks how a relay passes animation moments on to the objects that own them. Tests put callbacks
 * into the static slots of AnimatorEventTargets, or add them to the static OnAnimationEnded event,
 * then call the relay directly or let an animator's clips call it. The fake targets write into one
 * list owned by the fixture, so its contents show both who was reached and in which order.
 * Destroyed owners are part of the checks, as a slot can outlive the object it points to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/objects/game_object.h"
#include "story/relay/animator_event_targets.h"
#include "story/relay/on_animator_events.h"
#include "tests/story/story_fixture.h"
#include "tests/support/animator_controllers.h"

namespace Bomsel::StoryTests {
namespace {

// Stands for a later scene's controller: it records what reached it.
class Target : public engine::Component {
 public:
  // Keeps a reference to the fixture's list, which therefore has to outlive the target.
  explicit Target(std::vector<std::string>& calls) : calls_(calls) {}
  void Reached() { calls_.push_back(name()); }
  // Also records the object handed over. The relay sits on "Cloud", hence "Scene8 closes Cloud" in
  // the expectations.
  void Closed(engine::GameObject& card) { calls_.push_back(name() + " closes " + card.name()); }

 private:
  std::vector<std::string>& calls_;
};

// Counts its calls in a field of its own. The relay reaches it through ITurnTableFace on the same
// object, with no slot to fill.
class Table : public engine::Component, public ITurnTableFace {
 public:
  void ShowCurrentFace() override { ++shown; }
  int shown = 0;
};

class AnimatorEventsTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    relay_ = engine::GameObject::Create("Cloud")->AddComponent<OnAnimatorEvents>();
  }
  Target* MakeTarget(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<Target>(calls_);
  }

  OnAnimatorEvents* relay_ = nullptr;
  std::vector<std::string> calls_;
};

TEST_F(AnimatorEventsTest, OneCloudOpenedEventReachesTheDressUpThenTheIceCreamStand) {
  Target* dress_up = MakeTarget("EntityController");
  Target* ice_cream = MakeTarget("Scene12");
  // Filled in the opposite order to the one expected, so the recorded order comes from the relay
  // and not from the filling.
  AnimatorEventTargets::scene12CloudOpened = {ice_cream, &Target::Reached};
  AnimatorEventTargets::entityControllerCloudOpened = {dress_up, &Target::Reached};
  relay_->Scene7_CloudOpened();
  EXPECT_EQ(calls_, (std::vector<std::string>{"EntityController", "Scene12"}));

  engine::Destroy(&dress_up->gameObject());
  // The tick lets the destruction take effect before the event is sent again.
  Tick();
  calls_.clear();
  relay_->Scene7_CloudOpened();
  EXPECT_EQ(calls_, (std::vector<std::string>{"Scene12"})) << "each target that exists";
}

TEST_F(AnimatorEventsTest, EachMomentReachesItsOwner) {
  Target* menu = MakeTarget("MainMenu");
  Target* tray = MakeTarget("Scene8_Podnos");
  Target* lunch = MakeTarget("Scene8");
  AnimatorEventTargets::mainMenuBookMiddlePos = {menu, &Target::Reached};
  AnimatorEventTargets::scene8PodnosMenuEnded = {tray, &Target::Reached};
  AnimatorEventTargets::scene8MenuClosed = {lunch, &Target::Closed};
  // Added to the relay's own object; on another one, Scene5_TurnTable would have no face to show
  // here.
  Table* table = relay_->gameObject().AddComponent<Table>();

  relay_->MainMenuBookPageMiddlePos();
  relay_->Scene8_MenuEnded();
  relay_->Scene8_MenuEndedClosed();
  relay_->Scene5_TurnTable();
  EXPECT_EQ(calls_, (std::vector<std::string>{"MainMenu", "Scene8_Podnos", "Scene8 closes Cloud"}));
  EXPECT_EQ(table->shown, 1);

  relay_->Scene7_CloudFinish();
  EXPECT_FALSE(relay_->gameObject().activeSelf()) << "the cloud hides itself";
}

TEST_F(AnimatorEventsTest, AMomentWithoutItsOwnerDoesNothing) {
  Target* menu = MakeTarget("MainMenu");
  // Covers a slot whose owner has been destroyed; the other moments below had no owner made in
  // this test.
  AnimatorEventTargets::mainMenuBookMiddlePos = {menu, &Target::Reached};
  engine::Destroy(&menu->gameObject());
  Tick();
  // Drops what the setup may have logged, so that the empty log below speaks for the relay's calls
  // alone.
  log.Clear();

  relay_->EventAnimEnded();
  relay_->MainMenuBookPageMiddlePos();
  relay_->Scene7_CloudOpened();
  relay_->Scene8_MenuEnded();
  relay_->Scene8_MenuEndedClosed();
  relay_->Scene5_TurnTable();
  EXPECT_TRUE(calls_.empty());
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_TRUE(relay_->gameObject().activeSelf());
}

TEST_F(AnimatorEventsTest, AnimationEndedReachesSubscribersInOrderButNeverADestroyedOne) {
  Target* first = MakeTarget("Menu");
  Target* second = MakeTarget("Book");
  // Subscribers are called in the order they were added: Menu, then Book.
  OnAnimatorEvents::OnAnimationEnded += engine::Callback<void()>(first, &Target::Reached);
  OnAnimatorEvents::OnAnimationEnded += engine::Callback<void()>(second, &Target::Reached);
  relay_->EventAnimEnded();
  EXPECT_EQ(calls_, (std::vector<std::string>{"Menu", "Book"}));

  // The menu never leaves the event; it goes with its scene.
  engine::Destroy(&first->gameObject());
  Tick();
  calls_.clear();
  relay_->EventAnimEnded();
  EXPECT_EQ(calls_, (std::vector<std::string>{"Book"}));
  // Nothing was unsubscribed by hand; the destroyed subscriber no longer counts once the event has
  // been raised.
  EXPECT_EQ(OnAnimatorEvents::OnAnimationEnded.count(), 1);
}

// The cloud's clips call the relay by name: its opening shows the wish, its finish hides the
// cloud, and a cloud shown again opens again.
TEST_F(AnimatorEventsTest, CloudClipsReachTheRelayByName) {
  // An exitTime of 1 leaves "open" at its end, 0.5 s. The finish event then falls at 0.5 + 0.3 =
  // 0.8 s, the eighth frame.
  engine::testing::AddController("Cloud", R"({
    "clips": {"open": {"length": 0.5, "events": [{"time": 0.2, "function": "Scene7_CloudOpened"}]},
              "finish": {"length": 0.3, "events": [{"time": 0.3, "function": "Scene7_CloudFinish"}]}},
    "layers": [{"states": [
      {"name": "Open", "clip": "open", "transitions": [{"to": "Finish", "exitTime": 1}]},
      {"name": "Finish", "clip": "finish"}]}]
  })");
  Target* dress_up = MakeTarget("EntityController");
  AnimatorEventTargets::entityControllerCloudOpened = {dress_up, &Target::Reached};
  relay_->gameObject().AddComponent<engine::Animator>()->SetController("Cloud");

  // Two frames make 0.2 s, the time of the opening's event.
  Tick(2);
  EXPECT_EQ(calls_, (std::vector<std::string>{"EntityController"}));
  Tick(5);  // the opening ends at 0.5 s, the finish runs 0.3 s from there
  EXPECT_TRUE(relay_->gameObject().activeSelf());
  // The eighth frame, 0.8 s: the finish event hides the cloud.
  Tick();
  EXPECT_FALSE(relay_->gameObject().activeSelf());

  // Showing the cloud again starts "Open" from its beginning, so its event comes after another two
  // frames.
  relay_->gameObject().SetActive(true);
  Tick(2);
  EXPECT_EQ(calls_, (std::vector<std::string>{"EntityController", "EntityController"}));
}

}  // namespace
}  // namespace Bomsel::StoryTests
