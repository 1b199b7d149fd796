// The four family members of a story scene, found by their objects' names among the scene's
// own objects: "Tamsi", "Ferlo", "Bomsel_mama" and "Bomsel_papa". A member the scene lacks is
// one error line naming the scene and the object, and stays none; what is asked of all four
// skips a missing one.
//
//   Family family = Family::Find(gameObject());
//   family.SetBool("sitIdle", true);
//   PlayState(family.tamsi, "photo");
//   while (family.GroupWalkCheck()) co_yield nullptr;
//   for (auto& member : family.JoyOrder()) StartCoroutine(Family::JoyEffect(member));
#pragma once

#include <array>
#include <string_view>

#include "engine/objects/game_object.h"
#include "engine/objects/object.h"
#include "engine/time/routine.h"
#include "story/characters/player_controller.h"

namespace Bomsel {

struct Family {
  using Member = engine::Handle<PlayerController>;

  Member tamsi;
  Member ferlo;
  Member mama;
  Member papa;

  // The family of `of`'s scene; `girl` names the girl's object where a level names it otherwise.
  static Family Find(const engine::GameObject& of, std::string_view girl = "Tamsi");
  // Whether all four were found.
  bool complete() const { return tamsi && ferlo && mama && papa; }

  std::array<Member, 4> all() const { return {tamsi, ferlo, mama, papa}; }
  // The animator bool on every member present.
  void SetBool(std::string_view name, bool value) const;

  // True while any member still walks (mama, papa, the girl, the boy asked in that order).
  bool GroupWalkCheck() const;
  // Papa, the girl, mama and the boy: the order the levels start their joy in.
  std::array<Member, 4> JoyOrder() const { return {papa, tamsi, mama, ferlo}; }
  // Waits a random 0.01 to 0.5 s of game time, then sets the character's animator bool "joy".
  static engine::Routine JoyEffect(Member member);
};

// Plays `state` on the character's animator; nothing when either is gone.
void PlayState(const engine::Handle<PlayerController>& character, std::string_view state);

}  // namespace Bomsel
