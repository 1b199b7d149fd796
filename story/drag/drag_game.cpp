/*
 * Runs the drag-and-drop rules from the control frame that the scene calls. A press or tap finds a
 * piece through PieceOf, and CheckIsDropCorrect compares its number with a target's. Correct drops
 * go through Place, wrong ones in drag control through MoveBack; both glides are coroutines that
 * go on beside the control frames. The count in partsLeft is set by OverrideLevelParams before
 * StartGame, lowered by Place and read by Finished at the start of each control frame.
 */
#include "story/drag/drag_game.h"

#include <optional>
#include <utility>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/objects/lookup.h"
#include "engine/physics/collider2d.h"
#include "engine/time/time.h"
#include "story/toolkit/plane.h"
#include "story/toolkit/pointer.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {
namespace {

float FrameDelta() {
  return static_cast<float>(engine::Time::deltaTime());
}

void SetCollider(DragGame_Child& piece, bool enabled) {
  // Acts on a BoxCollider2D alone; a piece without one is left unchanged.
  if (auto* collider = piece.gameObject().GetComponent<engine::BoxCollider2D>())
    collider->set_enabled(enabled);
}

}  // namespace

void DragGame::Start() {
  InitLayers();
}

void DragGame::InitLayers() {
  StaticParams::SetLayer("Bomsel_mama", "up2");
  StaticParams::SetLayer("Bomsel_papa", "up1");
  StaticParams::SetLayer("Tamsi", "up4");
  StaticParams::SetLayer("Ferlo", "up5");
  StaticParams::SetOrderInLayer("Ferlo", 20);
}

void DragGame::StartGame() {
  // Must be set before RunHelper, because Helper returns at once when no game is running.
  game = true;
  RunHelper();
}

void DragGame::OverrideLevelParams(int _partsLeft, bool _isGetByName, std::string _nameChild,
                                   engine::Handle<PlayerController> _tamsiControler) {
  // Goes through the virtual three-argument form, so a scene that overrides that one also sees
  // these calls.
  OverrideLevelParams(_partsLeft, _isGetByName, std::move(_nameChild));
  tamsiController_base = _tamsiControler;
}

void DragGame::OverrideLevelParams(int _partsLeft, bool _isGetByName, std::string _nameChild) {
  partsLeft = _partsLeft;
  nameChild = std::move(_nameChild);
  isGetByName = _isGetByName;
}

void DragGame::HelperUpdate() {
  // The prompts do not depend on this sum; Helper times them with its own waits.
  helperTimer += FrameDelta();
}

bool DragGame::CheckIsDropCorrect(DragGame_Parent* hit2, engine::Transform* hit) {
  if (!hit2 || !hit)
    return false;
  const auto* piece = hit->gameObject().GetComponent<DragGame_Child>();
  return piece && piece->number == hit2->number;
}

DragGame_Child* DragGame::PieceOf(engine::Transform* object) const {
  if (!object)
    return nullptr;
  // A partial, case-sensitive match: with nameChild "coin" an object named "coin_3" passes and
  // "Coin_3" does not.
  if (isGetByName && object->name().find(nameChild) == std::string::npos)
    return nullptr;
  return object->gameObject().GetComponent<DragGame_Child>();
}

DragGame_Child* DragGame::Carried() const {
  engine::Transform* carried = hit.get();
  return carried ? carried->gameObject().GetComponent<DragGame_Child>() : nullptr;
}

bool DragGame::Finished(bool warn_without_subscribers) {
  if (partsLeft > 0)
    return false;
  if (partsLeft == 0) {
    // Cleared before the event is raised, so a subscriber may call StartGame for the next round
    // without having its flag overwritten.
    game = false;
    if (OnGameFinished)
      OnGameFinished.Invoke();
    else if (warn_without_subscribers)
      engine::Log::Warning("OnGameFinished event has no subscribers");
  }
  return true;
}

void DragGame::Lift(DragGame_Child& piece) {
  SetCollider(piece, false);
  piece.SetTemp__OrderInLayer();
  piece.SetTemp__SortingLayer();
}

void DragGame::Place(DragGame_Child& piece, DragGame_Parent& target) {
  StartCoroutine(MoveToCorrectPlace(&piece.transform(), &target.transform()));
  // Lowered before the event, so subscribers to OnDropCorrect already see the number of pieces
  // still to place.
  --partsLeft;
  piece.placed = true;
  piece.SetState(DragGame_Child_State::dropCorrect);
  piece.DropCorret(target);
  OnDropCorrect.Invoke(piece, target);
  RunHelper();
}

void DragGame::UpdateHard() {
  if (!game)
    return;
  HelperUpdate();
  if (Finished(false))
    return;
  const engine::Input& input = engine::Input::Current();

  if (input.GetMouseButtonDown(0)) {
    DragGame_Child* piece = PieceOf(Pointer::ObjectUnder());
    // A piece gliding home or already placed is not in its default state and cannot be picked up.
    if (piece && !piece->busyBack && piece->currentState == DragGame_Child_State::defaultState) {
      hit = &piece->transform();
      engine::Log::Info(StateName(piece->currentState));
      pressed = true;
      Lift(*piece);
      piece->SetState(DragGame_Child_State::drag);
    }
  }

  if (input.GetMouseButton(0)) {
    const std::optional<engine::Vector2> pointer = Pointer::WorldPoint();
    if (DragGame_Child* piece = Carried(); piece && pointer) {
      engine::Transform& moved = piece->transform();
      // Covers a share of the remaining way: at 0.02 s a frame it is 5 x 0.02 = 10%, so the piece
      // trails behind the pointer.
      PlaceInPlane(moved,
                   engine::Lerp(moved.position(), {pointer->x, pointer->y, 0}, 5 * FrameDelta()));
    }
  }

  if (input.GetMouseButtonUp(0)) {
    pressed = false;
    // The carried piece's collider has been off since Lift, which lets this lookup find the target
    // beneath it.
    engine::Transform* under = Pointer::ObjectUnder();
    DragGame_Parent* target = under ? under->gameObject().GetComponent<DragGame_Parent>() : nullptr;
    DragGame_Child* piece = Carried();
    if (piece && target && CheckIsDropCorrect(target, hit.get())) {
      Place(*piece, *target);
      hit.reset();
      piece = nullptr;
    }
    if (piece && !piece->placed) {
      piece->SetState(DragGame_Child_State::dropWrong);
      SetCollider(*piece, true);
      // The coroutine gets its own copy of the handle, so the reset below does not interrupt the
      // glide.
      StartCoroutine(MoveBack(hit));
      // Letting go over anything but a target sends the piece home without this event.
      if (target && OnDropWrong)
        OnDropWrong.Invoke(*piece, *target);
      hit.reset();
      engine::Log::Info("dropWrong");
    }
  }
}

void DragGame::UpdateEasy() {
  if (!game)
    return;
  HelperUpdate();
  if (Finished(true))
    return;
  if (!engine::Input::Current().GetMouseButtonDown(0))
    return;
  hit = Pointer::ObjectUnder();
  DragGame_Child* piece = PieceOf(hit.get());
  if (!piece || piece->busyBack)
    return;
  // The first target with the piece's number wins. The piece is lifted only after a match, so a
  // tap without one leaves it untouched.
  for (DragGame_Parent* target : engine::FindObjectsOfType<DragGame_Parent>()) {
    if (CheckIsDropCorrect(target, &piece->transform())) {
      Lift(*piece);
      Place(*piece, *target);
      return;
    }
  }
  OnDropWrongNoPar.Invoke();
}

engine::Routine DragGame::MoveToCorrectPlace(engine::Handle<engine::Transform> _from,
                                             engine::Handle<engine::Transform> _to) {
  engine::Log::Info("222");
  for (bool first = true; _from && _to; first = false) {
    const engine::Vector3 target = _to->position();
    // The first pass always moves and waits a frame, even for a piece already on its target. From
    // 1 unit away at 0.02 s a frame, 0.9 of the distance remains after each step, so the glide
    // ends after 51 steps. The target's position is read anew each frame, and the loop ends
    // quietly if either object is gone.
    if (!first && PlaneDistance(_from->position(), target) <= 0.005f) {
      if (auto* piece = _from->gameObject().GetComponent<DragGame_Child>()) {
        piece->ReturnDefault__OrderInLayer();
        piece->ReturnDefault__SortingLayer();
      }
      co_return;
    }
    PlaceInPlane(*_from, engine::Lerp(_from->position(), target, 5 * FrameDelta()));
    co_yield engine::WaitForEndOfFrame();
  }
}

engine::Routine DragGame::MoveBack(engine::Handle<engine::Transform> _objectToMove) {
  // Held as a handle because the piece may be destroyed between two frames; the loop checks it
  // again on each pass.
  engine::Handle<DragGame_Child> piece =
      _objectToMove ? _objectToMove->gameObject().GetComponent<DragGame_Child>() : nullptr;
  if (!piece)
    co_return;
  piece->placed = false;
  piece->busyBack = true;
  for (bool first = true; _objectToMove && piece; first = false) {
    const engine::Vector3 home = {piece->defaultPosition.x, piece->defaultPosition.y, 0};
    if (!first && PlaneDistance(_objectToMove->position(), home) <= 0.05f) {
      // The piece is made fully ready before OnReturnedBack is raised, so a subscriber finds it in
      // its default state.
      piece->busyBack = false;
      piece->ReturnDefault__OrderInLayer();
      piece->ReturnDefault__SortingLayer();
      piece->SetState(DragGame_Child_State::defaultState);
      if (OnReturnedBack)
        OnReturnedBack.Invoke(*piece);
      co_return;
    }
    PlaceInPlane(*_objectToMove, engine::Lerp(_objectToMove->position(), home, 5 * FrameDelta()));
    co_yield engine::WaitForEndOfFrame();
  }
}

void DragGame::RunHelper() {
  // Stops the earlier loop first; otherwise two loops would prompt side by side after each correct
  // drop.
  StopHelper();
  ieHelper = StartCoroutine(Helper());
}

void DragGame::StopHelper() {
  if (ieHelper)
    StopCoroutine(ieHelper);
}

void DragGame::OverrideHelperDelay(uint8_t _time) {
  helperDelay = _time;
}

engine::Routine DragGame::Helper() {
  if (!game)
    co_return;
  do {
    // With a delay of 5 the prompts come at 5 s, 10 s, 15 s and so on, first and second in turn.
    // The delay is read at each wait, so a change applies from the next one.
    co_yield engine::WaitForSeconds(helperDelay);
    OnHelperFirst.Invoke();
    co_yield engine::WaitForSeconds(helperDelay);
    OnHelperSecond.Invoke();
  } while (game);
}

}  // namespace Bomsel
