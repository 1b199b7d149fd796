// The hotel corridor ("Scene5"): the porter "Pig_papa" pushes his trolley "Telega_" along a row
// of numbered doors, the family beside him. At each door the child taps the door (the guest's
// sign turns, its sound plays, Tamsi comments), then the porter names what the guest wants and
// the child taps that thing on the trolley, which flies to the guest's tray. Five guest doors,
// drawn and ordered at random from those of the scene, then the family's own room, where the
// level ends in fireworks and the photo that opens "Scene6". A wrong thing only draws a line; a
// `reserved` guest wants nothing.
//
// On the first frame the doors are shuffled through the engine's random source: the stops are
// placed `templateDoorSizeX` apart from `zeroDoorPos`, numbered 1 to 6, each guest given a
// thing (the list's last thing is never wished), every other guest door moved out of sight.
//
// `instance` is a handle: it reads as none once the controller is gone. The controller
// subscribes to Scene5_Door::OnFinished when it is created and never unsubscribes; the event
// skips a subscriber whose object is gone.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/objects/component.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "engine/time/routine.h"
#include "scenes/scene05/scene5_door.h"
#include "scenes/scene05/scene5_podnos_params.h"
#include "story/characters/family.h"
#include "story/characters/player_controller.h"

namespace Bomsel {

class Scene5 : public engine::Component {
 public:
  static inline engine::GameStatic<engine::Handle<Scene5>> instance;

  int targetDoorsCountInScene = 5;
  float templateDoorSizeX = 5;
  float zeroDoorPos = 5;
  // The stops in visiting order.
  std::vector<engine::Handle<Scene5_Door>> list_doorsQueue;
  // The four family members, found by their objects' names.
  Family family;
  engine::Handle<PlayerController> pig_Controller;
  // A door may be tapped.
  bool gameGoing = false;
  bool isDoorActionsEnded = false;
  // The index of the current stop.
  int doorsPassed = 0;
  engine::Handle<engine::Transform> FollowPointPig;
  engine::Handle<engine::Transform> TelegaTargetPos;
  // The things guests may wish for (a scene setting).
  std::vector<Scene5_PodnosParams> list_Scene5_PodnosParams;
  // The child is to pick the wished thing.
  bool isSmallGamePig = false;
  engine::Handle<engine::Animator> animTelega_;
  engine::RoutineHandle ieHelper;
  engine::RoutineHandle ieHelperThing;

  engine::Routine Process();
  // The taps of a frame.
  void SmallGame();
  void OnFinishAction(bool ended);
  void InitLayers();
  void StartHelper(engine::Handle<Scene5_Door> door);
  void StartHelperThing(engine::Handle<engine::GameObject> thing);
  void StopHelper();
  void StopHelperThing();
  engine::Routine JoyEffect(engine::Handle<PlayerController> character);
  engine::Routine Say(engine::Handle<PlayerController> character, std::string key);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // Orders the doors, numbers and places them, and hands out the wishes.
  void ShuffleDoors();
  engine::Routine Helper(engine::Handle<Scene5_Door> door);
  engine::Routine HelperThing(engine::Handle<engine::GameObject> thing);
  // The stop at `doorsPassed`, or none.
  Scene5_Door* CurrentDoor() const;
  // The family and the porter, in walking order.
  std::array<engine::Handle<PlayerController>, 5> Walkers() const;
};

}  // namespace Bomsel
