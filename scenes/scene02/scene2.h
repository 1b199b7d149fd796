// The shop's payment ("Scene2"): the child pays a price drawn from 5 to 19 with coins, one at a
// time, on the drag-and-drop base (story/drag/drag_game.h): the coins are its pieces, the till
// its drop target. Each coin that keeps the sum at or below the price is taken and praised; below
// the price a copy of it from the packaged templates ("Scene2/" + its name) waits at its place
// again, and at the price the scene fades to "Scene2_End" a second later. A coin that would pass
// the price is shown over it for a moment and sent back. The text "TextCurrentDeposit" shows the
// sum against the price.
//
// With hard controls (the stored "controlIsHard" is 0, as it is when nothing is stored) the
// child drags a coin onto the till; with easy ones a tap on a coin sends it there.
//
//   Place("Scene2", {0, 0, 0})->AddComponent<Bomsel::Scene2>();
#pragma once

#include <string>

#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/objects/text_mesh.h"
#include "engine/objects/transform.h"
#include "engine/time/routine.h"
#include "story/characters/player_controller.h"
#include "story/drag/drag_game.h"

namespace Bomsel {

class Scene2 : public DragGame {
 public:
  static constexpr int kLowestPrice = 5;
  static constexpr int kHighestPrice = 19;
  // The packaged folder of the coins' templates.
  static constexpr const char* kCoinFolder = "Scene2/";

  engine::Handle<PlayerController> tamsiController;
  engine::Handle<engine::TextMesh> TextCurrentDeposit;
  int price = 0;
  int currentDeposit = 0;
  bool controlIsHard = false;

  // The opening script: the camera's view of the shop, the zoom to the counter, the first call.
  engine::Routine Process();
  // The sum against the price: "7 < 12" in blue, "14 > 12" in red, "OK!" in blue.
  void RefreshText();
  // A copy of the coin's template at the coin's home, named as the template.
  void SpawnMoney(DragGame_Child& old_coin);
  engine::Routine Completed();
  // The coin shown over the price for 1.5 s after 1.5 s, then sent home.
  engine::Routine TooMuchMoney(engine::Handle<DragGame_Child> coin, int value);
  // The glide onto the till; then the coin plays its state "coin".
  engine::Routine MoveToCorrectPlace(engine::Handle<engine::Transform> _from,
                                     engine::Handle<engine::Transform> _to) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void OnDropMoney(DragGame_Child& coin, DragGame_Parent& till);
  void DragGame_OnHelperFirst();
  void DragGame_OnHelperSecond() {}
  void DragGame_OnDropWrongNoPar() {}
  void DragGame_OnReturnedBack(DragGame_Child&) {}
  // One coin at a time again, with Tamsi speaking.
  void WaitForNextCoin();
  // Random praise, and the sound of paying.
  static void Praise();
};

}  // namespace Bomsel
