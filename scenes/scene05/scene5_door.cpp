/*
 * Turns one tap on a hotel door into a chain of steps that ends by telling the scene to go on.
 * Action returns at once and leaves the timed part to routines: Click plays the guest's sound,
 * then Say plays the comment and raises OnFinished. GetThing starts a separate chain, which
 * carries the wished thing to the tray and raises no event. The face, the number and the tray are
 * handles looked up in Awake, and one that stayed empty makes its step do nothing.
 */
#include "scenes/scene05/scene5_door.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/log.h"
#include "engine/math/math.h"
#include "engine/time/time.h"
#include "scenes/scene05/scene5.h"
#include "story/sound/sound_effects_controller.h"
#include "story/toolkit/helpers.h"
#include "story/toolkit/plane.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {
namespace {

using Voice = SoundEffectsController;

// What a door of each type does when tapped: the guest's sound (may be none) and the line.
struct Reaction {
  const char* sound;
  const char* line;
};

// An empty sound lets Click pass straight to the line: the cat's door yields "" and "kd-32", so
// only the character is heard. The family's own door leaves the switch and gets "kd-34".
Reaction ReactionOf(DoorType type) {
  switch (type) {
    case DoorType::nosorog:
      return {"richanie", "kd-25"};
    case DoorType::giraffe:
      return {"kd-26", "kd-27"};
    case DoorType::lenivec:
      return {"zevanie", "kd-28"};
    case DoorType::bizon:
      return {"m-1", "kd-29"};
    case DoorType::bober:
      return {"m-2", "kd-30"};
    case DoorType::coon:
      return {"m-3", "kd-31"};
    case DoorType::cat:
      return {"", "kd-32"};
    case DoorType::reserved:
      return {"", "kd-33"};
    case DoorType::bomsel:
      break;
  }
  return {"", "kd-34"};
}

void EnableAnimatorOf(engine::Transform* object) {
  if (!object)
    return;
  if (auto* animator = object->gameObject().GetComponent<engine::Animator>())
    animator->set_enabled(true);
}

void Activate(std::string_view name) {
  if (engine::GameObject* effect = Helpers::Find(name))
    effect->SetActive(true);
  else
    engine::Log::Warning("Scene5_Door: the scene has no effect \"" + std::string(name) + "\"");
}

}  // namespace

void Scene5_Door::Awake() {
  engine::GameObject& root = transform().root()->gameObject();
  // The search starts at the root, so the three children need not lie under the door itself, and
  // it includes inactive objects so that a hidden face is found too. If a name occurs twice, the
  // last one found is kept.
  for (engine::Transform* child :
       root.GetComponentsInChildren<engine::Transform>(/*include_inactive=*/true)) {
    const std::string& name = child->name();
    if (name == "TableFace")
      TableFace = &child->gameObject();
    else if (name == "Number room")
      currrentTextMeshRoomNumber = child->gameObject().GetComponent<engine::TextMesh>();
    else if (name == "PodnosPoint")
      myWantedThingTransform = child;
  }
}

void Scene5_Door::Start() {
  if (thisDoorType != DoorType::giraffe)
    return;
  StaticParams::SetLayer("Jiraffe_papa", "Background");
  StaticParams::SetOrderInLayer("Jiraffe_papa", -20);
  StaticParams::SetOrderInLayer("WalllGiraffe", -30);
}

void Scene5_Door::SetRoomNumber(int number) {
  if (engine::TextMesh* text = currrentTextMeshRoomNumber.get())
    text->text = std::to_string(number);
}

// Each call starts a chain of its own with its own OnFinished, so the caller has to hold back
// further taps while one is under way.
void Scene5_Door::Action(engine::Handle<PlayerController> character) {
  if (Scene5* scene = Scene5::instance.get())
    scene->StopHelper();
  if (auto* animator = gameObject().GetComponent<engine::Animator>())
    animator->Play("TurnTable");
  engine::Log::Info("Clicked On Door " + ToString(thisDoorType));
  switch (thisDoorType) {
    case DoorType::nosorog:
      EnableAnimatorOf(transform().parent());
      break;
    case DoorType::giraffe:
      EnableAnimatorOf(transform().root());
      break;
    case DoorType::lenivec:
      Activate("Door3_sleepParticle");
      break;
    case DoorType::bizon:
      Activate("Effect_bizon");
      break;
    case DoorType::bober:
      // The order is set before the effect is switched on, so its first drawn frame already has
      // it.
      StaticParams::SetOrderInLayer("water_effect", 5);
      Activate("water_effect");
      break;
    case DoorType::cat:
      Activate("Particle_Sing_01");
      break;
    case DoorType::coon:
    case DoorType::reserved:
    case DoorType::bomsel:
      break;
  }
  const Reaction reaction = ReactionOf(thisDoorType);
  StartCoroutine(Click(std::move(character), reaction.line, reaction.sound));
}

engine::Routine Scene5_Door::Click(engine::Handle<PlayerController> character, std::string line,
                                   std::string sound) {
  if (!sound.empty()) {
    const int played = Voice::Play_By_Name_Delayed(sound, true);
    while (Voice::IsThisClipEnded(played))
      co_yield nullptr;
  }
  StartCoroutine(Say(std::move(character), std::move(line)));
}

engine::Routine Scene5_Door::Say(engine::Handle<PlayerController> character, std::string line) {
  Voice::StopAll();
  // The same line is passed on every pass until TalkDelayed returns false. If the character is
  // missing or vanishes, the wait just ends and OnFinished still follows a second later, so the
  // scene is not left waiting.
  while (character && character->TalkDelayed(line, true))
    co_yield engine::WaitForEndOfFrame();
  co_yield engine::WaitForSeconds(1);
  OnFinished.Invoke(true);
}

void Scene5_Door::ShowCurrentFace() {
  if (engine::GameObject* face = TableFace.get())
    face->SetActive(true);
}

void Scene5_Door::GetThing() {
  engine::GameObject* thing = myWantedThing.goSceneThing.get();
  if (!thing)
    return;
  // An animator left running could keep posing the thing while FlyToTray moves it.
  if (auto* animator = thing->GetComponent<engine::Animator>())
    animator->set_enabled(false);
  StartCoroutine(FlyToTray(thing));
}

engine::Routine Scene5_Door::FlyToTray(engine::Handle<engine::GameObject> thing) {
  const engine::Handle<engine::Transform> tray = myWantedThingTransform;
  if (!thing || !tray)
    co_return;
  // The thing belongs to the guest now: it stays on the tray when the trolley rolls on.
  thing->transform().SetParent(tray.get(), /*world_position_stays=*/true);
  // Runs beside the flight and is not waited for.
  StartCoroutine(StaticParams::LerpColor(thing, 0));
  while (thing && tray) {
    engine::Transform& moved = thing->transform();
    if (PlaneDistance(moved.position(), tray->position()) <= 0.005f)
      co_return;
    // Each frame covers a share of the distance that is left, so the thing slows down near the
    // tray and needs the threshold above to stop. At 60 frames a second the share is 5/60, about
    // 8%: from 1 unit away it takes some 61 frames to come within 0.005.
    PlaceInPlane(moved, engine::Lerp(moved.position(), tray->position(),
                                     5 * static_cast<float>(engine::Time::deltaTime())));
    co_yield engine::WaitForEndOfFrame();
  }
}

}  // namespace Bomsel
