// A door of the hotel corridor ("Scene5"). A tap on it turns the guest's sign (its "TurnTable"
// clip shows the guest's face through the animation-event relay), plays the guest's sound and
// effect by the door's type, and has the character comment; a second after the comment the
// door raises the static OnFinished(true), on which the scene goes on.
//
// OnFinished is static and outlives the scene: its subscribers are callbacks bound to their
// objects, so one whose object is gone is never reached; a door that is gone raises nothing, as
// its routines end with it.
//
//   door->Action(tamsi);   // "Clicked On Door bober", "m-2", then Tamsi's "kd-30"
//   door->GetThing();      // the wished thing flies to the guest's tray and fades out
#pragma once

#include <string>

#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "engine/objects/text_mesh.h"
#include "engine/objects/transform.h"
#include "engine/time/routine.h"
#include "framework/services/safe_event.h"
#include "scenes/scene05/door_type.h"
#include "scenes/scene05/scene5_podnos_params.h"
#include "story/characters/player_controller.h"
#include "story/relay/animator_event_targets.h"

namespace Bomsel {

class Scene5_Door : public engine::Component, public ITurnTableFace {
 public:
  using Finished = void(bool);

  static inline engine::GameStatic<Kelvo::SafeEvent<Finished>> OnFinished{"Scene5_Door"};

  DoorType thisDoorType = DoorType::nosorog;
  // Ends the door hint when set (a scene setting).
  bool isClichOnDoorDone = false;
  // The children "TableFace", "Number room" and "PodnosPoint" of the door's root.
  engine::Handle<engine::GameObject> TableFace;
  engine::Handle<engine::TextMesh> currrentTextMeshRoomNumber;
  Scene5_PodnosParams myWantedThing;
  engine::Handle<engine::Transform> myWantedThingTransform;
  // Taken by the door shuffle.
  bool isUsed = false;

  void SetRoomNumber(int number);
  // The door's reaction to a tap, `character` commenting.
  void Action(engine::Handle<PlayerController> character);
  engine::Routine Click(engine::Handle<PlayerController> character, std::string line,
                        std::string sound);
  engine::Routine Say(engine::Handle<PlayerController> character, std::string line);
  void ShowCurrentFace() override;
  // The wished thing leaves the trolley for the guest's tray.
  void GetThing();

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine FlyToTray(engine::Handle<engine::GameObject> thing);
};

}  // namespace Bomsel
