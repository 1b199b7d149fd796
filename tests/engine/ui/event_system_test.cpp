/*
 * Checks how pointer input becomes events on interface objects: hover, press, click and drag.
 * Tests place boxes on a canvas, attach components that write what they hear to a shared journal,
 * inject pointer events into the engine's input, and run frames so that the event system routes
 * them. The order of journal lines is the main thing compared. Two groups run one test over a
 * table of cases, and a seeded random run compares the hovered box with a fresh raycast after each
 * change. Later cases replace, switch off or unload the event system itself.
 */
#include "engine/ui/event_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_raycast.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kMouse = Input::kMousePointer;

// Notes the press, click and hover events it hears as "<label>.<Event>".
class PressJournal : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler {
 public:
  // Components on different objects write to the same journal, so that the order of events across
  // objects can be compared; the label tells them apart.
  PressJournal(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  void OnPointerDown(PointerEventData&) override { Note("Down"); }
  void OnPointerUp(PointerEventData&) override { Note("Up"); }
  void OnPointerClick(PointerEventData&) override { Note("Click"); }
  void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
  void OnPointerExit(PointerEventData&) override { Note("Exit"); }

 private:
  void Note(const std::string& what) { journal_->push_back(label_ + "." + what); }
  // Not owned. It points at the fixture's journal, which can still be read after the component's
  // scene has been unloaded.
  Journal* journal_;
  std::string label_;
};

// Notes the drag events it hears, a drag with its move ("list.Drag 4,0").
class DragJournal : public Component,
                    public IBeginDragHandler,
                    public IDragHandler,
                    public IEndDragHandler {
 public:
  DragJournal(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
  void OnDrag(PointerEventData& e) override {
    // The delta is the motion since the pointer's last position, not since the press. The casts
    // drop fractions so that the line reads as whole pixels.
    Note("Drag " + std::to_string(static_cast<int>(e.delta.x)) + "," +
         std::to_string(static_cast<int>(e.delta.y)));
  }
  void OnEndDrag(PointerEventData& e) override {
    EXPECT_TRUE(e.dragging) << "the record still says it drags";
    Note("EndDrag");
  }

 private:
  void Note(const std::string& what) { journal_->push_back(label_ + "." + what); }
  Journal* journal_;
  std::string label_;
};

class EventSystemTest : public UiInputTest {
 protected:
  // The canvas is made first, in the initializer list, and then the event system, so a test starts
  // with one canvas and one current system.
  EventSystemTest() : canvas_(MakeCanvas("Canvas")) { MakeEventSystem(); }

  GameObject* MakePressable(GameObject* parent, std::string name, Rect r) {
    GameObject* go = MakeBox(parent, name, r);
    // The object's name doubles as its journal label, which lets the random run below match
    // journal lines with raycast hits by name.
    go->AddComponent<PressJournal>(&journal_, name);
    return go;
  }

  // Injects one pointer event and runs the frame that applies it.
  void Down(Vector2 p, int pointer = kMouse) {
    engine_.input().PointerDown(pointer, p);
    Tick();
  }
  void Move(Vector2 p, int pointer = kMouse) {
    engine_.input().PointerMove(pointer, p);
    Tick();
  }
  void Up(Vector2 p, int pointer = kMouse) {
    engine_.input().PointerUp(pointer, p);
    Tick();
  }

  GameObject* canvas_;
};

TEST_F(EventSystemTest, MouseTapEntersPressesAndClicksTheObjectUnderIt) {
  MakePressable(canvas_, "a", {100, 100, 100, 100});

  // A tap is a press whose release is applied in a later frame, so one Tick shows only the enter
  // and the press. Without a pointer number it is the mouse that taps.
  engine_.input().Tap({150, 150});
  Tick();
  EXPECT_THAT(journal_, ElementsAre("a.Enter", "a.Down"));
  Tick(3);
  EXPECT_THAT(journal_, ElementsAre("a.Enter", "a.Down", "a.Up", "a.Click"))
      << "the mouse stays over the object";
}

// A resting pointer is routed again each frame, so what comes or goes under it is heard without
// a move: a canvas made under it, then an element placed over the one it entered.
TEST_F(EventSystemTest, ElementsThatAppearUnderARestingPointerAreEntered) {
  Move({150, 150});
  Tick();
  EXPECT_THAT(journal_, IsEmpty());

  GameObject* later = MakeCanvas("Later");
  MakePressable(later, "a", {100, 100, 100, 100});
  Tick();
  EXPECT_THAT(journal_, ElementsAre("a.Enter"));

  MakePressable(later, "b", {140, 140, 20, 20});
  Tick();
  EXPECT_THAT(journal_, ElementsAre("a.Enter", "a.Exit", "b.Enter"));

  // Takes away only the Canvas component. The box b stays where it was, yet it must hear its exit,
  // since an element without a canvas can no longer be hit.
  DestroyImmediate(later->GetComponent<Canvas>());
  MakePressable(canvas_, "c", {0, 0, 1920, 1080});
  Tick();
  EXPECT_THAT(journal_, ElementsAre("a.Enter", "a.Exit", "b.Enter", "b.Exit", "c.Enter"))
      << "a canvas taken off its object takes no taps";
}

TEST_F(EventSystemTest, LiftedFingerExitsToo) {
  MakePressable(canvas_, "a", {100, 100, 100, 100});

  // Pointer 0 is a finger. Once lifted it is over nothing, so unlike the mouse it leaves the
  // object it had entered.
  engine_.input().Tap({150, 150}, 0);
  Tick(3);

  EXPECT_THAT(journal_, ElementsAre("a.Enter", "a.Down", "a.Up", "a.Click", "a.Exit"));
}

TEST_F(EventSystemTest, EventsReachEveryEnabledHandlerOfTheFirstObjectAboveTheHit) {
  GameObject* parent = MakePressable(canvas_, "p1", {100, 100, 200, 200});
  parent->AddComponent<PressJournal>(&journal_, "off")->set_enabled(false);
  parent->AddComponent<PressJournal>(&journal_, "p2");
  MakeBox(parent, "Plain", {0, 0, 50, 50});  // hit, but has no handler

  // Hits Plain, which covers 100 to 150 on the screen because its rect counts from its parent.
  // Plain has no handler, so the events go up to the parent, where both enabled handlers hear one
  // event before the next is sent.
  engine_.input().Tap({110, 110}, 0);
  Tick(2);

  EXPECT_THAT(journal_, ElementsAre("p1.Enter", "p2.Enter", "p1.Down", "p2.Down", "p1.Up", "p2.Up",
                                    "p1.Click", "p2.Click", "p1.Exit", "p2.Exit"));
}

TEST_F(EventSystemTest, ClickNeedsTheUpOverTheObjectThatWentDown) {
  MakePressable(canvas_, "a", {0, 0, 100, 100});
  MakePressable(canvas_, "b", {200, 0, 100, 100});

  Down({50, 50});
  Move({250, 50});
  Up({250, 50});
  EXPECT_THAT(journal_, ElementsAre("a.Enter", "a.Down", "a.Exit", "b.Enter", "a.Up"))
      << "the up goes to the pressed object; no click on either";

  journal_.clear();
  // The mouse still rests over b from the release above, so no new enter comes before this press.
  Down({250, 50});
  Move({50, 50});
  Move({250, 50});
  Up({250, 50});
  EXPECT_THAT(journal_,
              ElementsAre("b.Down", "b.Exit", "a.Enter", "a.Exit", "b.Enter", "b.Up", "b.Click"))
      << "leaving and coming back keeps the click";
}

TEST_F(EventSystemTest, HoverMovesBetweenSiblingsWithoutLeavingTheirParent) {
  GameObject* parent = MakePressable(canvas_, "p", {0, 0, 400, 100});
  MakePressable(parent, "a", {0, 0, 100, 100});
  MakePressable(parent, "b", {200, 0, 100, 100});

  Move({50, 50});
  // Both boxes lie in the same parent, so only the part of the chain that differs changes: a is
  // left, b is entered, and p hears nothing.
  Move({250, 50});
  // Right of b but still inside the parent, which reaches to 400: b is left and p stays entered.
  Move({350, 50});
  Move({1000, 1000});

  EXPECT_THAT(journal_, ElementsAre("a.Enter", "p.Enter", "a.Exit", "b.Enter", "b.Exit", "p.Exit"));
}

// An interface nested deeper than the chain of elements kept in place: every level still hears
// its enter and exit, nearest first.
TEST_F(EventSystemTest, HoverThroughADeepNestingReachesEveryLevelInOrder) {
  GameObject* parent = canvas_;
  std::vector<std::string> enters, exits;
  for (int i = 0; i < 20; ++i) {
    std::string name = "n";
    name += std::to_string(i);
    parent = MakePressable(parent, name, {0, 0, 400, 100});
    // Put in at the front because the innermost level hears first, so the lists run from n19 to
    // n0. Exits have the same order as enters.
    enters.insert(enters.begin(), name + ".Enter");
    exits.insert(exits.begin(), name + ".Exit");
  }
  MakePressable(parent, "a", {0, 0, 100, 100});
  MakePressable(parent, "b", {200, 0, 100, 100});

  Move({50, 50});
  Move({250, 50});
  Move({1000, 1000});

  Journal expected = {"a.Enter"};
  expected.insert(expected.end(), enters.begin(), enters.end());
  // Going from a to b leaves the twenty shared levels silent; they hear their exits only when the
  // pointer leaves them all.
  expected.insert(expected.end(), {"a.Exit", "b.Enter", "b.Exit"});
  expected.insert(expected.end(), exits.begin(), exits.end());
  EXPECT_EQ(journal_, expected);
}

TEST_F(EventSystemTest, DragBeginsAtTheThresholdAndEndsThePressOfAnotherObject) {
  GameObject* list = MakeBox(canvas_, "List", {0, 0, 500, 500});
  list->AddComponent<DragJournal>(&journal_, "list");
  MakePressable(list, "item", {0, 0, 100, 100});

  Down({50, 50}, 0);
  Move({54, 50}, 0);
  Move({59, 50}, 0);  // 9 pixels from the press
  EXPECT_THAT(journal_, ElementsAre("item.Enter", "item.Down"));
  Tick();  // still: nothing
  // Ten pixels from the press starts the drag. The drag belongs to the list and the press to the
  // item, so the item gets its up at once and loses its click. The first drag line carries the 1
  // pixel since the last move, not the 10 since the press.
  Move({60, 50}, 0);
  EXPECT_THAT(journal_,
              ElementsAre("item.Enter", "item.Down", "list.BeginDrag", "item.Up", "list.Drag 1,0"));

  journal_.clear();
  Move({60, 53}, 0);
  // A frame without motion adds no drag line, even while the drag goes on.
  Tick();
  Up({60, 53}, 0);
  EXPECT_THAT(journal_, ElementsAre("list.Drag 0,3", "list.EndDrag", "item.Exit"))
      << "the cancelled press has no second up and no click";
}

TEST_F(EventSystemTest, DragOfThePressedObjectKeepsItsClick) {
  GameObject* knob = MakePressable(canvas_, "knob", {0, 0, 200, 200});
  knob->AddComponent<DragJournal>(&journal_, "knob");
  // The move to 30 is 20 pixels, under this threshold. The move to 50 makes it 40 and begins the
  // drag, whose first delta is the 20 pixels of that move alone.
  EventSystem::current()->pixelDragThreshold = 30;

  Down({10, 10});
  Move({30, 10});
  Move({50, 10});
  // One object hears both press and drag, so the drag does not cancel the press: the release gives
  // up and click, and only then the end of the drag.
  Up({50, 10});

  EXPECT_THAT(journal_, ElementsAre("knob.Enter", "knob.Down", "knob.BeginDrag", "knob.Drag 20,0",
                                    "knob.Up", "knob.Click", "knob.EndDrag"));
}

TEST_F(EventSystemTest, ButtonAndToggleArePressedByATap) {
  GameObject* button_box = MakeBox(canvas_, "Play", {0, 0, 100, 100});
  auto* button = button_box->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener(Callback<void()>::FromLambda([&] { ++clicks; }));
  auto* toggle = MakeBox(canvas_, "Sound", {200, 0, 100, 100})->AddComponent<Toggle>();

  engine_.input().Tap({50, 50});
  // Two frames, since the click comes with the release and not with the press.
  Tick(2);
  engine_.input().Tap({250, 50}, 0);
  Tick(2);
  engine_.input().Tap({1000, 1000});
  Tick(2);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(toggle->isOn());

  button->interactable = false;
  engine_.input().Tap({50, 50});
  Tick(2);
  EXPECT_EQ(clicks, 1) << "a disabled button ignores the tap";
}

// Each way routing is off: a tap then reaches nothing.
struct RoutingOff {
  const char* name;
  // A plain function pointer is enough, because the lambdas in the table capture nothing.
  void (*make)(EventSystem& system);
  // GoogleTest finds this by argument lookup and prints the case by its name; without it, it would
  // fall back to dumping the bytes of the struct.
  friend void PrintTo(const RoutingOff& c, std::ostream* out) { *out << c.name; }
};

class RoutingOffTest : public EventSystemTest, public ::testing::WithParamInterface<RoutingOff> {};

TEST_P(RoutingOffTest, TapReachesNothing) {
  MakePressable(canvas_, "a", {0, 0, 100, 100});
  GetParam().make(*EventSystem::current());

  engine_.input().Tap({50, 50});
  Tick(2);

  EXPECT_THAT(journal_, IsEmpty());
}

// The names end up in the names of the tests, so they have to be unique and without spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Ui, RoutingOffTest,
    ::testing::Values(
        RoutingOff{"SystemDisabled", [](EventSystem& s) { s.set_enabled(false); }},
        RoutingOff{"SystemObjectInactive", [](EventSystem& s) { s.gameObject().SetActive(false); }},
        RoutingOff{"ModuleDisabled",
                   [](EventSystem& s) {
                     s.gameObject().GetComponent<StandaloneInputModule>()->set_enabled(false);
                   }},
        RoutingOff{
            "NoModule",
            [](EventSystem& s) { Destroy(s.gameObject().GetComponent<StandaloneInputModule>()); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A pointer resting over a still screen keeps its hit; each change that decides taps makes the
// next frame test it again: here each takes the top box "b" from under the pointer, which then
// meets "a" beneath it in a lower canvas (an object switched off hears no exit).
struct TakenFromUnder {
  const char* name;
  void (*change)(GameObject& b, GameObject& high);
  // False where the change makes the object itself inactive, so that it cannot be told it was
  // left.
  bool exit_heard = true;
  friend void PrintTo(const TakenFromUnder& c, std::ostream* out) { *out << c.name; }
};

class RestingPointerTest : public EventSystemTest,
                           public ::testing::WithParamInterface<TakenFromUnder> {};

TEST_P(RestingPointerTest, HearsWhatTakesTheTopElementFromUnderIt) {
  MakePressable(canvas_, "a", {100, 100, 100, 100});
  GameObject* high = MakeCanvas("High", 1);
  GameObject* b = MakePressable(high, "b", {140, 140, 20, 20});
  // Added before the pointer arrives, so that the case which changes the group tests the change of
  // its flag and not the arrival of a new component.
  b->AddComponent<CanvasGroup>();
  Move({150, 150});
  Tick(2);
  // An ASSERT, because if b was not entered to begin with, the checks after the change would prove
  // nothing.
  ASSERT_THAT(journal_, ElementsAre("b.Enter"));
  journal_.clear();

  GetParam().change(*b, *high);
  Tick();

  if (GetParam().exit_heard)
    EXPECT_THAT(journal_, ElementsAre("b.Exit", "a.Enter"));
  else
    EXPECT_THAT(journal_, ElementsAre("a.Enter"));
}

INSTANTIATE_TEST_SUITE_P(
    Ui, RestingPointerTest,
    ::testing::Values(
        TakenFromUnder{"Moved", [](GameObject& b,
                                   GameObject&) { b.rectTransform()->anchoredPosition.x += 100; }},
        TakenFromUnder{"Shrunk",
                       [](GameObject& b, GameObject&) {
                         b.rectTransform()->sizeDelta = Vector2{5, 5};
                       }},
        TakenFromUnder{"PivotElsewhere",
                       [](GameObject& b, GameObject&) {
                         // The anchored position places the pivot, so a new pivot shifts the box
                         // although its position and size keep their values.
                         b.rectTransform()->pivot = Vector2{1, 1};
                       }},
        TakenFromUnder{
            "AnchoredElsewhere",
            [](GameObject& b, GameObject&) {
              // Both anchors move together, which keeps the size; only the point the position
              // counts from goes to another corner.
              b.rectTransform()->anchorMin = b.rectTransform()->anchorMax = Vector2{1, 1};
            }},
        TakenFromUnder{
            "NoRaycastTarget",
            [](GameObject& b, GameObject&) { b.GetComponent<Image>()->raycastTarget = false; }},
        TakenFromUnder{"GroupLetsTapsThrough",
                       [](GameObject& b, GameObject&) {
                         // The image keeps its own raycastTarget; the group alone takes the box
                         // out of the raycast.
                         b.GetComponent<CanvasGroup>()->blocksRaycasts = false;
                       }},
        TakenFromUnder{"SwitchedOff", [](GameObject& b, GameObject&) { b.SetActive(false); },
                       false},
        TakenFromUnder{
            "ImageDisabled",
            [](GameObject& b, GameObject&) { b.GetComponent<Image>()->set_enabled(false); }},
        TakenFromUnder{
            "ImageDestroyed",
            [](GameObject& b, GameObject&) { DestroyImmediate(b.GetComponent<Image>()); }},
        TakenFromUnder{"TakenOutOfItsCanvas",
                       [](GameObject& b, GameObject&) { b.transform().SetParent(nullptr, false); }},
        TakenFromUnder{
            "CanvasSortedBelow",
            [](GameObject&, GameObject& high) { high.GetComponent<Canvas>()->sortingOrder = -1; }},
        TakenFromUnder{"CanvasInTheWorld",
                       [](GameObject&, GameObject& high) {
                         high.GetComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
                       }},
        TakenFromUnder{"RaycasterDisabled",
                       [](GameObject&, GameObject& high) {
                         // The canvas and its boxes stay as they are; without an enabled raycaster
                         // the canvas takes no taps.
                         high.GetComponent<GraphicRaycaster>()->set_enabled(false);
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

// A resting mouse is over what a raycast of the moment finds, after each of a seeded run of
// changes to what decides taps (each field the kept hit watches, switches, sibling order,
// elements made and destroyed) and of frames in which nothing changed: the boxes it entered and
// has not left are the raycast's hit alone.
TEST_F(EventSystemTest, ARestingPointersHitIsTheRaycastOfTheMoment) {
  // A fixed seed makes a failing step come back on the next run. The engine's number sequence is
  // set by the standard, and taking a remainder avoids the library distributions, whose results
  // may differ between platforms.
  std::mt19937 random(1221);
  // Gives 0 to n - 1, so n must not be 0.
  const auto pick = [&random](size_t n) { return static_cast<size_t>(random() % n); };
  GameObject* high = MakeCanvas("High", 1);
  std::vector<GameObject*> boxes;
  int made = 0;
  const auto make = [&](GameObject* canvas) {
    // The counter only goes up, so a new box does not take the name of a destroyed one. That
    // matters because the hover set below knows boxes by name alone.
    const std::string name = "box" + std::to_string(made++);
    // Corners at 80, 100, 120 or 140 with sides of 60. For the mouse at 120 the first two cover
    // it, 120 puts an edge right on it, and 140 misses.
    const auto at = static_cast<float>(80 + 20 * pick(4));
    GameObject* box = MakePressable(canvas, name, {at, at, 60, 60});
    box->AddComponent<CanvasGroup>();
    boxes.push_back(box);
  };
  for (int i = 0; i < 6; ++i)
    make(i % 2 ? high : canvas_);
  const Vector2 mouse{120, 120};
  Move(mouse);
  // Names of the boxes that have heard an enter and no exit since, built up from the journal
  // alone.
  std::set<std::string> entered;
  for (int step = 0; step < 300; ++step) {
    GameObject* box = boxes[pick(boxes.size())];
    RectTransform* rect = box->rectTransform();
    switch (pick(12)) {
      case 0:
        rect->anchoredPosition = {static_cast<float>(60 + 20 * pick(5)), 100};
        break;
      case 1:
        // Widths of 0 to 80, so a box can also lose its whole width.
        rect->sizeDelta = {static_cast<float>(20 * pick(5)), 60};
        break;
      case 2:
        rect->pivot = {0.5f * static_cast<float>(pick(3)), 0};
        break;
      case 3:
        // The anchors move by at most two hundredths of the parent, so that a box stays near the
        // mouse and can still be hit.
        rect->anchorMin = rect->anchorMax = Vector2{0.01f * static_cast<float>(pick(3)), 0};
        break;
      case 4:
        box->GetComponent<Image>()->raycastTarget = pick(2) == 0;
        break;
      case 5:
        box->GetComponent<CanvasGroup>()->blocksRaycasts = pick(2) == 0;
        break;
      case 6:
        // Orders from -1 to 1, so that the upper canvas can fall below the other one and rise
        // again.
        high->GetComponent<Canvas>()->sortingOrder = static_cast<int>(pick(3)) - 1;
        break;
      case 7:
        box->SetActive(!box->activeSelf());
        break;
      case 8:
        box->transform().SetSiblingIndex(static_cast<int>(pick(4)));
        break;
      case 9:
        box->GetComponent<Image>()->set_enabled(pick(2) == 0);
        break;
      case 10:
        if (boxes.size() > 3) {
          // Forgotten before it is destroyed, so that no later step picks a dead pointer. One box
          // goes and one is made, which keeps the count at six and the pick above from an empty
          // list.
          std::erase(boxes, box);
          DestroyImmediate(box);
        }
        make(pick(2) ? high : canvas_);
        break;
      default:
        break;  // a frame in which nothing changed
    }
    // One frame per change, so a change that fails to refresh the kept hit shows at its own step
    // and is not hidden by the next one.
    Tick();
    for (const std::string& line : Take()) {
      // A line is "<label>.<Event>" and the labels hold no dot, so the first dot splits it. Other
      // events than enter and exit are passed over.
      const size_t dot = line.find('.');
      if (line.substr(dot) == ".Enter")
        entered.insert(line.substr(0, dot));
      else if (line.substr(dot) == ".Exit")
        entered.erase(line.substr(0, dot));
    }
    // Holds one name at most. No box lies inside another, so no parent box is hovered along with
    // the hit.
    std::set<std::string> expected;
    if (const GameObject* hit = RaycastUI(mouse))
      expected.insert(hit->name());
    // A box switched off hears no exit: it is no longer entered all the same.
    std::erase_if(entered, [](const std::string& name) { return !GameObject::Find(name); });
    // Stops at the first mismatch, because a wrong set would be carried into the later steps and
    // fail them too.
    ASSERT_EQ(entered, expected) << "step " << step;
  }
}

TEST_F(EventSystemTest, RestingPointerHearsTheSiblingOrderChange) {
  MakePressable(canvas_, "a", {100, 100, 100, 100});
  GameObject* b = MakePressable(canvas_, "b", {140, 140, 20, 20});
  Move({150, 150});
  Tick();
  // Nothing moves or changes size here: b drops beneath a only because it now comes before it
  // among the siblings.
  b->transform().SetAsFirstSibling();
  Tick();
  EXPECT_THAT(journal_, ElementsAre("b.Enter", "b.Exit", "a.Enter"))
      << "the earlier sibling draws beneath";
}

TEST_F(EventSystemTest, ModuleRoutesWhicheverCameFirstAndAfterItIsReplaced) {
  MakePressable(canvas_, "a", {0, 0, 100, 100});
  // Switches the fixture's system off so that the one made below becomes current.
  EventSystem::current()->set_enabled(false);
  GameObject* events = GameObject::Create("ModuleFirst");
  // The module comes before its event system here, so it cannot count on finding one when it is
  // added.
  events->AddComponent<StandaloneInputModule>();
  events->AddComponent<EventSystem>();
  engine_.input().Tap({50, 50});
  Tick(2);
  EXPECT_THAT(journal_, ElementsAre("a.Enter", "a.Down", "a.Up", "a.Click"));

  Destroy(events->GetComponent<StandaloneInputModule>());
  // Lets the destruction take effect before the tap, and the journal is cleared only after that.
  Tick();
  journal_.clear();
  engine_.input().Tap({50, 50});
  Tick(2);
  EXPECT_THAT(journal_, IsEmpty()) << "no module, no routing";

  // The new module sends no enter: what the mouse is over outlives the module that was replaced.
  events->AddComponent<StandaloneInputModule>();
  engine_.input().Tap({50, 50});
  Tick(2);
  EXPECT_THAT(journal_, ElementsAre("a.Down", "a.Up", "a.Click")) << "the mouse stayed over a";
}

TEST_F(EventSystemTest, OnlyTheCurrentSystemRoutes) {
  MakePressable(canvas_, "a", {0, 0, 100, 100});
  // Kept in a variable because current() names another system once this one is switched off.
  EventSystem* first = EventSystem::current().get();
  MakeEventSystem();  // a second one, not current
  engine_.input().Tap({50, 50});
  Tick(2);
  EXPECT_THAT(journal_, ElementsAre("a.Enter", "a.Down", "a.Up", "a.Click")) << "routed once";

  // The second takes over from scratch when the first goes.
  first->set_enabled(false);
  journal_.clear();
  engine_.input().Tap({50, 50});
  Tick(2);
  EXPECT_THAT(journal_, ElementsAre("a.Enter", "a.Down", "a.Up", "a.Click"));
}

// Switched off, a system forgets its pointers, the mouse too: switched on again, the resting
// mouse enters what is under it anew.
TEST_F(EventSystemTest, ASystemSwitchedOffAndOnAgainMeetsTheRestingMouseAnew) {
  MakePressable(canvas_, "a", {0, 0, 100, 100});
  Move({50, 50});
  Tick();
  EventSystem* system = EventSystem::current().get();
  // Switching off sends no exit, which is why the expected journal has two enters in a row.
  system->set_enabled(false);
  Tick();
  system->set_enabled(true);
  Tick(2);
  EXPECT_THAT(journal_, ElementsAre("a.Enter", "a.Enter"));
}

TEST_F(EventSystemTest, HandlerExceptionIsLoggedAndTheOtherHandlersStillHear) {
  LogCapture log;
  GameObject* box = MakeBox(canvas_, "Broken", {0, 0, 100, 100});
  // The button is added before the journal component, so its listener throws before the other
  // handler has had the click. That "after.Click" is still written shows that the exception is
  // caught for each handler and not for the whole event.
  box->AddComponent<Button>()->onClick.AddListener(
      Callback<void()>::FromLambda([] { throw std::runtime_error("listener broke"); }));
  box->AddComponent<PressJournal>(&journal_, "after");

  engine_.input().Tap({50, 50});
  Tick(2);

  EXPECT_TRUE(log.Contains("listener broke"));
  EXPECT_THAT(journal_, ElementsAre("after.Enter", "after.Down", "after.Up", "after.Click"));
}

TEST_F(EventSystemTest, HandlerThatUnloadsEverythingStopsRouting) {
  GameObject* box = MakeBox(canvas_, "Reload", {0, 0, 100, 100});
  // The listener unloads the scene in the middle of a click, which destroys the box, its
  // components and the event system while they are being routed.
  box->AddComponent<Button>()->onClick.AddListener(
      Callback<void()>::FromLambda([this] { engine_.scenes().LoadNow("Test"); }));
  box->AddComponent<PressJournal>(&journal_, "after");

  engine_.input().Tap({50, 50});
  // In the first frame both pointers enter and press. In the second the mouse's up is heard and
  // its click unloads the scene, so neither "after.Click" nor the finger's up may follow.
  engine_.input().Tap({50, 50}, 0);  // a second pointer in the same frames
  Tick(3);

  EXPECT_FALSE(EventSystem::current()) << "the scene's event system went with it";
  EXPECT_THAT(journal_,
              ElementsAre("after.Enter", "after.Down", "after.Enter", "after.Down", "after.Up"))
      << "routing stops inside the frame the scene went";
}

}  // namespace
}  // namespace engine::testing
