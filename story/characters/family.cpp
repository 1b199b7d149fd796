#include "story/characters/family.h"

#include <string>

#include "engine/animator.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "story/toolkit/helpers.h"

namespace Bomsel {
namespace {

engine::Handle<PlayerController> Member(const engine::GameObject& of, std::string_view name) {
  PlayerController* found = Helpers::FindInSceneOf<PlayerController>(of, name);
  if (!found) {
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

Family Family::Find(const engine::GameObject& of) {
  return {Member(of, "Tamsi"), Member(of, "Ferlo"), Member(of, "Bomsel_mama"),
          Member(of, "Bomsel_papa")};
}

void Family::SetBool(std::string_view name, bool value) const {
  for (const engine::Handle<PlayerController>& member : all()) {
    if (engine::Animator* animator = AnimatorOf(member))
      animator->SetBool(name, value);
  }
}

void PlayState(const engine::Handle<PlayerController>& character, std::string_view state) {
  if (engine::Animator* animator = AnimatorOf(character))
    animator->Play(state);
}

}  // namespace Bomsel
