/*
 * Plays the first page's intro by sending named states to the animators of the family and the car.
 * Clip events call these methods by name, so the order of the walk, the stops and the car's
 * leaving lies in the clips. Update works apart from them: it watches c_global::endGame and keeps
 * asking for the car's arrival until f_allButtonOn clears the flag.
 */
#include "scenes/car_ride/c_first_move.h"

#include "engine/animation/animator.h"
#include "engine/log.h"
#include "engine/objects/named_methods.h"
#include "scenes/car_ride/c_global.h"
#include "scenes/car_ride/c_main_scr.h"

namespace Bomsel {
namespace {

// An unset object or one without an animator is skipped silently, so the rest of the group still
// moves.
void Play(const C_firstMove::Object& member, const char* state) {
  if (!member)
    return;
  if (auto* animator = member->GetComponent<engine::Animator>())
    animator->Play(state);
}

}  // namespace

void C_firstMove::Update() {
  const c_global* global = c_global::instance.get();
  if (global && global->endGame)
    Play(ob_car, "arrives");
}

void C_firstMove::f_Walk() {
  Play(ob_dad, "walk");
  Play(ob_Mom, "walk");
  Play(ob_ferlo, "run_02");
  Play(ob_tamsi, "run_02");
}

void C_firstMove::f_idleTamsi() {
  Play(ob_tamsi, "idle");
}

void C_firstMove::f_idleFerlo() {
  Play(ob_ferlo, "idle");
}

void C_firstMove::f_idleMom() {
  Play(ob_Mom, "idle");
}

void C_firstMove::f_idleDad() {
  Play(ob_dad, "idle");
}

void C_firstMove::f_WalkmOM() {
  Play(ob_Mom, "walk");
}

void C_firstMove::f_WalkDad() {
  Play(ob_dad, "walk");
}

void C_firstMove::f_carLeav() {
  Play(ob_car, "leaves");
}

// Despite its name it hides nothing; it only writes a log line.
void C_firstMove::f_offFamaly() {
  engine::Log::Info("anim Satrt");
}

void C_firstMove::f_allButtonOn() {
  if (ob_buttons)
    ob_buttons->SetActive(true);
  if (c_MainScr* ride = c_MainScr::instance.get())
    ride->ob_b_bottons = true;
  // Clearing the flag is what stops Update from asking for "arrives" each frame, and it lets
  // c_First::Start show Play again.
  if (c_global* global = c_global::instance.get())
    global->endGame = false;
}

const engine::NamedMethods* C_firstMove::namedMethods() const {
  static const engine::NamedMethods methods =
      engine::NamedMethods("C_firstMove")
          .Method("f_Walk", &C_firstMove::f_Walk)
          .Method("f_idleTamsi", &C_firstMove::f_idleTamsi)
          .Method("f_idleFerlo", &C_firstMove::f_idleFerlo)
          .Method("f_idleMom", &C_firstMove::f_idleMom)
          .Method("f_idleDad", &C_firstMove::f_idleDad)
          .Method("f_WalkmOM", &C_firstMove::f_WalkmOM)
          .Method("f_WalkDad", &C_firstMove::f_WalkDad)
          .Method("f_carLeav", &C_firstMove::f_carLeav)
          .Method("f_offFamaly", &C_firstMove::f_offFamaly)
          .Method("f_allButtonOn", &C_firstMove::f_allButtonOn);
  return &methods;
}

}  // namespace Bomsel
