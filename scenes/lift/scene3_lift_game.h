// The lift game that ends the third level ("Scene3Lift"). Four groups of neighbours and then the
// family ride the lift upwards: for each ride the porter says "m-8", the passenger asks for a
// floor, the camera closes in on the panel and the child taps that floor's button (any other
// button draws a gentle line); the lift climbs one floor every 3 s, the doors open, the group
// walks out and the doors close. After the family's ride the level's photo is taken, which
// opens "Scene5".
//
// The controller sits on the camera object: its animator moves the view with the lift. Taps
// count while a ride is under way, also while the passengers speak and the lift moves; a right
// tap before the question has ended already counts. `currentFloor` never goes down: each ride
// starts where the last one stopped, so the rides' targets rise (Rides(), which the layout
// checks).
//
//   Ride 1: floor 1 to 3, "Jiraffe_mama" asks; the doors open 6 s after "lift_move".
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/objects/text_mesh.h"
#include "engine/time/routine.h"
#include "scenes/lift/scene3_lift_on_buttons.h"
#include "story/characters/family.h"
#include "story/characters/player_controller.h"
#include "story/sorting/layer_worker.h"

namespace Bomsel {

class Scene3_LiftGame : public engine::Component {
 public:
  using Group = std::vector<engine::Handle<PlayerController>>;

  // One ride of the scene: who asks, for which floor, and who walks out there.
  struct Ride {
    const char* speaker;
    int floor;
    std::vector<const char*> group;
  };
  // The five rides in order; their floors rise from 1.
  static const std::vector<Ride>& Rides();

  std::vector<engine::Handle<LayerWorker>> list_LayerElements;
  // The four family members, found by their objects' names.
  Family family;
  engine::Handle<PlayerController> Leo_sonController;
  engine::Handle<PlayerController> Cat_papaController;
  engine::Handle<PlayerController> Dog_sonController;
  engine::Handle<PlayerController> Cat_daughterController;
  engine::Handle<PlayerController> Dog_grandpaController;
  engine::Handle<PlayerController> Pig_grandpaController;
  engine::Handle<PlayerController> Leo_grandpa;
  engine::Handle<PlayerController> Dog_grandmaController;
  engine::Handle<PlayerController> Cat_grandmaController;
  engine::Handle<PlayerController> Jiraffe_mama;
  engine::Handle<PlayerController> Jiraffe_son;
  int targetHit = 0;
  int currentFloor = 1;
  std::vector<engine::Handle<Scene3_Lift_OnButtons>> list_LiftButtonsParams;
  engine::Handle<engine::Animator> animLift;
  engine::Handle<engine::TextMesh> textFloorNumber;
  bool isGame = false;
  bool isChoiceDone = false;
  engine::RoutineHandle ieHelperThing;

  engine::Routine Process();
  engine::Routine SmallGame(engine::Handle<PlayerController> speaker, int target, Group group);
  // Re-sorts the figures by height on screen every 0.35 s: lower ones are drawn in front.
  engine::Routine LayerWork();
  // The first button for `targetHit`, or null.
  Scene3_Lift_OnButtons* GetCurrentButton() const;
  // Only the target floor's door decoration shows.
  void ChangeDecoration();
  void StartHelperThing(engine::Handle<Scene3_Lift_OnButtons> button);
  void StopHelperThing();
  // Whether every member of the group still walks.
  static bool GroupWalkCheck(const Group& group);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine HelperThing(engine::Handle<Scene3_Lift_OnButtons> button);
  // The controller of that name among those looked up.
  engine::Handle<PlayerController> Named(const std::string& name) const;
  void ShowFloor();
};

}  // namespace Bomsel
