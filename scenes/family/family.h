// The four members of the family as a level script holds them, found by their object names
// ("Tamsi", "Ferlo", "Bomsel_mama", "Bomsel_papa"), with the moments the walk and dress-up levels
// share: waiting for the whole family to arrive, and a burst of joy a little apart for each.
//
//   family_ = Family::Find();
//   while (family_.GroupWalkCheck()) co_yield nullptr;
//   for (auto& member : family_.JoyOrder()) StartCoroutine(Family::JoyEffect(member));
#pragma once

#include <array>

#include "engine/object.h"
#include "engine/routine.h"
#include "story/characters/player_controller.h"

namespace Bomsel {

struct Family {
  using Member = engine::Handle<PlayerController>;

  Member tamsi;
  Member ferlo;
  Member mama;
  Member papa;

  // The family of the loaded scene; a member whose object is missing stays empty.
  static Family Find();
  // Whether all four were found.
  bool complete() const { return tamsi && ferlo && mama && papa; }

  // True while any member still walks (mama, papa, the girl, the boy asked in that order).
  bool GroupWalkCheck() const;
  // Papa, the girl, mama and the boy: the order the levels start their joy in.
  std::array<Member, 4> JoyOrder() const { return {papa, tamsi, mama, ferlo}; }

  // Waits a random 0.01 to 0.5 s of game time, then sets the character's animator bool "joy".
  static engine::Routine JoyEffect(Member member);
};

}  // namespace Bomsel
