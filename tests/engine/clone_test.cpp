/*
 * Checks what Instantiate makes of an object tree: which settings and components the copy carries,
 * where its references point, when its components wake and where it stands. Each test builds an
 * original in the fixture's engine, copies it and inspects the copy, or reads the journal that the
 * recording components write to. Piece supplies the references to follow, and Tick runs the frames
 * where waking, starting or destruction matters. The later tests do the same for templates and for
 * the engine's own components, whose settings must come over while what they are doing at that
 * moment must not.
 */
#include "engine/objects/clone.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/callback.h"
#include "engine/io/resources.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/time/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle_group.h"
#include "tests/support/animator_controllers.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A piece with a reference of each form: to a child, to an object outside, a raw pointer to a
// component beside it, and a list mixing both sides.
class Piece : public Cloneable<Piece> {
 public:
  Handle<Transform> shadow;
  Handle<GameObject> board;
  // Unlike the handles beside it, a raw pointer does not turn empty when its target is destroyed,
  // so it may be read only while the target lives.
  Piece* partner = nullptr;
  std::vector<Handle<Piece>> ring;
  // Not named in RemapReferences, yet a copy holds the same number: plain values come over by
  // themselves, and only references need help.
  int value = 0;

 protected:
  // Each member that may refer into the copied tree has to be named here, or the copy would go on
  // pointing at the original's objects. The map replaces a reference whose target was copied along
  // and leaves the others as they are, so one call serves both kinds.
  void RemapReferences(const CloneMap& map) override {
    map.Remap(shadow);
    map.Remap(board);
    map.Remap(partner);
    map.Remap(ring);
  }
};

// Gives Recorder's journal notes to a component that can be copied. The second argument of
// Cloneable is the base it derives from, and the inherited constructor passes on the journal and
// the label.
class CloneRecorder : public Cloneable<CloneRecorder, Recorder> {
 public:
  using Cloneable::Cloneable;
};

// Not copyable: it has no Cloneable base.
class Unique : public Component {};

class CloneTest : public EngineTest {};

TEST_F(CloneTest, CopyRepeatsTheObjectsAndTheirComponents) {
  GameObject* table = GameObject::Create("Table");
  table->tag = "table";
  table->layer = 3;
  table->transform().localScale = {2, 2, 1};
  GameObject* spot1 = GameObject::Create("Spot1");
  // With false the child keeps its local values. Were its world placement kept instead, a spot of
  // scale 1 under this table of scale 2 would get the local scale 0.5.
  spot1->transform().SetParent(&table->transform(), false);
  spot1->transform().localPosition = {-1, 0, 0};
  spot1->SetActive(false);
  GameObject* spot2 = GameObject::Create("Spot2");
  spot2->transform().SetParent(&table->transform(), false);
  spot2->transform().localPosition = {1, 0.5f, 0};
  spot2->transform().localEulerAngles.z = 30;
  // Two components of one type on one object, told apart by value and enabled state, so that a
  // lost, merged or swapped copy shows up below.
  spot2->AddComponent<Piece>()->value = 7;
  spot2->AddComponent<Piece>()->set_enabled(false);

  GameObject* copy = Instantiate(*table);
  // Only the top object's name gains the suffix; the children further down keep theirs.
  EXPECT_EQ(copy->name(), "Table(Clone)");
  EXPECT_EQ(copy->tag, "table");
  EXPECT_EQ(copy->layer, 3);
  EXPECT_EQ(copy->transform().localScale, (Vector3{2, 2, 1}));
  ASSERT_EQ(copy->transform().childCount(), 2);
  GameObject& copy1 = copy->transform().GetChild(0)->gameObject();
  GameObject& copy2 = copy->transform().GetChild(1)->gameObject();
  EXPECT_EQ(copy1.name(), "Spot1");
  // The child's own switch is copied, so a hidden part of the original is hidden in the copy too.
  EXPECT_FALSE(copy1.activeSelf());
  EXPECT_EQ(copy1.transform().localPosition, (Vector3{-1, 0, 0}));
  EXPECT_EQ(copy2.name(), "Spot2");
  EXPECT_EQ(copy2.transform().localEulerAngles.z, 30);
  std::vector<Piece*> pieces = copy2.GetComponents<Piece>();
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0]->value, 7);
  EXPECT_TRUE(pieces[0]->enabled());
  EXPECT_FALSE(pieces[1]->enabled());
  // The copy has an identity of its own: an id carried over would make two live components look
  // like one.
  EXPECT_NE(pieces[0]->id(), spot2->GetComponent<Piece>()->id());
  EXPECT_EQ(copy->scene(), table->scene());
}

TEST_F(CloneTest, InnerReferencesPointIntoTheCopyAndOuterOnesAreKept) {
  GameObject* board = GameObject::Create("Board");
  GameObject* original = GameObject::Create("Food");
  GameObject* shadow = GameObject::Create("Shadow");
  shadow->transform().SetParent(&original->transform(), false);
  auto* piece = original->AddComponent<Piece>();
  auto* partner = shadow->AddComponent<Piece>();
  auto* stranger = board->AddComponent<Piece>();
  piece->shadow = &shadow->transform();
  piece->board = board;
  piece->partner = partner;
  // One entry for each case: a target inside the copied tree, one outside it, and none at all.
  piece->ring = {partner, stranger, nullptr};

  GameObject* copy = Instantiate(*original);
  auto* copied = copy->GetComponent<Piece>();
  // Found by walking the copy's hierarchy and not through the remapped members, so the expected
  // value does not depend on what is being tested.
  auto* copied_partner = copy->transform().GetChild(0)->gameObject().GetComponent<Piece>();
  EXPECT_EQ(copied->shadow.get(), copy->transform().GetChild(0));
  EXPECT_EQ(copied->board.get(), board);
  EXPECT_EQ(copied->partner, copied_partner);
  // The list keeps its length and order: the first entry moves to the copy, the second still names
  // the stranger on the board, and the empty one stays empty.
  EXPECT_THAT(copied->ring,
              ElementsAre(Handle<Piece>(copied_partner), Handle<Piece>(stranger), Handle<Piece>()));
  // The original is untouched.
  EXPECT_EQ(piece->partner, partner);

  // Destroyed, so invalid: the copy's reference outside reads as gone, the inner ones live on.
  Destroy(board);
  // The original goes as well, so any inner reference still pointing at it would be lost. The Tick
  // that follows lets both destructions be carried out before the handles are read.
  Destroy(original);
  Tick();
  EXPECT_FALSE(copied->board);
  EXPECT_FALSE(copied->ring[1]);
  EXPECT_EQ(copied->shadow.get(), copy->transform().GetChild(0));
}

// Copies its original during its first Update and notes the frame's end.
class Spawner : public Component {
 public:
  Spawner(Journal* journal, GameObject* original) : journal_(journal), original_(original) {}

 protected:
  void Update() override {
    // One copy only: without this the second Tick would make another and add its notes to the
    // journal.
    if (made_)
      return;
    made_ = true;
    Instantiate(*original_.get(), {4, 0, 0});
    // Written once Instantiate has returned, so whatever stands before it in the journal ran
    // inside the call.
    journal_->push_back("instantiated");
    StartCoroutine(NoteAtEndOfFrame(journal_));
  }

 private:
  // Static, with the journal as a parameter: the routine keeps its own pointer and needs nothing
  // from the component while it waits.
  static Routine NoteAtEndOfFrame(Journal* journal) {
    co_yield WaitForEndOfFrame();
    journal->push_back("endOfFrame");
  }

  Journal* journal_;
  Handle<GameObject> original_;
  bool made_ = false;
};

TEST_F(CloneTest, CopyWakesInsideTheCallAndStartsBeforeTheEndOfFrame) {
  // The original waits on a hidden shelf, as scene templates do; it never wakes itself.
  GameObject* shelf = GameObject::Create("Shelf");
  // Hidden before the original is put under it and given its recorder, so that the recorder is
  // never on an active object and the journal holds the copy's notes alone.
  shelf->SetActive(false);
  GameObject* original = GameObject::Create("Piece");
  original->transform().SetParent(&shelf->transform());
  original->AddComponent<CloneRecorder>(&journal_, "copy");
  // The spawner passes no parent, so the copy does not land under the hidden shelf and is active
  // at once.
  GameObject::Create("Spawner")->AddComponent<Spawner>(&journal_, original);

  Tick();
  // A copy made during Update still gets its Start in the same frame, but no Update or LateUpdate
  // until the next one.
  EXPECT_THAT(Take(), ElementsAre("copy.Awake", "copy.OnEnable", "instantiated", "copy.Start",
                                  "endOfFrame"));
  // Take emptied the journal, so this frame is seen by itself. The spawner adds nothing, having
  // made its copy already.
  Tick();
  EXPECT_THAT(Take(), ElementsAre("copy.Update", "copy.LateUpdate"));
}

TEST_F(CloneTest, CopyOfAHiddenObjectSleepsUntilShown) {
  GameObject* original = GameObject::Create("Cloud");
  // Hidden before the recorder is added, so the original never wakes. Both objects carry the label
  // "cloud", and the entries can then only be the copy's.
  original->SetActive(false);
  original->AddComponent<CloneRecorder>(&journal_, "cloud");
  GameObject* copy = Instantiate(*original);
  Tick();
  EXPECT_THAT(Take(), IsEmpty());
  copy->SetActive(true);
  Tick();
  // Shown between frames, the copy goes through its whole start and its first Update and
  // LateUpdate in one Tick, unlike a copy made in the middle of a frame.
  EXPECT_THAT(Take(), ElementsAre("cloud.Awake", "cloud.OnEnable", "cloud.Start", "cloud.Update",
                                  "cloud.LateUpdate"));
}

TEST_F(CloneTest, ComponentThatCannotBeCopiedIsLeftOutWithAWarning) {
  // Has to exist before Instantiate runs, or the warning would not be captured.
  LogCapture log;
  GameObject* original = GameObject::Create("Hat");
  original->AddComponent<Unique>();
  // Added after the Unique, to show that copying goes on past a component it has to leave out.
  original->AddComponent<Piece>();
  GameObject* copy = Instantiate(*original);
  EXPECT_EQ(copy->GetComponent<Unique>(), nullptr);
  EXPECT_NE(copy->GetComponent<Piece>(), nullptr);
  EXPECT_TRUE(
      log.Contains("Instantiate: the copy of 'Hat' goes without its Unique, which cannot "
                   "be copied"));
}

// One way of placing a copy, with the local placement expected of it. The flags are the last two
// arguments of Instantiate: whether a parent is given, and whether the world placement is kept
// under it.
struct PlacementCase {
  std::string name;
  bool under_parent;
  bool world_position_stays;
  Vector3 local_position;  // of the copy's top object
  float local_rotation;
  Vector3 local_scale;
  // GoogleTest prints the parameter with this when a case fails; without it the message would show
  // raw bytes.
  friend std::ostream& operator<<(std::ostream& os, const PlacementCase& c) { return os << c.name; }
};

class ClonePlacementTest : public CloneTest, public ::testing::WithParamInterface<PlacementCase> {};

// The original stands at local (1, 0) under a holder at (10, 0) turned 90 degrees and scaled 2;
// the new parent stands at (0, 5), unturned and unscaled.
TEST_P(ClonePlacementTest, CopyStandsWhereItsPlacementSays) {
  const PlacementCase& c = GetParam();
  GameObject* holder = GameObject::Create("Holder");
  holder->transform().localPosition = {10, 0, 0};
  holder->transform().localEulerAngles.z = 90;
  holder->transform().localScale = {2, 2, 1};
  GameObject* original = GameObject::Create("Item");
  original->transform().SetParent(&holder->transform(), false);
  // In the world this is (10, 2): the holder doubles (1, 0) to (2, 0), turns it to (0, 2) and adds
  // its own (10, 0).
  original->transform().localPosition = {1, 0, 0};
  GameObject* parent = GameObject::Create("Anchor");
  parent->transform().localPosition = {0, 5, 0};

  GameObject* copy = Instantiate(*original, c.under_parent ? &parent->transform() : nullptr,
                                 c.world_position_stays);
  const Transform& t = copy->transform();
  EXPECT_EQ(t.parent(), c.under_parent ? &parent->transform() : nullptr);
  // Position and angle pass through a rotation and pick up rounding, hence the tolerance.
  EXPECT_NEAR(t.localPosition.x, c.local_position.x, 1e-4f);
  EXPECT_NEAR(t.localPosition.y, c.local_position.y, 1e-4f);
  EXPECT_NEAR(t.localEulerAngles.z, c.local_rotation, 1e-4f);
  EXPECT_EQ(t.localScale, c.local_scale);
}

// At the top the copy takes the world position (10, 2) and the 90 degrees, but keeps its own scale
// of 1, not the 2 it had in the world. Under a parent without the flag, the local values (1, 0), 0
// and 1 are taken unchanged. With the flag the world placement is expressed in the parent's space:
// (10, 2) less (0, 5) is (10, -3), and the scale becomes 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClonePlacementTest,
    ::testing::Values(
        PlacementCase{"AtTheTopWhereTheOriginalStands", false, false, {10, 2, 0}, 90, {1, 1, 1}},
        PlacementCase{"UnderAParentKeepingItsLocalPlacement", true, false, {1, 0, 0}, 0, {1, 1, 1}},
        PlacementCase{
            "UnderAParentKeepingItsWorldPlacement", true, true, {10, -3, 0}, 90, {2, 2, 1}}));

TEST_F(CloneTest, CopyAtAPositionUnderAParentTakesThatWorldPlacement) {
  GameObject* original = GameObject::Create("Cone");
  original->transform().localScale = {3, 3, 1};
  GameObject* parent = GameObject::Create("Cart");
  parent->transform().localPosition = {0, 5, 0};
  parent->transform().localEulerAngles.z = 90;

  // The position and rotation are meant in the world, while the scale stays the original's local
  // one. Under this parent the copy's local position has to be (-3, -2): (2, 2) less (0, 5) is (2,
  // -3), turned back by 90 degrees.
  GameObject* copy = Instantiate(*original, {2, 2, 0}, Quaternion{}, &parent->transform());
  EXPECT_NEAR(copy->transform().position().x, 2, 1e-4f);
  EXPECT_NEAR(copy->transform().position().y, 2, 1e-4f);
  EXPECT_NEAR(copy->transform().worldRotationZ(), 0, 1e-4f);
  EXPECT_EQ(copy->transform().localScale, (Vector3{3, 3, 1}));
}

// Notes where it stands when it wakes.
class NotesPositionOnAwake : public Component {
 public:
  explicit NotesPositionOnAwake(Journal* journal) : journal_(journal) {}

 protected:
  // Reads the position during Awake itself, so a copy that was placed only after waking would note
  // the wrong spot. The casts cut off fractions, which does no harm to the whole numbers used
  // here.
  void Awake() override {
    const Vector3 p = transform().position();
    journal_->push_back(gameObject().name() + " at " + std::to_string(static_cast<int>(p.x)) + "," +
                        std::to_string(static_cast<int>(p.y)));
  }

 private:
  Journal* journal_;
};

TEST_F(CloneTest, TemplateAtAPositionWakesAlreadyPlaced) {
  engine_.resources().RegisterTemplate(
      "Effects/EffectsFireworks", TransformKind::Plain,
      [this](GameObject& root) { root.AddComponent<NotesPositionOnAwake>(&journal_); });
  GameObject* copy =
      Instantiate(*engine_.resources().LoadTemplate("Effects/EffectsFireworks"), {3, -2, 0});
  // A template's copy is named after the last part of its path and gets no "(Clone)".
  EXPECT_EQ(copy->name(), "EffectsFireworks");
  // A single entry: neither building nor loading the template woke the template itself.
  EXPECT_THAT(Take(), ElementsAre("EffectsFireworks at 3,-2"));
}

TEST_F(CloneTest, EngineComponentsCopyTheirSettingsAndTheirOwnReferences) {
  GameObject* controller = GameObject::Create("Controller");
  auto* outside = controller->AddComponent<Piece>();
  GameObject* original = GameObject::Create("Flag");
  auto* image = original->AddComponent<Image>();
  image->color = {1, 0, 0, 1};
  auto* button = original->AddComponent<Button>();
  button->targetGraphic = image;
  auto* inside = original->AddComponent<Piece>();
  int outside_calls = 0, inside_calls = 0;
  // Bind ties each listener to an object, and that object decides whether the copy keeps it:
  // outside lives on the controller, which is not copied, inside on the flag, which is.
  button->onClick.AddListener(Callback<void()>::Bind(outside, [&] { ++outside_calls; }));
  button->onClick.AddListener(Callback<void()>::Bind(inside, [&] { ++inside_calls; }));
  auto* source = original->AddComponent<AudioSource>();
  source->set_clip(std::make_shared<AudioClip>("flag", 2.0));
  source->loop = true;
  source->set_volume(0.5f);
  AddController("Flag", R"({
    "parameters": [{"name": "Go", "type": "trigger"}],
    "clips": {"wave": {"length": 1}},
    "layers": [{"states": [
      {"name": "Idle", "transitions": [{"to": "Wave", "conditions": [{"parameter": "Go"}]}]},
      {"name": "Wave", "clip": "wave"}]}]
  })");
  auto* animator = original->AddComponent<Animator>();
  animator->SetController("Flag");
  animator->speed = 2;
  // Lets the animator settle in Idle first; the trigger and the second Tick then bring it to Wave.
  // The copy is thus taken from an original that is both playing sound and away from its first
  // state.
  Tick();
  source->Play();
  animator->SetTrigger("Go");
  Tick();
  ASSERT_EQ(animator->currentStateName(), "Wave");

  GameObject* copy = Instantiate(*original);
  auto* copied_button = copy->GetComponent<Button>();
  EXPECT_EQ(copied_button->targetGraphic.get(), copy->GetComponent<Image>());
  EXPECT_EQ(copy->GetComponent<Image>()->color, (Color{1, 0, 0, 1}));
  // A listener bound inside the copied hierarchy would call the original's object: dropped.
  copied_button->Press();
  EXPECT_EQ(outside_calls, 1);
  EXPECT_EQ(inside_calls, 0);
  auto* copied_source = copy->GetComponent<AudioSource>();
  // The clip is shared between the two sources, not duplicated.
  EXPECT_EQ(copied_source->clip(), source->clip());
  EXPECT_TRUE(copied_source->loop);
  EXPECT_EQ(copied_source->volume(), 0.5f);
  // Settings are copied but playback is not: the copy is silent while the original plays on.
  EXPECT_FALSE(copied_source->isPlaying());
  EXPECT_TRUE(source->isPlaying());
  // The copied animator begins again in its first state with the same controller and speed, and
  // then answers to a trigger of its own.
  EXPECT_EQ(copy->GetComponent<Animator>()->currentStateName(), "Idle");
  EXPECT_EQ(copy->GetComponent<Animator>()->controller(), animator->controller());
  EXPECT_EQ(copy->GetComponent<Animator>()->speed, 2);
  copy->GetComponent<Animator>()->SetTrigger("Go");
  Tick();
  EXPECT_EQ(copy->GetComponent<Animator>()->currentStateName(), "Wave");
}

TEST_F(CloneTest, CopiedToggleGroupGroupsTheCopiedToggles) {
  GameObject* original = GameObject::Create("Languages");
  auto* group = original->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (const char* name : {"En", "Ru"}) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetParent(&original->transform());
    toggles.push_back(go->AddComponent<Toggle>());
    // The group and its toggles refer to each other across the tree, so the copy has to redirect
    // both sides.
    group->RegisterToggle(toggles.back());
  }
  toggles[0]->set_isOn(true);

  GameObject* copy = Instantiate(*original);
  auto* en = copy->transform().GetChild(0)->gameObject().GetComponent<Toggle>();
  auto* ru = copy->transform().GetChild(1)->gameObject().GetComponent<Toggle>();
  EXPECT_TRUE(en->isOn());
  // Works only if the copied toggle knows the copied group and that group knows both copied
  // toggles. A link left to the original would leave En on, or switch off the original's En.
  ru->set_isOn(true);
  EXPECT_FALSE(en->isOn()) << "the copy's group switched its sibling off";
  EXPECT_TRUE(toggles[0]->isOn()) << "the original group is untouched";
  EXPECT_THAT(copy->GetComponent<ToggleGroup>()->ActiveToggles(), ElementsAre(ru));
}

}  // namespace
}  // namespace engine::testing
