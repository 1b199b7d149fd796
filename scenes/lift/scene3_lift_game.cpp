/*
 * Plays the lift game: Process runs the rides one after another, and each SmallGame waits for the
 * right button, counts the floors up and lets its group walk out. Update handles the presses and
 * talks to SmallGame through targetHit and isChoiceDone, while isGame tells Process when a ride
 * has ended. LayerWork runs beside them without end and keeps the figures' drawing order in step
 * with their height. Awake has to fill the handles before Start launches these routines.
 */
#include "scenes/lift/scene3_lift_game.h"

#include <algorithm>
#include <utility>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/objects/lookup.h"
#include "engine/objects/sprite_renderer.h"
#include "scenes/find_character.h"
#include "story/camera/camera_controller.h"
#include "story/characters/family.h"
#include "story/sound/sfx.h"
#include "story/sound/sound_effects_controller.h"
#include "story/toolkit/helpers.h"
#include "story/toolkit/pointer.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {
namespace {

using Voice = SoundEffectsController;

const std::vector<std::string> kRight = {"kd-41", "kd-42", "kd-43", "kd-44",
                                         "kd-45", "kd-46", "kd-47"};
const std::vector<std::string> kWrong = {"kd-38", "kd-39", "kd-40", "kd-48",
                                         "kd-49", "kd-50", "kd-51"};
// Figures get the orders 0, 20, 40 and so on, which leaves a gap of 20 between neighbours.
constexpr int kLayerStep = 20;
constexpr double kLayerSortSeconds = 0.35;
constexpr double kSecondsPerFloor = 3;

}  // namespace

// The floors must rise from ride to ride, because SmallGame only counts up and currentFloor
// carries over. Each floor also needs a button with that number, or the choice can never be made,
// and each name must be known to Named.
const std::vector<Scene3_LiftGame::Ride>& Scene3_LiftGame::Rides() {
  static const std::vector<Ride> rides = {
      {"Jiraffe_mama", 3, {"Jiraffe_mama", "Jiraffe_son"}},
      {"Leo_grandpa", 5, {"Leo_grandpa", "Leo_son"}},
      {"Dog_son", 7, {"Dog_grandma", "Dog_grandpa", "Dog_son"}},
      {"Cat_daughter", 9, {"Cat_daughter", "Cat_grandma", "Cat_papa"}},
      {"Tamsi", 11, {"Tamsi", "Bomsel_mama", "Bomsel_papa", "Ferlo"}},
  };
  return rides;
}

void Scene3_LiftGame::Awake() {
  family = Family::Find(gameObject());
  Leo_sonController = FindCharacter("Leo_son");
  Cat_papaController = FindCharacter("Cat_papa");
  Dog_sonController = FindCharacter("Dog_son");
  Cat_daughterController = FindCharacter("Cat_daughter");
  Dog_grandpaController = FindCharacter("Dog_grandpa");
  Pig_grandpaController = FindCharacter("Pig_grandpa");
  Leo_grandpa = FindCharacter("Leo_grandpa");
  Dog_grandmaController = FindCharacter("Dog_grandma");
  Cat_grandmaController = FindCharacter("Cat_grandma");
  Jiraffe_mama = FindCharacter("Jiraffe_mama");
  Jiraffe_son = FindCharacter("Jiraffe_son");
  for (Scene3_Lift_OnButtons* button : engine::FindObjectsOfType<Scene3_Lift_OnButtons>())
    list_LiftButtonsParams.emplace_back(button);
  animLift = Helpers::Find<engine::Animator>("Lift");
  textFloorNumber = Helpers::Find<engine::TextMesh>("FloorNumber");
  // The digits sit just above the panel.
  const auto* panel_sprite = Helpers::Find<engine::SpriteRenderer>("LiftGame_1");
  if (engine::GameObject* panel = Helpers::Find("ButtonsPanel"); panel && panel_sprite) {
    for (engine::TextMesh* digit :
         panel->GetComponentsInChildren<engine::TextMesh>(/*include_inactive=*/true))
      digit->sortingOrder = panel_sprite->sortingOrder + 1;
  }
}

void Scene3_LiftGame::Start() {
  // Collected once, so a figure created later is not sorted.
  for (LayerWorker* figure : engine::FindObjectsOfType<LayerWorker>())
    list_LayerElements.emplace_back(figure);
  StartCoroutine(LayerWork());
  StartCoroutine(Process());
}

// Maps the names used in Rides to the handles found in Awake; an unknown name gives an empty
// handle, which SmallGame skips.
engine::Handle<PlayerController> Scene3_LiftGame::Named(const std::string& name) const {
  const std::pair<const char*, const engine::Handle<PlayerController>*> table[] = {
      {"Tamsi", &family.tamsi},
      {"Ferlo", &family.ferlo},
      {"Bomsel_mama", &family.mama},
      {"Bomsel_papa", &family.papa},
      {"Leo_son", &Leo_sonController},
      {"Cat_papa", &Cat_papaController},
      {"Dog_son", &Dog_sonController},
      {"Cat_daughter", &Cat_daughterController},
      {"Dog_grandpa", &Dog_grandpaController},
      {"Pig_grandpa", &Pig_grandpaController},
      {"Leo_grandpa", &Leo_grandpa},
      {"Dog_grandma", &Dog_grandmaController},
      {"Cat_grandma", &Cat_grandmaController},
      {"Jiraffe_mama", &Jiraffe_mama},
      {"Jiraffe_son", &Jiraffe_son}};
  for (const auto& [entry, controller] : table) {
    if (name == entry)
      return *controller;
  }
  return {};
}

void Scene3_LiftGame::Update() {
  // isGame holds for the whole ride, so a right press while the passengers still talk already
  // counts, and SmallGame then passes its wait at once.
  if (!isGame || !engine::Input::Current().GetMouseButtonDown(0))
    return;
  engine::Transform* hit = Pointer::ObjectUnder();
  auto* button = hit ? hit->gameObject().GetComponent<Scene3_Lift_OnButtons>() : nullptr;
  if (!button)
    return;
  SFX::Play("кнопка лифта", 1);
  if (button->number == targetHit) {
    engine::Log::Info("correct");
    StartCoroutine(StaticParams::Say(family.tamsi, kRight, true));
    // Releases the wait in SmallGame. A wrong press leaves the flag alone, so the player can try
    // again.
    isChoiceDone = true;
  } else {
    StartCoroutine(StaticParams::Say(family.tamsi, kWrong, true));
  }
}

engine::Routine Scene3_LiftGame::LayerWork() {
  while (true) {
    // Figures that are gone must leave the list first, since the sort below uses the handles
    // without testing them.
    std::erase_if(list_LayerElements, [](const engine::Handle<LayerWorker>& w) { return !w; });
    // Highest first, figures at the same height in the order they had. Sorted in place by
    // insertion: the list is short and mostly in order already, and a stable sort's buffer would
    // be taken from the heap at every pass.
    auto& figures = list_LayerElements;
    // Heights 1, 3, 2 become 3, 1, 2 after the first pass and 3, 2, 1 after the second. The strict
    // comparison stops at equal heights, which keeps their order and avoids flicker between them.
    for (size_t i = 1; i < figures.size(); ++i) {
      engine::Handle<LayerWorker> figure = figures[i];
      const float y = figure->transform().position().y;
      size_t j = i;
      for (; j > 0 && figures[j - 1]->transform().position().y < y; --j)
        figures[j] = figures[j - 1];
      figures[j] = figure;
    }
    int step = 0;
    for (const engine::Handle<LayerWorker>& figure : list_LayerElements) {
      figure->SetTemp__OrderInLayer(step);
      step += kLayerStep;
    }
    co_yield engine::WaitForSeconds(kLayerSortSeconds);
  }
}

void Scene3_LiftGame::ShowFloor() {
  if (engine::TextMesh* display = textFloorNumber.get())
    display->text = std::to_string(currentFloor);
}

engine::Routine Scene3_LiftGame::Process() {
  if (CameraController* camera = CameraController::instance.get()) {
    camera->AllowMove(true);
    camera->SetSpeedMove(4);
    camera->SetSpeedScale(4);
    camera->SetTarget(0, 0);
    camera->SetScale(5);
  }
  ShowFloor();
  for (const Ride& ride : Rides()) {
    Group group;
    // Resolved to handles here and moved into the routine, so SmallGame owns its group for the
    // whole ride.
    for (const char* member : ride.group)
      group.push_back(Named(member));
    StartCoroutine(SmallGame(Named(ride.speaker), ride.floor, std::move(group)));
    // Relies on StartCoroutine running SmallGame's first step at once, which sets isGame; were it
    // still false here, the next ride would start on top of this one.
    while (isGame)
      co_yield nullptr;
  }
  co_yield nullptr;
  StartCoroutine(StaticParams::Photo("Scene3", "Scene5"));
}

// One ride from the passengers' request to the closed doors. Speaker and group may hold empty
// handles, whose lines and walks are left out; target must lie above currentFloor.
engine::Routine Scene3_LiftGame::SmallGame(engine::Handle<PlayerController> speaker, int target,
                                           Group group) {
  isGame = true;
  isChoiceDone = false;
  targetHit = target;
  // Has to follow the assignment of targetHit, by which GetCurrentButton finds the decoration to
  // show.
  ChangeDecoration();
  // The talk call is repeated at each frame's end until it returns false, so the speaker's phrase
  // starts only after this one is over.
  while (Pig_grandpaController && Pig_grandpaController->TalkDelayed("m-8", true))
    co_yield engine::WaitForEndOfFrame();
  const engine::Handle<Scene3_Lift_OnButtons> button = GetCurrentButton();
  // Without a button for the floor the phrase is empty and the speaker's request is skipped.
  const std::string phrase = button ? button->phrase : std::string();
  while (speaker && !phrase.empty() && speaker->TalkDelayed(phrase, true))
    co_yield engine::WaitForEndOfFrame();

  engine::Handle<engine::Animator> own = gameObject().GetComponent<engine::Animator>();
  if (CameraController* camera = CameraController::instance.get()) {
    camera->SetTarget("PanelLookAtPoint");
    camera->SetScale(1.35f);
  }
  if (own)
    own->applyRootMotion = true;
  StartHelperThing(button);
  while (!isChoiceDone)
    co_yield nullptr;

  // The hints must end with the choice, as HelperThing would otherwise repeat them during the
  // journey.
  StopHelperThing();
  if (CameraController* camera = CameraController::instance.get()) {
    camera->SetTarget(0, 0);
    camera->SetScale(5);
  }
  co_yield engine::WaitForSeconds(2);
  if (own) {
    own->applyRootMotion = false;
    own->SetBool("move", true);
  }
  co_yield nullptr;
  Voice::Play_By_Name("lift_move");
  if (own)
    own->Play("Lift_Camera_Stop");
  co_yield engine::WaitForSeconds(kSecondsPerFloor);

  while (true) {
    // Counting comes before the test: from floor 3 to 5 the display shows 4 after 3 s and 5 after
    // 6 s. A target equal to or below the starting floor would never be met.
    ++currentFloor;
    ShowFloor();
    if (currentFloor == targetHit)
      break;
    co_yield engine::WaitForSeconds(kSecondsPerFloor);
  }
  Voice::StopAnd_Play_By_Name_Once("lift_open");
  if (engine::Animator* doors = animLift.get())
    doors->SetBool("isOpen", true);
  if (own) {
    own->SetTrigger("stop");
    own->SetBool("move", false);
  }
  co_yield engine::WaitForSeconds(0.4);
  co_yield engine::WaitForSeconds(2.5);

  // Only the ride whose speaker is of this type has two more lines before the doors are used, the
  // second starting after the first has ended.
  if (speaker && speaker->playerType == PlayerType::tAmsi) {
    while (family.tamsi && family.tamsi->Talk("kd-117", true))
      co_yield engine::WaitForEndOfFrame();
    co_yield nullptr;
    while (Pig_grandpaController && Pig_grandpaController->Talk("m-11", true))
      co_yield engine::WaitForEndOfFrame();
  }

  for (const engine::Handle<PlayerController>& member : group) {
    if (!member)
      continue;
    // Walk sets the first point and the queue adds the other two, so the order of these calls is
    // the path out.
    member->Walk("PointLiftOut", 0.6f);
    member->WalkAddQueue("PointLiftOut (1)");
    member->WalkAddQueue("PointLiftOut (2)");
  }
  while (GroupWalkCheck(group))
    co_yield nullptr;

  Voice::StopAnd_Play_By_Name_Once("lift_Close");
  if (engine::Animator* doors = animLift.get())
    doors->SetBool("isOpen", false);
  co_yield engine::WaitForSeconds(2.5);
  // Must stay the last step: it lets Process start the next ride, which resets the choice and the
  // target this routine uses.
  isGame = false;
}

// Returns the first button whose number is the current target, or null when there is none; the
// result changes with targetHit.
Scene3_Lift_OnButtons* Scene3_LiftGame::GetCurrentButton() const {
  for (const engine::Handle<Scene3_Lift_OnButtons>& button : list_LiftButtonsParams) {
    if (button && button->number == targetHit)
      return button.get();
  }
  return nullptr;
}

void Scene3_LiftGame::ChangeDecoration() {
  // All decorations go off before one goes on, so a decoration shared by several buttons still
  // ends up visible.
  for (const engine::Handle<Scene3_Lift_OnButtons>& button : list_LiftButtonsParams) {
    if (button && button->goDoorDecoration)
      button->goDoorDecoration->SetActive(false);
  }
  if (Scene3_Lift_OnButtons* current = GetCurrentButton(); current && current->goDoorDecoration)
    current->goDoorDecoration->SetActive(true);
}

void Scene3_LiftGame::StartHelperThing(engine::Handle<Scene3_Lift_OnButtons> button) {
  // Stops an earlier helper first, so that two never animate buttons side by side.
  StopHelperThing();
  ieHelperThing = StartCoroutine(HelperThing(std::move(button)));
}

void Scene3_LiftGame::StopHelperThing() {
  if (ieHelperThing)
    StopCoroutine(ieHelperThing);
}

// Plays the button's hint after one frame and then every 5 s until stopped; an empty handle, from
// the start or later, ends it.
engine::Routine Scene3_LiftGame::HelperThing(engine::Handle<Scene3_Lift_OnButtons> button) {
  co_yield nullptr;
  while (button) {
    button->HelperPlayAnim();
    co_yield engine::WaitForSeconds(5);
  }
}

// True only while each present member is walking, so the wait in SmallGame ends as soon as one has
// stopped. Missing members are ignored, and a group with none present gives false, which keeps the
// wait from lasting forever.
bool Scene3_LiftGame::GroupWalkCheck(const Group& group) {
  bool any = false;
  for (const engine::Handle<PlayerController>& member : group) {
    if (!member)
      continue;
    any = true;
    if (!member->WalkCheck())
      return false;
  }
  return any;
}

}  // namespace Bomsel
