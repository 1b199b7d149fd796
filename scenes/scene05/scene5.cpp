/*
 * Runs the corridor walk from door to door. Start shuffles the doors and the wanted things into
 * list_doorsQueue, and Process then visits that queue by doorsPassed. Process and SmallGame,
 * called each frame from Update, work together through flags: Process sets gameGoing or
 * isSmallGamePig to open a tap and waits until SmallGame clears it, while isDoorActionsEnded is
 * reported by the door's event. Two repeating hint routines run beside them, one for the door and
 * one for the thing, and starting either again stops its earlier run.
 */
#include "scenes/scene05/scene5.h"

#include <algorithm>
#include <utility>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/objects/game_object.h"
#include "engine/objects/lookup.h"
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

const std::vector<std::string> kRightThing = {"kd-13", "kd-14", "kd-15", "kd-21",
                                              "kd-41", "kd-42", "kd-43"};
const std::vector<std::string> kWrongThing = {"kd-16", "kd-17", "kd-18"};
constexpr float kWalkDistance = 100;

// A random order of `items`: each gets a random key from the engine's source and they are sorted
// by it.
template <class T>
std::vector<T> RandomOrder(std::vector<T> items) {
  std::vector<std::pair<float, T>> keyed;
  for (T& item : items)
    keyed.emplace_back(engine::Random::Value(), std::move(item));
  // Comparing the keys alone means T needs no ordering of its own; equal keys leave their items in
  // the input order.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<T> ordered;
  for (auto& [key, item] : keyed)
    ordered.push_back(std::move(item));
  return ordered;
}

engine::Transform* FindTransform(std::string_view name) {
  engine::GameObject* found = Helpers::Find(name);
  if (!found)
    engine::Log::Error("Scene5: the scene has no \"" + std::string(name) + "\"");
  return found ? &found->transform() : nullptr;
}

void MoveRootTo(Scene5_Door& door, float x) {
  // The root moves, so whatever hangs under it goes along with the door; y is kept and z becomes
  // 0.
  engine::Transform& root = *door.transform().root();
  root.set_position({x, root.position().y, 0});
}

}  // namespace

void Scene5::Awake() {
  instance = this;
  family = Family::Find(gameObject());
  pig_Controller = FindCharacter("Pig_papa");
  FollowPointPig = FindTransform("FollowPointPig");
  TelegaTargetPos = FindTransform("TelegaTargetPos");
  animTelega_ = Helpers::Find<engine::Animator>("Telega_");
  // The event belongs to the door class, so this one subscription hears whichever door raises it.
  Scene5_Door::OnFinished += engine::Callback<Scene5_Door::Finished>(this, &Scene5::OnFinishAction);
}

void Scene5::Start() {
  if (pig_Controller && pig_Controller->playerAnim)
    pig_Controller->playerAnim->SetBool("Push", true);
  ShuffleDoors();
  const std::pair<engine::Handle<PlayerController>*, const char*> poses[] = {
      {&family.tamsi, "bag_idle_tAmsi"},
      {&family.ferlo, "bag_idle_ferlo"},
      {&family.mama, "bag_idle_mama"},
      {&family.papa, "bag_idle_papa"}};
  for (const auto& [member, state] : poses) {
    if (*member && (*member)->playerAnim)
      (*member)->playerAnim->Play(state);
  }
  InitLayers();
  StartCoroutine(Process());
}

void Scene5::ShuffleDoors() {
  std::vector<int> thing_indices;
  // The last entry of the list is left out: four entries give the indices 0, 1 and 2.
  for (int i = 0; i + 1 < static_cast<int>(list_Scene5_PodnosParams.size()); ++i)
    thing_indices.push_back(i);
  const std::vector<int> things = RandomOrder(std::move(thing_indices));
  std::vector<engine::Handle<Scene5_Door>> all;
  for (Scene5_Door* door : engine::FindObjectsOfType<Scene5_Door>())
    all.emplace_back(door);
  const std::vector<engine::Handle<Scene5_Door>> doors = RandomOrder(std::move(all));

  const int count = static_cast<int>(doors.size());
  int n = 0;
  // Take targetDoorsCountInScene as 3, with five guest doors and one bomsel door: p 0 to 2 put a
  // guest into slots 0 to 2 with room numbers 1 to 3, p 3 puts bomsel into slot 3 as number 4, and
  // p 4 finds no door to stop at, so it parks the two spare guests.
  for (int p = 0; p < count; ++p) {
    for (const engine::Handle<Scene5_Door>& door : doors) {
      if (door->isUsed)
        continue;
      const bool guest = door->thisDoorType != DoorType::bomsel;
      const bool stop = guest ? p < targetDoorsCountInScene : p == targetDoorsCountInScene;
      if (stop) {
        door->isUsed = true;
        door->SetRoomNumber(n + 1);
        list_doorsQueue.push_back(door);
        MoveRootTo(*door, zeroDoorPos + static_cast<float>(n) * templateDoorSizeX);
        // The shuffled indices hold no repeats, so no two doors get the same list entry. With more
        // guest doors than things, the later ones keep the wanted thing they had.
        if (guest && p < static_cast<int>(things.size()))
          door->myWantedThing = list_Scene5_PodnosParams[static_cast<size_t>(things[p])];
        ++n;
        break;
      }
      if (guest && p > targetDoorsCountInScene) {
        door->isUsed = true;
        MoveRootTo(*door, zeroDoorPos - 200 * templateDoorSizeX);
      }
    }
  }
}

void Scene5::InitLayers() {
  StaticParams::SetOrderInLayer("Bomsel_mama", 40);
  StaticParams::SetOrderInLayer("Bomsel_papa", 20);
  StaticParams::SetOrderInLayer("Tamsi", 80);
  StaticParams::SetOrderInLayer("Ferlo", 60);
  StaticParams::SetOrderInLayer("Pig_papa", 100);
}

std::array<engine::Handle<PlayerController>, 5> Scene5::Walkers() const {
  return {family.papa, family.ferlo, family.mama, family.tamsi, pig_Controller};
}

// Gives null past the end of the queue or once the door is gone, which ends Process.
Scene5_Door* Scene5::CurrentDoor() const {
  if (doorsPassed < 0 || doorsPassed >= static_cast<int>(list_doorsQueue.size()))
    return nullptr;
  return list_doorsQueue[static_cast<size_t>(doorsPassed)].get();
}

engine::Routine Scene5::Process() {
  if (engine::Animator* wheels = animTelega_.get())
    wheels->set_enabled(false);
  StartCoroutine(StaticParams::AutoFade());
  co_yield engine::WaitForSeconds(1.2);

  if (CameraController* camera = CameraController::instance.get()) {
    camera->AllowMove(true);
    camera->SetScale(6);
    camera->SetSpeedMove(3);
    if (FollowPointPig)
      camera->SetTarget(FollowPointPig.get());
  }
  while (pig_Controller && pig_Controller->Talk("m-12", true))
    co_yield engine::WaitForEndOfFrame();
  while (family.tamsi && family.tamsi->TalkDelayed("kd-23", true))
    co_yield engine::WaitForEndOfFrame();

  while (true) {
    // Held as a handle because the door is used across many waits and can be tested again after
    // them.
    const engine::Handle<Scene5_Door> door = CurrentDoor();
    if (!door || !family.tamsi)
      co_return;
    // Reset before the tap is opened, so the end reported for the previous door cannot release
    // this one's wait.
    isDoorActionsEnded = false;
    if (engine::Animator* wheels = animTelega_.get())
      wheels->set_enabled(true);
    for (const engine::Handle<PlayerController>& walker : Walkers()) {
      if (!walker)
        continue;
      if (walker != pig_Controller)
        walker->WalkSetWalkAnimType(WalkAnimType::BagWalk);
      // The distance isn't the goal: the whole group is stopped below once Tamsi's x reaches the
      // door's.
      walker->Walk(kWalkDistance);
    }
    while (family.tamsi && door &&
           family.tamsi->transform().position().x < door->transform().position().x) {
      // The last door may have left the camera on TelegaTargetPos at scale 5.8, so the walk brings
      // it back to FollowPointPig at 6.
      if (CameraController* camera = CameraController::instance.get(); camera && FollowPointPig) {
        camera->SetTarget(FollowPointPig.get());
        camera->SetScale(6);
      }
      co_yield nullptr;
    }
    for (const engine::Handle<PlayerController>& walker : Walkers()) {
      if (walker)
        walker->WalkStop(WalkDirection::right);
    }
    if (engine::Animator* wheels = animTelega_.get())
      wheels->set_enabled(false);
    gameGoing = true;
    // Restarts the hint's clock on arrival, replacing the run started for this door before the
    // walk, if there was one.
    StartHelper(door);
    while (gameGoing)
      co_yield nullptr;

    co_yield engine::WaitForSeconds(2);
    while (!isDoorActionsEnded)
      co_yield nullptr;
    if (!door)
      co_return;

    switch (door->thisDoorType) {
      case DoorType::bomsel:
        while (pig_Controller && pig_Controller->Talk("m-22", true))
          co_yield engine::WaitForEndOfFrame();
        break;
      case DoorType::reserved:
        while (pig_Controller && pig_Controller->Talk("m-20", true))
          co_yield engine::WaitForEndOfFrame();
        break;
      default: {
        if (CameraController* camera = CameraController::instance.get();
            camera && TelegaTargetPos) {
          camera->SetTarget(TelegaTargetPos.get());
          camera->SetScale(5.8f);
        }
        // Opened before the pig speaks, so a right tap may come during its lines; the wait after
        // the switch then passes at once.
        isSmallGamePig = true;
        StartHelperThing(door->myWantedThing.goSceneThing);
        const std::string phrase = door->myWantedThing.phrase;
        while (pig_Controller && pig_Controller->Talk("m-23", true))
          co_yield engine::WaitForEndOfFrame();
        while (pig_Controller && !phrase.empty() && pig_Controller->Talk(phrase, true))
          co_yield engine::WaitForEndOfFrame();
        break;
      }
    }
    // The bomsel and reserved doors leave the flag false and pass straight through.
    while (isSmallGamePig)
      co_yield nullptr;

    StopHelperThing();
    ++doorsPassed;
    // With a target of 3, counts 1 and 2 start the next door's hint early, 3 matches neither
    // branch and the loop goes on to the last door, and 4 ends the scene.
    if (doorsPassed < targetDoorsCountInScene) {
      StartHelper(list_doorsQueue[static_cast<size_t>(doorsPassed)]);
    } else if (doorsPassed == targetDoorsCountInScene + 1) {
      StopHelper();
      StaticParams::PushEffectFireworks();
      for (const Family::Member& member : family.JoyOrder())
        StartCoroutine(JoyEffect(member));
      co_yield engine::WaitForSeconds(2.5);
      engine::Log::Info("Game ENDED!");
      StartCoroutine(StaticParams::Photo("Scene5", "Scene6"));
      co_return;
    }
  }
}

void Scene5::Update() {
  SmallGame();
}

void Scene5::SmallGame() {
  if ((!gameGoing && !isSmallGamePig) || !engine::Input::Current().GetMouseButtonDown(0))
    return;
  engine::Transform* hit = Pointer::ObjectUnder();
  if (!hit)
    return;
  // Door taps come first: while gameGoing is set, a tap on something else is ignored and draws no
  // wrong-choice line.
  if (gameGoing) {
    if (auto* door = hit->gameObject().GetComponent<Scene5_Door>()) {
      SFX::Play("Кнопка нажималка", 1);
      door->Action(family.tamsi);
      gameGoing = false;
    }
    return;
  }
  // Still the door that asked, because doorsPassed grows only after isSmallGamePig is cleared.
  Scene5_Door* door = CurrentDoor();
  if (door && hit->name() == door->myWantedThing.thingName) {
    SFX::Play("Zvyk zaleta", 1);
    engine::Log::Info("CORRECT CHOICE");
    StopHelperThing();
    StartCoroutine(StaticParams::Say(family.tamsi, kRightThing, true));
    door->GetThing();
    isSmallGamePig = false;
  } else {
    // The flag stays set, so another thing can be tried.
    StartCoroutine(StaticParams::Say(family.tamsi, kWrongThing, true));
  }
}

void Scene5::OnFinishAction(bool ended) {
  isDoorActionsEnded = ended;
  engine::Log::Info("Message");
}

void Scene5::StartHelper(engine::Handle<Scene5_Door> door) {
  StopHelper();
  ieHelper = StartCoroutine(Helper(std::move(door)));
}

void Scene5::StartHelperThing(engine::Handle<engine::GameObject> thing) {
  StopHelperThing();
  ieHelperThing = StartCoroutine(HelperThing(std::move(thing)));
}

void Scene5::StopHelper() {
  if (ieHelper)
    StopCoroutine(ieHelper);
}

void Scene5::StopHelperThing() {
  if (ieHelperThing)
    StopCoroutine(ieHelperThing);
}

// The reminder comes about 5 s after the start and then every 10 s, so at 5, 15 and 25, until the
// door is gone or isClichOnDoorDone is set.
engine::Routine Scene5::Helper(engine::Handle<Scene5_Door> door) {
  co_yield nullptr;
  if (!door || door->isClichOnDoorDone)
    co_return;
  while (true) {
    co_yield engine::WaitForSeconds(5);
    engine::Log::Info("Helper");
    if (door && !door->isClichOnDoorDone)
      StartCoroutine(Say(family.tamsi, "kd-24"));
    co_yield engine::WaitForSeconds(5);
    if (!door || door->isClichOnDoorDone)
      co_return;
  }
}

engine::Routine Scene5::HelperThing(engine::Handle<engine::GameObject> thing) {
  co_yield nullptr;
  // Replays the clip about every 5 s until the thing is gone or StopHelperThing ends the routine.
  while (thing) {
    if (auto* animator = thing->GetComponent<engine::Animator>())
      animator->Play("ThingsHelper");
    co_yield engine::WaitForSeconds(5);
  }
}

engine::Routine Scene5::JoyEffect(engine::Handle<PlayerController> character) {
  return Family::JoyEffect(std::move(character));
}

engine::Routine Scene5::Say(engine::Handle<PlayerController> character, std::string key) {
  SoundEffectsController::StopAll();
  while (character && character->TalkDelayed(key, true))
    co_yield engine::WaitForEndOfFrame();
}

}  // namespace Bomsel
