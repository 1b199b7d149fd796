/*
 * Pins down when component hooks run and in what order, across activation, enabling, frames,
 * destruction and template building. Recorder components write their hooks into a shared journal;
 * Take hands over what was noted since the last Take and empties it, so a bare Take discards setup
 * noise before the part under test. Awake and OnEnable run inside the call that causes them, while
 * Start, Update and LateUpdate need a Tick. Helper components make changes from inside a hook,
 * while the engine is still walking its lists. The last test builds an engine of its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/io/resources.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LifecycleTest : public EngineTest {};

TEST_F(LifecycleTest, AwakeAndOnEnableRunInsideAddComponentThenStartBeforeFirstUpdate) {
  GameObject* go = GameObject::Create("A");
  go->AddComponent<Recorder>(&journal_, "a");
  EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable"));

  // Start waits for the first frame and runs once; the second frame below has only the two
  // updates.
  Tick();
  EXPECT_THAT(Take(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
  Tick();
  EXPECT_THAT(Take(), ElementsAre("a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenActivated) {
  GameObject* go = GameObject::Create("A");
  go->SetActive(false);
  // On an inactive object the component is attached but not woken, and frames pass it by;
  // SetActive(true) then runs Awake and OnEnable before it returns.
  go->AddComponent<Recorder>(&journal_, "a");
  Tick();
  EXPECT_THAT(Take(), IsEmpty());

  go->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable"));
  Tick();
  EXPECT_THAT(Take(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrder) {
  GameObject* first = GameObject::Create("First");
  GameObject* second = GameObject::Create("Second");
  // The components are added in another order than their objects were made. The walk follows the
  // components, so b comes before a although First is older than Second, and all Updates finish
  // before the first LateUpdate.
  second->AddComponent<Recorder>(&journal_, "b");
  first->AddComponent<Recorder>(&journal_, "a");
  second->AddComponent<Recorder>(&journal_, "c");
  Tick();
  Take();
  Tick();
  EXPECT_THAT(Take(), ElementsAre("b.Update", "a.Update", "c.Update", "b.LateUpdate",
                                  "a.LateUpdate", "c.LateUpdate"));
}

TEST_F(LifecycleTest, ReenabledComponentTakesItsPlaceInCreationOrderAgain) {
  auto* a = GameObject::Create("A")->AddComponent<Recorder>(&journal_, "a");
  GameObject::Create("B")->AddComponent<Recorder>(&journal_, "b");
  auto* c = GameObject::Create("C")->AddComponent<Recorder>(&journal_, "c");
  Tick();
  // The two ways of switching off are both covered: a by its own flag, c through its object.
  a->set_enabled(false);
  c->gameObject().SetActive(false);
  // A frame passes while both are off, so re-enabling has to put a back ahead of b and not at the
  // end.
  Tick();
  a->set_enabled(true);
  c->gameObject().SetActive(true);
  Take();
  Tick();
  EXPECT_THAT(Take(), ElementsAre("a.Update", "b.Update", "c.Update", "a.LateUpdate",
                                  "b.LateUpdate", "c.LateUpdate"));
}

// In its next Update, enables and disables the components it is given.
class Switcher : public Component {
 public:
  // Set by the test between frames.
  std::vector<Component*> enable, disable;

 protected:
  void Update() override {
    // Exchange empties the list before the loop starts, so each request is carried out in one
    // frame only and the loop runs over a vector nobody else can change.
    for (Component* c : std::exchange(enable, {}))
      c->set_enabled(true);
    for (Component* c : std::exchange(disable, {}))
      c->set_enabled(false);
  }
};

TEST_F(LifecycleTest, ChangesDuringAWalkReachOnlyComponentsWhoseTurnIsStillToCome) {
  auto* earlier = GameObject::Create("Earlier")->AddComponent<Recorder>(&journal_, "earlier");
  auto* switcher = GameObject::Create("Switcher")->AddComponent<Switcher>();
  auto* later = GameObject::Create("Later")->AddComponent<Recorder>(&journal_, "later");
  auto* doomed = GameObject::Create("Doomed")->AddComponent<Recorder>(&journal_, "doomed");
  Tick();
  earlier->set_enabled(false);
  later->set_enabled(false);
  Take();

  switcher->enable = {earlier, later};
  switcher->disable = {doomed};
  Tick();
  // The switch happens in the switcher's own turn. The turn of earlier has passed, so it misses
  // Update but joins the LateUpdate walk; later still gets both; doomed is off before its turn and
  // gets neither.
  EXPECT_THAT(Take(), ElementsAre("earlier.OnEnable", "later.OnEnable", "doomed.OnDisable",
                                  "later.Update", "earlier.LateUpdate", "later.LateUpdate"));
}

struct NoHooks : Component {};
struct ProtectedUpdate : Component {
 protected:
  void Update() override {}
};
struct PrivateLateUpdate : Component {
 private:
  void LateUpdate() override {}
};
struct InheritsUpdate : ProtectedUpdate {};
struct PublicFixedUpdate : Component {
 public:
  void FixedUpdate() override {}
};
struct Sealed final : Component {};

// A hook counts whether it is overridden as public, protected or private, and an override
// inherited from a base counts too.
TEST(FrameHooks, AComponentTypeTakesTheHooksItOverrides) {
  EXPECT_EQ(FrameHooksOf<NoHooks>(), kNoFrameHooks);
  EXPECT_EQ(FrameHooksOf<ProtectedUpdate>(), kUpdateHook);
  EXPECT_EQ(FrameHooksOf<PrivateLateUpdate>(), kLateUpdateHook);
  EXPECT_EQ(FrameHooksOf<InheritsUpdate>(), kUpdateHook);
  EXPECT_EQ(FrameHooksOf<PublicFixedUpdate>(), kFixedUpdateHook);
  // Reporting every hook for a final type means that no override is missed.
  EXPECT_EQ(FrameHooksOf<Sealed>(), kAllFrameHooks) << "a final type cannot be looked into";
  EXPECT_EQ(FrameHooksOf<Recorder>(), kUpdateHook | kLateUpdateHook);
}

// Resumes once, after the yield, and notes the moment. The journal is held by pointer and must
// outlive the routine.
Routine NoteAtEndOfFrame(Journal* journal) {
  co_yield WaitForEndOfFrame();
  journal->push_back("endOfFrame");
}

// Adds a recorder to its object during its first Update, and notes the end of that frame.
class Spawner : public Component {
 public:
  explicit Spawner(Journal* journal) : journal_(journal) {}

 protected:
  void Update() override {
    if (!spawned_) {
      // Added in the middle of the Update walk: the new recorder wakes inside this call but gets
      // no Update in this frame.
      gameObject().AddComponent<Recorder>(journal_, "spawned");
      StartCoroutine(NoteAtEndOfFrame(journal_));
    }
    // Without the flag each later Update would add another recorder and start another routine.
    spawned_ = true;
  }

 private:
  Journal* journal_;
  bool spawned_ = false;
};

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsBeforeTheEndOfFrame) {
  GameObject::Create("Spawner")->AddComponent<Spawner>(&journal_);
  Tick();
  // Started after the frame's LateUpdate walk, before its end-of-frame waits.
  EXPECT_THAT(Take(),
              ElementsAre("spawned.Awake", "spawned.OnEnable", "spawned.Start", "endOfFrame"));
  Tick();
  EXPECT_THAT(Take(), ElementsAre("spawned.Update", "spawned.LateUpdate"));
}

// Never finishes by itself, so a routine running it can only end from outside.
Routine WaitForever() {
  while (true)
    co_yield nullptr;
}

TEST_F(LifecycleTest, DeactivationDisablesAndEndsRoutinesReactivationOnlyEnables) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child");
  child->transform().SetParent(&parent->transform());
  auto* recorder = child->AddComponent<Recorder>(&journal_, "child");
  Tick();
  RoutineHandle routine = recorder->StartCoroutine(WaitForever());
  ASSERT_TRUE(routine.running());
  Take();

  // Switching off the parent reaches the child's component and ends its routine within the call,
  // before any frame runs.
  parent->SetActive(false);
  EXPECT_THAT(Take(), ElementsAre("child.OnDisable"));
  EXPECT_EQ(routine.status(), RoutineStatus::OwnerLost);
  Tick();
  EXPECT_THAT(Take(), IsEmpty());

  // Neither Awake nor Start repeats: the recorder has been through both, so only OnEnable and the
  // updates come back.
  parent->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("child.OnEnable"));
  Tick();
  EXPECT_THAT(Take(), ElementsAre("child.Update", "child.LateUpdate")) << "Start runs once";
}

TEST_F(LifecycleTest, DisablingAComponentSkipsItsUpdates) {
  auto* recorder = GameObject::Create("A")->AddComponent<Recorder>(&journal_, "a");
  Tick();
  Take();
  recorder->set_enabled(false);
  // OnDisable is noted before any frame has run, so it belongs to the set_enabled call itself.
  EXPECT_THAT(Take(), ElementsAre("a.OnDisable"));
  Tick();
  EXPECT_THAT(Take(), IsEmpty());
  recorder->set_enabled(true);
  Tick();
  EXPECT_THAT(Take(), ElementsAre("a.OnEnable", "a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, DisabledBeforeStartStartsWhenEnabled) {
  auto* recorder = GameObject::Create("A")->AddComponent<Recorder>(&journal_, "a");
  recorder->set_enabled(false);
  // Two frames pass without Start because the component is off; it stays owed and comes in the
  // first frame after enabling, ahead of that frame's Update.
  Tick(2);
  EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));
  recorder->set_enabled(true);
  Tick();
  EXPECT_THAT(Take(), ElementsAre("a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
}

// The same when its object is switched off, twice over, before its first frame: it starts once.
TEST_F(LifecycleTest, HiddenBeforeStartStartsOnceWhenShown) {
  GameObject* object = GameObject::Create("A");
  object->AddComponent<Recorder>(&journal_, "a");
  object->SetActive(false);
  Tick(2);
  object->SetActive(true);
  // On and off again with no frame between: OnEnable and OnDisable both run, but Start does not,
  // since only a frame brings it.
  object->SetActive(false);
  Tick();
  EXPECT_THAT(Take(),
              ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.OnDisable"));
  object->SetActive(true);
  // Two frames, so that a second Start left over from the repeated switching would show in the
  // second one.
  Tick(2);
  EXPECT_THAT(Take(), ElementsAre("a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update",
                                  "a.LateUpdate"));
}

// Destroys a target in its Update and notes when the target is still reachable.
class Destroyer : public Component {
 public:
  Destroyer(Journal* journal, Object* target) : journal_(journal), target_(target) {}

 protected:
  void Update() override {
    if (!target_)
      return;
    Destroy(target_.get());
    journal_->push_back("destroy requested");
    // Dropping the handle makes the request happen once; in later frames Update returns early.
    target_.reset();
  }
  void LateUpdate() override { journal_->push_back("destroyer.LateUpdate"); }

 private:
  Journal* journal_;
  Handle<Object> target_;
};

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameThenDisablesAndDestroys) {
  GameObject* doomed = GameObject::Create("Doomed");
  doomed->AddComponent<Recorder>(&journal_, "doomed");
  GameObject::Create("Destroyer")->AddComponent<Destroyer>(&journal_, doomed);
  // The handle turns false when the object is gone, whereas the raw pointer would be left dangling
  // and could not be tested.
  Handle<GameObject> handle = doomed;
  Tick();
  Journal frame = Take();
  // The object takes no more per-frame calls, as a destroyed component does, but its hooks wait
  // for the frame's end.
  EXPECT_THAT(frame, ElementsAre("doomed.Awake", "doomed.OnEnable", "doomed.Start", "doomed.Update",
                                 "destroy requested", "destroyer.LateUpdate", "doomed.OnDisable",
                                 "doomed.OnDestroy"));
  EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
  GameObject* go = GameObject::Create("A");
  auto* doomed = go->AddComponent<Recorder>(&journal_, "doomed");
  go->AddComponent<Recorder>(&journal_, "kept");
  Tick();
  Take();
  Destroy(doomed);
  // The component counts as off right after the request, although OnDisable waits for the end of
  // the frame. It still exists until then, so it can be read here.
  EXPECT_FALSE(doomed->isActiveAndEnabled());
  Tick();
  EXPECT_THAT(Take(), ElementsAre("kept.Update", "kept.LateUpdate", "doomed.OnDisable",
                                  "doomed.OnDestroy"));
  EXPECT_EQ(go->GetComponents<Recorder>().size(), 1u);
}

// Once armed, destroys its target at once in its Update, or its own object without a target.
class ImmediateDestroyer : public Component {
 public:
  explicit ImmediateDestroyer(Journal* journal) : journal_(journal) {}
  // Lets the test run a frame for setup first, so that Start hooks are out of the way before
  // anything is destroyed.
  bool armed = false;
  Handle<Object> target;

 protected:
  void Update() override {
    if (!armed)
      return;
    journal_->push_back("destroying");
    if (target) {
      DestroyImmediate(target.get());
      // Looks the object up by name right after the call, so the journal shows whether it is gone
      // within the same Update.
      journal_->push_back(GameObject::Find("Doomed") ? "still found" : "gone");
      // The handle is now empty, so staying armed would make the next Update take the branch below
      // and destroy this component's own object.
      armed = false;
      return;
    }
    DestroyImmediate(&gameObject());  // nothing of this component is touched after
  }

 private:
  Journal* journal_;
};

TEST_F(LifecycleTest, DestroyImmediateEndsAnObjectWithinTheFrame) {
  auto* destroyer = GameObject::Create("Destroyer")->AddComponent<ImmediateDestroyer>(&journal_);
  GameObject* doomed = GameObject::Create("Doomed");
  doomed->AddComponent<Recorder>(&journal_, "doomed");
  GameObject* child = GameObject::Create("Child");
  child->transform().SetParent(&doomed->transform());
  child->AddComponent<Recorder>(&journal_, "child");
  GameObject::Create("Other")->AddComponent<Recorder>(&journal_, "other");
  Handle<GameObject> doomed_handle = doomed;
  Handle<GameObject> child_handle = child;
  Tick();
  Take();
  // The destroyer comes first in the walk: the target's hooks run inside the call, and its turn
  // in this frame never comes.
  destroyer->armed = true;
  destroyer->target = doomed;
  Tick();
  // Destruction goes from the parent down, and each component gets OnDisable and OnDestroy
  // together before the next object's turn. The bystander's updates carry on after it in the same
  // frame.
  EXPECT_THAT(Take(),
              ElementsAre("destroying", "doomed.OnDisable", "doomed.OnDestroy", "child.OnDisable",
                          "child.OnDestroy", "gone", "other.Update", "other.LateUpdate"));
  EXPECT_FALSE(doomed_handle);
  EXPECT_FALSE(child_handle);
}

TEST_F(LifecycleTest, DestroyImmediateOfItsOwnObjectLetsTheWalkGoOn) {
  GameObject* self = GameObject::Create("Self");
  // Armed without a target, so its first Update destroys the object it sits on.
  self->AddComponent<ImmediateDestroyer>(&journal_)->armed = true;
  self->AddComponent<Recorder>(&journal_, "same object");
  GameObject::Create("After")->AddComponent<Recorder>(&journal_, "after");
  Handle<GameObject> handle = self;
  Tick();
  // The recorder beside it was started in this frame, but the object goes before its turn, so it
  // has no Update. The walk continues with the component after it.
  EXPECT_THAT(Take(), ElementsAre("same object.Awake", "same object.OnEnable", "after.Awake",
                                  "after.OnEnable", "same object.Start", "after.Start",
                                  "destroying", "same object.OnDisable", "same object.OnDestroy",
                                  "after.Update", "after.LateUpdate"));
  EXPECT_FALSE(handle);
  Tick();
  EXPECT_THAT(Take(), ElementsAre("after.Update", "after.LateUpdate"));
}

// Destroys another object at once from its OnDestroy, inside the destruction of its own tree.
class DestroysOnItsEnd : public Recorder {
 public:
  DestroysOnItsEnd(Journal* journal, Handle<GameObject> other)
      : Recorder(journal, "first"), other_(other) {}

 protected:
  void OnDestroy() override {
    // Notes its own end before starting the other destruction, so the journal shows the second
    // tree ending inside the first.
    Recorder::OnDestroy();
    DestroyImmediate(other_.get());
  }

 private:
  Handle<GameObject> other_;
};

TEST_F(LifecycleTest, ADestructionInsideAnotherEndsBothTreesWholeAndInOrder) {
  // Two trees of three: the first tree's first child ends the second tree while its own tree is
  // half gone; then the rest of the first tree still ends, in its order.
  GameObject* other = GameObject::Create("Other");
  other->AddComponent<Recorder>(&journal_, "other");
  GameObject* other_child = GameObject::Create("OtherChild");
  other_child->transform().SetParent(&other->transform());
  other_child->AddComponent<Recorder>(&journal_, "other child");
  GameObject* parent = GameObject::Create("Parent");
  parent->AddComponent<Recorder>(&journal_, "parent");
  GameObject* first = GameObject::Create("First");
  first->transform().SetParent(&parent->transform());
  first->AddComponent<DestroysOnItsEnd>(&journal_, other);
  GameObject* second = GameObject::Create("Second");
  second->transform().SetParent(&parent->transform());
  second->AddComponent<Recorder>(&journal_, "second");
  second->AddComponent<Recorder>(&journal_, "second's other");
  GameObject* kept = GameObject::Create("Kept");
  // Handles, since the raw pointers dangle once the trees are destroyed.
  const std::vector<Handle<GameObject>> gone = {other, other_child, parent, first, second};
  Tick();
  Take();
  DestroyImmediate(parent);
  // The other tree ends completely, child included, between the first child's OnDestroy and the
  // second child's OnDisable.
  EXPECT_THAT(Take(), ElementsAre("parent.OnDisable", "parent.OnDestroy", "first.OnDisable",
                                  "first.OnDestroy", "other.OnDisable", "other.OnDestroy",
                                  "other child.OnDisable", "other child.OnDestroy",
                                  "second.OnDisable", "second.OnDestroy",
                                  "second's other.OnDisable", "second's other.OnDestroy"));
  for (const Handle<GameObject>& handle : gone)
    EXPECT_FALSE(handle);
  // The world's list and the scene's roots are kept apart, so both are checked to hold nothing but
  // the untouched object.
  ASSERT_EQ(engine_.world().objects().size(), 1u);
  EXPECT_EQ(engine_.world().objects().front().get(), kept);
  EXPECT_THAT(engine_.scenes().activeScene()->roots(), ElementsAre(kept));
  // One more frame shows that no destroyed component still has a turn in the walks.
  Tick();
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(LifecycleTest, DestroyImmediateOfAComponentLeavesItsObjectAndRefusesTheTransform) {
  LogCapture capture;
  GameObject* go = GameObject::Create("A");
  auto* doomed = go->AddComponent<Recorder>(&journal_, "doomed");
  go->AddComponent<Recorder>(&journal_, "kept");
  Handle<Recorder> handle = doomed;
  Tick();
  Take();
  DestroyImmediate(doomed);
  EXPECT_THAT(Take(), ElementsAre("doomed.OnDisable", "doomed.OnDestroy"));
  EXPECT_FALSE(handle);
  EXPECT_EQ(go->GetComponents<Recorder>().size(), 1u);
  // The transform cannot be taken from its object: the call logs one error, and the object goes on
  // updating with its other recorder.
  DestroyImmediate(&go->transform());
  EXPECT_EQ(capture.Entries(LogLevel::Error).size(), 1u);
  Tick();
  EXPECT_THAT(Take(), ElementsAre("kept.Update", "kept.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsThatMuchGameTime) {
  GameObject* go = GameObject::Create("A");
  go->AddComponent<Recorder>(&journal_, "a");
  Handle<GameObject> handle = go;
  Destroy(go, 1.0);
  // The delay of 1.0 runs out on the tenth frame of running time: nine here and one after the time
  // scale is back at 1. The five frames at scale 0 in between do not count.
  Tick(9);
  EXPECT_TRUE(handle);
  Time::setTimeScale(0);
  Tick(5);
  EXPECT_TRUE(handle) << "the delay counts game time, which stands still";
  Time::setTimeScale(1);
  Tick();
  EXPECT_FALSE(handle);
  EXPECT_EQ(journal_.back(), "a.OnDestroy");
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildren) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child");
  GameObject* grandchild = GameObject::Create("Grandchild");
  child->transform().SetParent(&parent->transform());
  grandchild->transform().SetParent(&child->transform());
  grandchild->AddComponent<Recorder>(&journal_, "grandchild");
  Handle<GameObject> child_handle = child;
  Handle<GameObject> grandchild_handle = grandchild;
  Take();

  // Requested before the frame, yet the grandchild still gets its Start, Update and LateUpdate;
  // its own hooks of destruction follow at the frame's end.
  Destroy(parent);
  Tick();
  EXPECT_FALSE(child_handle);
  EXPECT_FALSE(grandchild_handle);
  EXPECT_THAT(Take(), ElementsAre("grandchild.Start", "grandchild.Update", "grandchild.LateUpdate",
                                  "grandchild.OnDisable", "grandchild.OnDestroy"));
  EXPECT_THAT(engine_.scenes().activeScene()->roots(), IsEmpty());
  EXPECT_THAT(engine_.world().objects(), IsEmpty());
}

TEST_F(LifecycleTest, DestroyingAChildDetachesItFromItsParent) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child");
  child->transform().SetParent(&parent->transform());
  Destroy(child);
  Tick();
  // A destroyed child must leave its parent's list, and must not turn up among the scene's roots
  // either.
  EXPECT_EQ(parent->transform().childCount(), 0);
  EXPECT_THAT(engine_.scenes().activeScene()->roots(), ElementsAre(parent));
}

TEST_F(LifecycleTest, DestroyingAnUnwokenChildOfAnInactiveParentNeverWakesIt) {
  GameObject* parent = GameObject::Create("Parent");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("Child");
  child->transform().SetParent(&parent->transform());
  child->AddComponent<Recorder>(&journal_, "child");
  // Under an inactive parent the recorder never woke. OnDisable and OnDestroy answer an earlier
  // Awake, so the object goes without a journal entry.
  Destroy(child);
  Tick();
  EXPECT_THAT(Take(), IsEmpty()) << "no Awake, so no OnDestroy either";
  EXPECT_EQ(parent->transform().childCount(), 0);
}

// Throws from chosen hooks.
// Makes many objects, and components on its own object, as it is enabled: while the switch
// that enabled it still walks its tree and its object's components.
class MakesMoreOnEnable : public Recorder {
 public:
  using Recorder::Recorder;

 protected:
  void OnEnable() override {
    Recorder::OnEnable();
    // Enough additions that a list growing in place is likely to move its storage, which a walk
    // holding on to its entries would not survive.
    for (int i = 0; i < 200; ++i)
      GameObject::Create("Made");
    // These components write nothing to the journal, so the expected order below stays short.
    for (int i = 0; i < 40; ++i)
      gameObject().AddComponent<NoHooks>();
  }
};

TEST_F(LifecycleTest, ObjectsAndComponentsMadeDuringASwitchLeaveItsWalkWhole) {
  GameObject* root = GameObject::Create("Root");
  GameObject* first = GameObject::Create("First");
  GameObject* second = GameObject::Create("Second");
  first->transform().SetParent(&root->transform());
  second->transform().SetParent(&root->transform());
  // Off while the components are added, so that none wakes until a single SetActive walk wakes
  // them together.
  root->SetActive(false);
  first->AddComponent<MakesMoreOnEnable>(&journal_, "maker");
  first->AddComponent<Recorder>(&journal_, "beside");
  second->AddComponent<Recorder>(&journal_, "sibling");
  Take();

  root->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("maker.Awake", "maker.OnEnable", "beside.Awake",
                                  "beside.OnEnable", "sibling.Awake", "sibling.OnEnable"));
  // Switching off walks the same tree again and must still meet the three recorders in order,
  // among forty extra components.
  root->SetActive(false);
  EXPECT_THAT(Take(), ElementsAre("maker.OnDisable", "beside.OnDisable", "sibling.OnDisable"));
}

class Thrower : public Component {
 protected:
  void Awake() override { throw std::runtime_error("awake failed"); }
  // Thrown from Update, so this one comes during the frame, whereas the exception above comes
  // inside AddComponent.
  void Update() override { throw InvalidOperationException("update failed"); }
};

TEST_F(LifecycleTest, ExceptionFromAHookIsLoggedAndTheFrameGoesOn) {
  LogCapture capture;
  GameObject* go = GameObject::Create("A");
  go->AddComponent<Thrower>();
  go->AddComponent<Recorder>(&journal_, "after");
  EXPECT_THAT(Take(), ElementsAre("after.Awake", "after.OnEnable"));
  // A failed Awake does not take the component out of the frame: the thrower still gets its
  // Update, which gives the second logged exception.
  Tick();
  EXPECT_THAT(Take(), ElementsAre("after.Start", "after.Update", "after.LateUpdate"));

  std::vector<LogEntry> exceptions = capture.Entries(LogLevel::Exception);
  ASSERT_EQ(exceptions.size(), 2u);
  // The logged type is the bare class name without its namespace, and Text joins it to the message
  // with a colon.
  EXPECT_EQ(exceptions[0].exception_type, "runtime_error");
  EXPECT_EQ(exceptions[0].message, "awake failed");
  EXPECT_EQ(exceptions[1].exception_type, "InvalidOperationException");
  EXPECT_EQ(exceptions[1].Text(), "InvalidOperationException: update failed");
}

// Notes whether its sibling recorder had woken by the time it woke itself.
class SiblingProbe : public Component {
 public:
  explicit SiblingProbe(Journal* journal) : journal_(journal) {}

 protected:
  void Awake() override {
    // Asks whether a recorder is attached, not whether it has woken: in the template test the
    // probe wakes first, while the recorder's Awake is still to come.
    journal_->push_back(gameObject().GetComponent<Recorder>() ? "probe.Awake sees recorder"
                                                              : "probe.Awake alone");
  }

 private:
  Journal* journal_;
};

TEST_F(LifecycleTest, TemplateCopyWakesWhenItsBuildCompletesInsideInstantiate) {
  engine_.resources().RegisterTemplate("Screens/Fade", TransformKind::Plain,
                                       [this](GameObject& root) {
                                         root.transform().localPosition = {1, 2, 0};
                                         // Added before the root's recorder on purpose: if
                                         // components woke as they were added, the probe would
                                         // note "alone".
                                         root.AddComponent<SiblingProbe>(&journal_);
                                         GameObject* child = GameObject::Create("Child");
                                         child->transform().SetParent(&root.transform(), false);
                                         child->AddComponent<Recorder>(&journal_, "child");
                                         // Added after the child's recorder, so the order of
                                         // creation differs from the order of the tree, and the
                                         // checks below can tell the two apart.
                                         root.AddComponent<Recorder>(&journal_, "root");
                                         journal_.push_back("built");
                                       });
  GameObject* parent = GameObject::Create("Canvas");
  parent->transform().localPosition = {100, 100, 0};

  const ObjectTemplate* fade = engine_.resources().LoadTemplate("Screens/Fade");
  ASSERT_NE(fade, nullptr);
  // Passing false keeps the local position: the copy stays at (1, 2, 0) under a parent at (100,
  // 100, 0).
  GameObject* copy = Instantiate(*fade, &parent->transform(), false);

  // Nothing wakes until the build function has returned. Waking then goes through the tree from
  // the root, each object's components in turn.
  EXPECT_THAT(Take(), ElementsAre("built", "probe.Awake sees recorder", "root.Awake",
                                  "root.OnEnable", "child.Awake", "child.OnEnable"));
  EXPECT_EQ(copy->name(), "Fade");
  EXPECT_EQ(copy->transform().parent(), &parent->transform());
  EXPECT_EQ(copy->transform().localPosition, (Vector3{1, 2, 0}));
  EXPECT_NE(copy->transform().Find("Child"), nullptr);
  EXPECT_EQ(copy->scene(), engine_.scenes().activeScene());

  Tick();
  // Start follows the order of waking, root first. The updates follow the order of creation, so
  // the child, whose recorder was added earlier, leads there.
  EXPECT_THAT(Take(), ElementsAre("root.Start", "child.Start", "child.Update", "root.Update",
                                  "child.LateUpdate", "root.LateUpdate"));
}

TEST_F(LifecycleTest, TemplateWithoutParentBecomesARootAndUnknownTemplateIsNull) {
  // A template may come without a build function; the copy is then a bare object named after the
  // template, with the kind of transform asked for.
  engine_.resources().RegisterTemplate("Marker", TransformKind::Rect, nullptr);
  GameObject* copy = Instantiate(*engine_.resources().LoadTemplate("Marker"));
  EXPECT_EQ(copy->name(), "Marker");
  EXPECT_NE(copy->rectTransform(), nullptr);
  EXPECT_THAT(engine_.scenes().activeScene()->roots(), ElementsAre(copy));
  EXPECT_EQ(engine_.resources().LoadTemplate("Screens/Missing"), nullptr);
}

TEST_F(LifecycleTest, TemplateBuiltUnderAnInactiveParentWaitsForActivation) {
  engine_.resources().RegisterTemplate("Item", TransformKind::Plain, [this](GameObject& root) {
    root.AddComponent<Recorder>(&journal_, "item");
  });
  GameObject* parent = GameObject::Create("Hidden");
  parent->SetActive(false);
  // The end of the build wakes only what is active, so a copy under a hidden parent stays asleep
  // until the parent is shown.
  Instantiate(*engine_.resources().LoadTemplate("Item"), &parent->transform());
  EXPECT_THAT(Take(), IsEmpty());
  parent->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("item.Awake", "item.OnEnable"));
}

TEST_F(LifecycleTest, TemplateBuildThatThrowsLeavesLaterObjectsWakingAsUsual) {
  engine_.resources().RegisterTemplate("Broken", TransformKind::Plain, [this](GameObject& root) {
    root.AddComponent<Recorder>(&journal_, "broken");
    throw std::runtime_error("bad template");
  });
  EXPECT_THROW(Instantiate(*engine_.resources().LoadTemplate("Broken")), std::runtime_error);
  // The exception passes through Instantiate, and the world must leave its building state on the
  // way out. If it stayed there, objects made later would go on waiting for a build to end and
  // never wake.
  EXPECT_FALSE(engine_.world().constructing());
  EXPECT_THAT(Take(), ElementsAre("broken.Awake", "broken.OnEnable"))
      << "what was built is woken when the build ends";

  GameObject::Create("Later")->AddComponent<Recorder>(&journal_, "later");
  EXPECT_THAT(Take(), ElementsAre("later.Awake", "later.OnEnable"));
}

TEST_F(LifecycleTest, AnObjectDestroyedAtOnceInsideItsBuildIsSkippedWhenTheBuildEnds) {
  engine_.resources().RegisterTemplate("Pair", TransformKind::Plain, [this](GameObject& root) {
    root.AddComponent<Recorder>(&journal_, "kept");
    GameObject* scrap = GameObject::Create("Scrap");
    scrap->AddComponent<Recorder>(&journal_, "scrap");
    // Destroyed while it is still waiting to be woken at the end of the build.
    engine_.world().DestroyImmediate(scrap);
  });
  Instantiate(*engine_.resources().LoadTemplate("Pair"));
  // The scrap never woke, so it has no hooks to run; the build's end must not touch it.
  EXPECT_THAT(Take(), ElementsAre("kept.Awake", "kept.OnEnable"));
  EXPECT_EQ(GameObject::Find("Scrap"), nullptr);
}

}  // namespace
}  // namespace engine::testing

namespace {

// Hides its own object while it wakes, as panels that start hidden do.
class HidesItself : public engine::Component {
 public:
  // Counts the OnEnable calls; public so that the test can read it.
  int enables = 0;

 protected:
  // Runs in the middle of the object's waking, so the OnEnable due right after Awake must be held
  // back.
  void Awake() override { gameObject().SetActive(false); }
  void OnEnable() override { ++enables; }
};

TEST(LifecycleHiddenInAwake, EnablesOnlyWhenShownAgain) {
  engine::Engine engine;
  engine.scenes().Register("Test", 0, nullptr);
  // The scene is registered first, since Boot asks for it by name.
  engine.Boot("Test");
  auto* added = engine::GameObject::Create("Added")->AddComponent<HidesItself>();
  EXPECT_EQ(added->enables, 0);
  added->gameObject().SetActive(true);
  EXPECT_EQ(added->enables, 1);

  // The same through a template, where waking is put off until the build ends and so takes another
  // path than a plain AddComponent.
  engine.resources().RegisterTemplate(
      "Hidden", engine::TransformKind::Plain,
      [](engine::GameObject& root) { root.AddComponent<HidesItself>(); });
  engine::GameObject* built = engine::Instantiate(*engine.resources().LoadTemplate("Hidden"));
  auto* from_template = built->GetComponent<HidesItself>();
  // The copy comes back from Instantiate already hidden, so its Awake has run by then, and
  // OnEnable comes only with the SetActive call below.
  EXPECT_FALSE(built->activeSelf());
  EXPECT_EQ(from_template->enables, 0);
  built->SetActive(true);
  EXPECT_EQ(from_template->enables, 1);
}

}  // namespace
