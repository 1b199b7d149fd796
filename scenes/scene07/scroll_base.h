// The clothes carousel of the dressing room: a strip of slots (SmoothScroll, the strip's direct
// children) that the child scrolls sideways with a finger or the mouse. The strip has no ends:
// when the leftmost slot has come in past "BorderPosLeft" the rightmost one moves in front of it,
// and the other way round at "BorderPosRight" (one slot a frame). A drag moves every slot by the
// pointer's move on the strip's plane, at most 1 unit a frame; holding still keeps the last move
// going, and a drag with no horizontal move for over 1 s ends. A release flicks the strip on,
// each step 0.9 of the one before, until a step is shorter than 0.01. With no touch for over
// 0.1 s while a wearer is being dressed (Scene7::busy) it drifts 0.04 units a frame the way it
// last went (towards -x before any scroll). A slot whose piece was taken, or that no longer
// scrolls, leaves the strip once it lies beyond the incoming border, and stays where it is.
// Nothing moves or reacts while the game is paused; a touch that ends or is cancelled meanwhile
// still counts as the release, so a drag never runs on by itself after the pause.
//
// The drag state is shared by every strip of the scene: they all follow the same first touch. A
// new strip starts it afresh, so a drag running when a scene ended does not go on in the next.
//
//   strip->AddComponent<Bomsel::ScrollBase>();   // after its slots and the two borders
#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/math/ray.h"
#include "engine/objects/component.h"
#include "engine/objects/game_static.h"
#include "engine/objects/object.h"
#include "engine/objects/transform.h"
#include "scenes/scene07/smooth_scroll.h"

namespace Bomsel {

class ScrollBase : public engine::Component {
 public:
  engine::Plane planeHit;
  engine::Vector3 v3StartPos;
  engine::Vector3 v3LastPos;
  float fStartTime = 0;
  std::vector<engine::Handle<SmoothScroll>> list_items;
  float distanceBetween = 1;
  float fResistanceFactor = 0.9f;
  float fStopThreashold = 0.01f;
  engine::Handle<engine::Transform> BorderPosLeft;
  engine::Handle<engine::Transform> BorderPosRight;
  engine::Handle<SmoothScroll> lastLeftMove;
  engine::Handle<SmoothScroll> lastRightMove;
  bool isLasrRightScroll = false;
  float dragTimer = 0;
  float timerNoAction = 0;

  static inline engine::GameStatic<bool> bIsDragNow = false;
  static inline engine::GameStatic<bool> bTranslating = false;
  static inline engine::GameStatic<float> dragX = 0;
  static inline engine::GameStatic<engine::Vector3> v3Delta;

  // Where the ray from the main camera through the pointer meets the strip's plane; the origin
  // when it does not (no camera, or a ray along the plane).
  engine::Vector3 GetHitPoint() const;
  // Slot i to x = (slot 0's x) + i x distanceBetween.
  void SetDistancePoses();
  // The slot with the smallest (largest) x; among equal ones the earliest.
  SmoothScroll* FindLastLeftElement() const;
  SmoothScroll* FindLastRightElement() const;
  // The same lookups under two more names, the other way round: the slot with the largest x,
  // and the one with the smallest.
  SmoothScroll* FindLastLeftMove() const { return FindLastRightElement(); }
  SmoothScroll* FindLastRightMove() const { return FindLastLeftElement(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // The index in list_items (and places_) of the slot furthest along, the first of equals:
  // `further(x, best)` says x is further than best; list_items.size() when there is none.
  size_t FurthestPlace(bool (*further)(float x, float best)) const;
  void Wrap(size_t left_slot, size_t right_slot);
  void Prune();
  void Move();
  void HandleTouch();
  void Drift();
  void Release();
  void ShiftAll(float dx);

  // The slots' world places this frame, as list_items holds them (see Update).
  std::vector<engine::Vector3> places_;
};

}  // namespace Bomsel
