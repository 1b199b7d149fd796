/*
 * Runs one step of an ice-cream order, by tap or by drag: a picked counter item is copied, and the
 * copy flies to its target or back home. OverrideParamsEasy or OverrideParams arms the step once
 * the order's current kind and target are set; Update then handles input until `partsLeft` is zero
 * and fires OnGameFinished. Both modes share `hit`, `goDuplicate` and `partsLeft`. Drop events
 * carry the result to the handlers at the end, which start Tamsi's speech and can send a
 * decoration on to its anchor in the cone.
 */
#include <cmath>
#include <string>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/io/resources.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/physics/physics2d.h"
#include "engine/time/time.h"
#include "scenes/scene12/scene12.h"
#include "story/drag/drag_game_child.h"
#include "story/drag/drag_game_parent.h"
#include "story/toolkit/pointer.h"
#include "story/toolkit/static_params.h"

// The ice-cream stand's picks: the step parameters, the filter on the counter's items, the tap
// handling of every step, the drag handling no step starts, the class's events with Tamsi's
// reactions, and the moves that fly copies to their places or home.

namespace Bomsel {
namespace {

const std::vector<std::string> kPraise = {"kd-41", "kd-42", "kd-43", "kd-44",
                                          "kd-45", "kd-46", "kd-47"};
const std::vector<std::string> kOops = {"kd-38", "kd-39", "kd-40", "kd-48",
                                        "kd-49", "kd-50", "kd-51"};

bool Contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

engine::Transform* ObjectUnderPointer() {
  return Pointer::ObjectUnder();
}

// Leaves z out on purpose of the comparison: the moves below write z as 0 whatever the goal's
// depth, so a distance with z in it might never fall under their tolerance.
float PlaneDistance(const engine::Vector3& a, const engine::Vector2& b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

// A copy of the packaged item template of that name at `at`, its collider off and its sprites
// lifted; null (logged) when there is no such template.
engine::GameObject* CopyOf(const std::string& name, engine::Vector3 at) {
  const engine::ObjectTemplate* item = engine::Resources::Current().LoadTemplate("Scene12/" + name);
  if (!item) {
    engine::Log::Error("Scene12: no packaged template \"Scene12/" + name + "\"");
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(*item, at);
  // A dragged copy stays near the pointer, so its collider must be off for the pick at release to
  // reach the drop place beneath it.
  if (auto* box = copy->GetComponent<engine::BoxCollider2D>())
    box->set_enabled(false);
  if (auto* piece = copy->GetComponent<DragGame_Child>())
    piece->SetTemp__OrderInLayer();
  return copy;
}

// The last active transform under `root`, itself included, named `name`.
engine::Transform* LastNamedUnder(engine::Transform& root, const std::string& name) {
  // The root counts only as a first candidate. Children are searched in order and each hit
  // replaces the one before, so if the root and its second child both match, the child is
  // returned.
  engine::Transform* found =
      root.gameObject().activeInHierarchy() && root.name() == name ? &root : nullptr;
  for (int i = 0; i < root.childCount(); ++i) {
    if (engine::Transform* deeper = LastNamedUnder(*root.GetChild(i), name))
      found = deeper;
  }
  return found;
}

}  // namespace

void Scene12::OnEnable() {
  OnGameFinished += engine::Callback<void()>(this, &Scene12::GameFinishedMet);
  OnDropCorrect += engine::Callback<DropCorrect>(this, &Scene12::OnDropCorrectMet);
  OnDropWrong += engine::Callback<DropCorrect>(this, &Scene12::OnDropWrongMet);
  OnDropCorrectOnePar +=
      engine::Callback<DropCorrectOnePar>(this, &Scene12::Scene12_OnDropCorrectOnePar);
  OnDropWrongOnePar +=
      engine::Callback<DropCorrectOnePar>(this, &Scene12::Scene12_OnDropWrongOnePar);
}

// Mirrors OnEnable entry by entry. The events are static and outlive this object, so a handler
// added there and forgotten here would still be called after the scene is disabled. Removal relies
// on a newly built callback with the same object and method matching the earlier one.
void Scene12::OnDisable() {
  OnGameFinished -= engine::Callback<void()>(this, &Scene12::GameFinishedMet);
  OnDropCorrect -= engine::Callback<DropCorrect>(this, &Scene12::OnDropCorrectMet);
  OnDropWrong -= engine::Callback<DropCorrect>(this, &Scene12::OnDropWrongMet);
  OnDropCorrectOnePar -=
      engine::Callback<DropCorrectOnePar>(this, &Scene12::Scene12_OnDropCorrectOnePar);
  OnDropWrongOnePar -=
      engine::Callback<DropCorrectOnePar>(this, &Scene12::Scene12_OnDropWrongOnePar);
}

// The order's current base type must be set before this call, because TurnOffOtherItems reads it
// straight away.
void Scene12::OverrideParamsEasy(int _partsLeft, bool _isGetByName, std::string _nameChild,
                                 std::string _nameTarget) {
  partsLeft = _partsLeft;
  isGetByName = _isGetByName;
  nameChild = std::move(_nameChild);
  nameTarget = std::move(_nameTarget);
  gameEasy = true;
  TurnOffOtherItems();
  engine::Log::Info(ToString(currentOrder.currentIngredientBaseType) + "    " +
                    ToString(currentOrder.currentTargetIngredientType));
}

void Scene12::OverrideParams(int _partsLeft, bool _isGetByName, std::string _nameChild) {
  partsLeft = _partsLeft;
  isGetByName = _isGetByName;
  nameChild = std::move(_nameChild);
  game = true;
  TurnOffOtherItems();
  engine::Log::Info(ToString(currentOrder.currentIngredientBaseType) + "    " +
                    ToString(currentOrder.currentTargetIngredientType));
}

// Sets the collider of every listed item both ways: the current kind is switched on again while
// the others go off. Each step therefore starts from the right selection, whatever the previous
// one left behind.
void Scene12::TurnOffOtherItems() {
  for (const engine::Handle<Scene12_Ingredient>& item : mas_allIngredientsOnScene) {
    if (!item)
      continue;
    if (auto* box = item->gameObject().GetComponent<engine::BoxCollider2D>())
      box->set_enabled(item->currentIngreientBaseType == currentOrder.currentIngredientBaseType);
  }
}

void Scene12::Update() {
  Drags();
  EasyTaps();
}

void Scene12::EasyTaps() {
  if (!gameEasy)
    return;
  // The last pick only lowers the count; the step ends here on a later Update. The flag is cleared
  // before the event because a subscriber may arm the next step at once, and clearing it
  // afterwards would switch that step off.
  if (partsLeft == 0) {
    goDuplicate = {};
    hit = {};
    gameEasy = false;
    OnGameFinished.Invoke();
    return;
  }
  // A negative count neither ends the step nor accepts taps.
  if (partsLeft < 0 || !engine::Input::Current().GetMouseButtonDown(0))
    return;
  hit = ObjectUnderPointer();
  if (!hit || !Contains(hit->name(), nameChild))
    return;
  auto* piece = hit->gameObject().GetComponent<DragGame_Child>();
  // Containing `nameChild` is not enough: with "icecream_" as the filter and icecream_Cherry
  // wanted, a tap on icecream_Orange passes the first test and stops here. Such a tap is ignored
  // without a wrong-drop event.
  if (hit->name() != ToString(currentOrder.currentTargetIngredientType) ||
      (piece && piece->busyBack))
    return;
  if (Contains(hit->name(), "icecream_"))
    Lever(currentOrder.currentTargetIngredientType);
  if (!nameTarget.empty()) {
    goDuplicate = CopyOf(hit->name(), hit->position());
    engine::Transform* target = nullptr;
    // Anchors are searched inside the current cone rather than the whole scene, so another cone's
    // anchor of the same name cannot be taken. Without a stored cone the target stays null and is
    // logged below.
    if (Contains(nameTarget, "FineryPos")) {
      if (currentOrder.currentRojok)
        target = LastNamedUnder(*currentOrder.currentRojok, nameTarget);
    } else if (engine::GameObject* named = engine::GameObject::Find(nameTarget)) {
      target = &named->transform();
    }
    if (goDuplicate && target) {
      auto* copy = goDuplicate->GetComponent<DragGame_Child>();
      if (copy) {
        // Any earlier flight is stopped first, so that two routines never pull the same copy
        // towards different places.
        StopCoroutine(copy->currentRoutine);
        copy->currentRoutine =
            StartCoroutine(MoveToCorrectPlace(&goDuplicate->transform(), target));
      }
      goDuplicate->transform().SetParent(target, true);
      if (copy)
        copy->placed = true;
      if (OnDropCorrectOnePar)
        OnDropCorrectOnePar.Invoke(copy);
    } else if (!target) {
      engine::Log::Error("Scene12: the tap's target \"" + nameTarget + "\" is missing");
    }
  } else if (OnDropCorrectOnePar) {
    OnDropCorrectOnePar.Invoke(piece);
  }
  // Subscribers above ran before this, so a count they read still includes the present piece. The
  // count drops even if the template or target was missing, so neither can hold the step open.
  --partsLeft;
  const auto* item = hit ? hit->gameObject().GetComponent<Scene12_Ingredient>() : nullptr;
  // A tapped cone makes its copy the order's current cone, which later decoration taps search for
  // anchors. A null copy leaves the stored cone unchanged.
  if (item && item->currentIngreientBaseType == IngredientBaseType::rojok)
    StoreCurrentRojok(goDuplicate.get());
}

// Press, hold and release are checked one after another in the same call, so a press and release
// within one frame still pass through all three.
void Scene12::Drags() {
  if (!game)
    return;
  if (partsLeft == 0) {
    game = false;
    OnGameFinished.Invoke();
    return;
  }
  if (partsLeft < 0)
    return;
  const engine::Input& input = engine::Input::Current();
  if (input.GetMouseButtonDown(0)) {
    hit = ObjectUnderPointer();
    auto* piece = hit ? hit->gameObject().GetComponent<DragGame_Child>() : nullptr;
    // With `isGetByName` the name fragment decides; otherwise any object with a DragGame_Child may
    // be picked up.
    const bool qualifies =
        hit && (isGetByName ? Contains(hit->name(), nameChild) : piece != nullptr);
    if (qualifies && !(piece && piece->busyBack)) {
      pressed = true;
      goDuplicate = CopyOf(hit->name(), hit->position());
      if (goDuplicate) {
        const auto* item = goDuplicate->GetComponent<Scene12_Ingredient>();
        if (item && item->currentIngreientBaseType == IngredientBaseType::rojok)
          StoreCurrentRojok(goDuplicate.get());
      }
    }
  }
  if (pressed && goDuplicate) {
    if (const auto point = Pointer::WorldPoint()) {
      const engine::Vector3 at = goDuplicate->transform().position();
      // The copy trails the pointer: at a frame time of 0.02 s the factor is 0.1, a tenth of the
      // remaining distance per frame.
      const float f = 5 * static_cast<float>(engine::Time::deltaTime());
      goDuplicate->transform().set_position(
          {engine::Lerp(at.x, point->x, f), engine::Lerp(at.y, point->y, f), 0});
    }
  }
  if (!input.GetMouseButtonUp(0) || !pressed)
    return;
  pressed = false;
  engine::Transform* under = ObjectUnderPointer();
  auto* drop = under ? under->gameObject().GetComponent<DragGame_Parent>() : nullptr;
  auto* pressed_piece = hit ? hit->gameObject().GetComponent<DragGame_Child>() : nullptr;
  auto* copy = goDuplicate ? goDuplicate->GetComponent<DragGame_Child>() : nullptr;
  if (drop && copy) {
    // The pressed original's name decides, not the copy's. Releasing over something without a
    // DragGame_Parent raises neither event; the copy simply goes home.
    if (hit && hit->name() == ToString(currentOrder.currentTargetIngredientType)) {
      StopCoroutine(copy->currentRoutine);
      copy->currentRoutine = StartCoroutine(MoveToCorrectPlace(&goDuplicate->transform(), under));
      goDuplicate->transform().SetParent(under, true);
      // Unlike in EasyTaps, the count is already lowered when the subscribers run.
      --partsLeft;
      copy->placed = true;
      OnDropCorrect.Invoke(copy, drop);
    } else {
      OnDropWrong.Invoke(pressed_piece, drop);
    }
  }
  const auto* item = goDuplicate ? goDuplicate->GetComponent<Scene12_Ingredient>() : nullptr;
  // The copy stays only if it was placed, has a Scene12_Ingredient and is not marked to return. A
  // correct drop with isNeedMoveBackAfterTrueMove set has already been counted and announced, yet
  // still flies back and is destroyed.
  if (copy && !(copy->placed && item && !item->isNeedMoveBackAfterTrueMove)) {
    if (hit) {
      if (auto* box = hit->gameObject().GetComponent<engine::BoxCollider2D>())
        box->set_enabled(true);
    }
    StopCoroutine(copy->currentRoutine);
    copy->currentRoutine = StartCoroutine(MoveBack(&goDuplicate->transform(), pressed_piece, true));
    hit = {};
  }
}

// Reads the target's position anew each frame, so the piece also reaches a target that is itself
// moving, such as an anchor on a riding cone.
engine::Routine Scene12::MoveToCorrectPlace(engine::Handle<engine::Transform> from,
                                            engine::Handle<engine::Transform> to) {
  if (!from || !to)
    co_return;
  if (auto* piece = from->gameObject().GetComponent<DragGame_Child>())
    piece->isInMoveNow = true;
  while (from && to) {
    const engine::Vector3 at = from->position();
    const engine::Vector3 goal = to->position();
    const float f = 5 * static_cast<float>(engine::Time::deltaTime());
    from->set_position({engine::Lerp(at.x, goal.x, f), engine::Lerp(at.y, goal.y, f), 0});
    co_yield engine::WaitForEndOfFrame();
    // Either object may be destroyed while the routine is suspended, so both handles are tested
    // again before use.
    if (!from || !to)
      co_return;
    // Easing never lands exactly, hence the tolerance. With a factor of 0.1 and a still target 1
    // unit away, the gap after n frames is 0.9^n, which drops below 0.005 at frame 51.
    if (PlaneDistance(from->position(), {to->position().x, to->position().y}) <= 0.005f) {
      if (auto* piece = from->gameObject().GetComponent<DragGame_Child>())
        piece->isInMoveNow = false;
      co_return;
    }
  }
}

// The moving copy and the source of the home position are separate objects: `objWithParams` is the
// original on the counter, whose `defaultPosition` is the goal. Without it there is nowhere to fly
// and the routine ends at once.
engine::Routine Scene12::MoveBack(engine::Handle<engine::Transform> objectToMove,
                                  engine::Handle<DragGame_Child> objWithParams, bool needDestroy) {
  if (!objectToMove || !objWithParams)
    co_return;
  if (auto* piece = objectToMove->gameObject().GetComponent<DragGame_Child>()) {
    piece->placed = false;
    piece->busyBack = true;
  }
  while (objectToMove && objWithParams) {
    const engine::Vector3 at = objectToMove->position();
    const engine::Vector2 home = objWithParams->defaultPosition;
    const float f = 5 * static_cast<float>(engine::Time::deltaTime());
    objectToMove->set_position({engine::Lerp(at.x, home.x, f), engine::Lerp(at.y, home.y, f), 0});
    co_yield engine::WaitForEndOfFrame();
    if (!objectToMove || !objWithParams)
      co_return;
    // Ten times looser than in MoveToCorrectPlace: from 1 unit away at a factor of 0.1 this ends
    // at frame 29 instead of 51.
    if (PlaneDistance(objectToMove->position(), objWithParams->defaultPosition) <= 0.05f) {
      if (auto* piece = objectToMove->gameObject().GetComponent<DragGame_Child>()) {
        piece->busyBack = false;
        piece->ReturnDefault__OrderInLayer();
      }
      if (needDestroy)
        engine::Destroy(&objectToMove->gameObject());
      co_return;
    }
  }
}

engine::Routine Scene12::SetLayer(engine::Handle<DragGame_Child> child) {
  while (child && !child->isInMoveNow)
    co_yield engine::WaitForEndOfFrame();
  if (!child)
    co_return;
  child->ReturnDefault__OrderInLayer();
  engine::Log::Info("Princess was resqued!");
}

void Scene12::GameFinishedMet() {}

// Praise starts for any piece, even a null one; only decorations go further. Their flight to the
// drop place, begun by Drags just before the event, is replaced by one to the cone's anchor for
// that ingredient. The parent stays the drop place.
void Scene12::OnDropCorrectMet(DragGame_Child* element, DragGame_Parent*) {
  engine::Log::Info("OnDropCorrectMet");
  StartCoroutine(StaticParams::Say(family.tamsi, kPraise, false));
  if (!element || !Contains(element->gameObject().name(), "finery"))
    return;
  element->SetTemp__OrderInLayer();
  const auto* cone =
      currentOrder.currentRojok
          ? currentOrder.currentRojok->gameObject().GetComponent<Scene12_Ingredient>()
          : nullptr;
  engine::Transform* anchor = cone ? cone->GetFineryPos(*element) : nullptr;
  if (!anchor)
    return;
  StopCoroutine(element->currentRoutine);
  element->currentRoutine = StartCoroutine(MoveToCorrectPlace(&element->transform(), anchor));
  StartCoroutine(SetLayer(element));
}

void Scene12::OnDropWrongMet(DragGame_Child*, DragGame_Parent*) {
  engine::Log::Info("OnDropWrongMet");
  StartCoroutine(StaticParams::Say(family.tamsi, kOops, false));
}

// The argument can be null, since EasyTaps passes whatever DragGame_Child the copy or the tapped
// item has.
void Scene12::Scene12_OnDropCorrectOnePar(DragGame_Child*) {
  engine::Log::Info("OnDropCorrectMet!!");
  StartCoroutine(StaticParams::Say(family.tamsi, kPraise, false));
}

void Scene12::Scene12_OnDropWrongOnePar(DragGame_Child*) {
  engine::Log::Info("OnDropWrongMet");
  StartCoroutine(StaticParams::Say(family.tamsi, kOops, false));
}

}  // namespace Bomsel
