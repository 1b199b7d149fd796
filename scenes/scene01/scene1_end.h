// The controller of the taxi scene "Scene1_End", on the object the view shows (the main
// camera). The taxi drives to its way point at 4 units a second while the view follows the look
// point; once it is there the camera moves to "car2", and when the camera reports that it moves
// the level's photo is taken ("Scene1" passed, "Scene2" open). Tamsi takes a photo of her own at
// 5 s, with the camera's click.
//
// A taxi that never lands exactly on its point still arrives: closer than kArrivedWithin counts
// (story/toolkit/plane.h). Without a taxi or a way point there is nothing to wait for: one error
// line, and the script goes on to the photo.
//
//   auto* end = camera->AddComponent<Bomsel::Scene1_End>();
//   end->car = &taxi->transform();
#pragma once

#include <string>

#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "engine/time/routine.h"
#include "story/characters/family.h"
#include "story/characters/player_controller.h"

namespace Bomsel {

class Scene1_End : public engine::Component {
 public:
  // Units a second.
  static constexpr float kTaxiSpeed = 4;

  // The taxi (a scene setting).
  engine::Handle<engine::Transform> car;
  engine::Handle<engine::Transform> LookAtPoint;
  engine::Handle<engine::Transform> WayPointTaxi1;
  // The four family members, found by their objects' names.
  Family family;
  // While true, this object follows "LookAtPoint" after every frame update.
  bool needLook = false;

  // The taxi script.
  engine::Routine Process();
  // Waits `seconds`, plays `state` on the character's animator and the camera's click.
  engine::Routine AnimEffect(engine::Handle<PlayerController> character, float seconds,
                             std::string state);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  // Whether the taxi stands on its way point; true without either (logged once).
  bool TaxiArrived();
  bool missing_logged_ = false;
};

}  // namespace Bomsel
