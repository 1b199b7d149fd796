// The dress-up level (level 6 of the map): the family comes one by one to the dressing spot,
// the girl first, then the boy, mama and papa. Each wishes for a body piece and a head piece,
// shown glowing in the clothes carousel and worn by a small copy in a thought cloud; the child
// taps the wished pieces (the base's tap control). A wished piece flies onto the wearer, who is
// dressed and whose outfit is saved for the later levels; any other piece draws a hint from the
// girl. When all four are dressed they walk off together, cheer under fireworks, and the photo
// of "Scene6" opens "Scene8" on the map. Nobody can fail.
//
// The girl says every line ("kd-36" at the start, "kd-37" at each turn, "kd-54" at the end, a
// praise or a hint at each tap, "kd-52" and "kd-53" as the helper's prompts 10 s apart). With
// the development switch, the key C hands the wishes out again.
//
//   scene_object->AddComponent<Bomsel::Scene7>();   // after the family, pieces and carousel
#pragma once

#include <string>

#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "engine/time/routine.h"
#include "story/characters/family.h"
#include "story/characters/player_controller.h"
#include "story/drag/drag_game.h"

namespace Bomsel {

class Scene7 : public DragGame {
 public:
  static inline engine::GameStatic<engine::Handle<Scene7>> instance;
  // Below this aspect the camera shows more of the room.
  static constexpr float kNarrowAspect = 1.5f;
  static constexpr float kNarrowCameraSize = 6.5f;

  // The four family members, found by their objects' names.
  Family family;
  // Drag control when true; the level always plays with taps.
  bool controlIsHard = false;
  engine::Handle<PlayerController> currentActivePlayer;
  // From the start of a wearer's turn until the wearer has walked away.
  bool busy = false;
  // The level's own clothes helper (the base's helper has a handle of its own).
  engine::RoutineHandle ieHelper;

  bool GroupWalkCheck() const { return family.GroupWalkCheck(); }

  // The piece is one the active wearer wishes for.
  bool CheckIsDropCorrect(DragGame_Parent* hit2, engine::Transform* hit) override;
  // The wished piece goes onto the wearer (flying there), who is dressed and whose outfit is
  // saved; the target is not used.
  engine::Routine MoveToCorrectPlace(engine::Handle<engine::Transform> _from,
                                     engine::Handle<engine::Transform> _to) override;
  // Back to the piece's carousel slot ("ClothPos" of its parent).
  engine::Routine MoveBack(engine::Handle<engine::Transform> _objectToMove) override;

  // The level's own clothes helper, which the turns leave to the base's helper: it only waits
  // a second at a time while the tap game runs. Running it again starts it anew; the wearer is
  // not used.
  void RunHelperClothes(PlayerController* wearer);
  void StopHelperClothes(PlayerController* wearer);
  engine::Routine HelperClothe(engine::Handle<PlayerController> wearer);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine Process();
  engine::Routine SmallGame(engine::Handle<PlayerController> wearer, std::string away);
  void ResetWishes();

  void OnDropCorrectHandler(DragGame_Child& piece, DragGame_Parent& target);
  void OnDropWrongHandler(DragGame_Child& piece, DragGame_Parent& target);
  void OnDropWrongNoParHandler();
  void OnHelperFirstHandler();
  void OnHelperSecondHandler();
  void OnGameFinishedHandler() {}
};

}  // namespace Bomsel
