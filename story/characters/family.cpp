/*
 * Gathers the four family characters of a scene and drives their animators together or singly.
 * Find looks each one up by name; a missing character is logged once there and stays a null
 * handle, which the other functions skip.
 */
#include "story/characters/family.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/objects/scene.h"
#include "story/toolkit/helpers.h"

namespace Bomsel {
namespace {

constexpr float kJoyDelayMin = 0.01f;
constexpr float kJoyDelayMax = 0.5f;

Family::Member FindMember(const engine::GameObject& of, std::string_view name) {
  PlayerController* found = Helpers::FindInSceneOf<PlayerController>(of, name);
  if (!found) {
    // An object outside any scene has no scene name to report, so its own name stands in.
    const std::string scene = of.scene() ? of.scene()->name() : of.name();
    engine::Log::Error(scene + ": the family member \"" + std::string(name) + "\" is missing");
  }
  return found;
}

// The character's animator, also before the character has woken.
engine::Animator* AnimatorOf(const engine::Handle<PlayerController>& character) {
  return character ? character->gameObject().GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

// The members are passed by position, so this order must match the one Family expects.
Family Family::Find(const engine::GameObject& of, std::string_view girl) {
  return {FindMember(of, girl), FindMember(of, "Ferlo"), FindMember(of, "Bomsel_mama"),
          FindMember(of, "Bomsel_papa")};
}

void Family::SetBool(std::string_view name, bool value) const {
  for (const engine::Handle<PlayerController>& member : all()) {
    if (engine::Animator* animator = AnimatorOf(member))
      animator->SetBool(name, value);
  }
}

bool Family::GroupWalkCheck() const {
  for (const Member& member : {mama, papa, tamsi, ferlo}) {
    if (member && member->WalkCheck())
      return true;
  }
  return false;
}

engine::Routine Family::JoyEffect(Member member) {
  // A random value of 0.5 gives 0.01 + 0.5 * 0.49 = 0.255 s. Members started together thus seldom
  // begin in unison.
  const float delay = kJoyDelayMin + engine::Random::Value() * (kJoyDelayMax - kJoyDelayMin);
  co_yield engine::WaitForSeconds(delay);
  // The character may be destroyed during the wait, so it is tested only afterwards.
  if (member && member->animPlayer)
    member->animPlayer->SetBool("joy", true);
}

void PlayState(const engine::Handle<PlayerController>& character, std::string_view state) {
  if (engine::Animator* animator = AnimatorOf(character))
    animator->Play(state);
}

}  // namespace Bomsel
