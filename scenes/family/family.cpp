/*
 * Finds the family's characters by name and offers the shared wait and joy moments on top of the
 * handles; empty handles are tolerated throughout.
 */
#include "scenes/family/family.h"

#include "engine/random.h"
#include "story/toolkit/helpers.h"

namespace Bomsel {
namespace {

constexpr float kJoyDelayMin = 0.01f;
constexpr float kJoyDelayMax = 0.5f;

// A missing member counts as standing still, so it cannot hold up a wait.
bool Walks(const Family::Member& member) {
  return member && member->WalkCheck();
}

}  // namespace

Family Family::Find() {
  return {.tamsi = Helpers::Find<PlayerController>("Tamsi"),
          .ferlo = Helpers::Find<PlayerController>("Ferlo"),
          .mama = Helpers::Find<PlayerController>("Bomsel_mama"),
          .papa = Helpers::Find<PlayerController>("Bomsel_papa")};
}

bool Family::GroupWalkCheck() const {
  return Walks(mama) || Walks(papa) || Walks(tamsi) || Walks(ferlo);
}

engine::Routine Family::JoyEffect(Member member) {
  // A random value of 0.5 gives 0.01 + 0.5 * 0.49 = 0.255 s.
  const float delay = kJoyDelayMin + engine::Random::Value() * (kJoyDelayMax - kJoyDelayMin);
  co_yield engine::WaitForSeconds(delay);
  // Tested after the wait, because the character may have gone in the meantime.
  if (member && member->animPlayer)
    member->animPlayer->SetBool("joy", true);
}

}  // namespace Bomsel
