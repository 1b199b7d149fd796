// The counts of changes that the engine's kept answers rest on, and the page of those answers.
//
// A kept answer is worked out once and given again while nothing it depends on changed. What it
// depends on is told by a count of changes: each count only grows (process-wide, from 1), so an
// answer kept with the count it was worked out at is still right while the count is the same.
// Six counts, each bumped in a few places only:
//
//   LayoutChanges     what decides which object a tap or a point test meets, and what is found
//                     in the world: bumped by every Watched field (engine/objects/watched.h) of
//                     the default kind when its value changes (tags, layers, canvas and graphic
//                     settings, 2D collider shapes), by Component::set_enabled, by
//                     the world as objects and components are made, destroyed or asked to be,
//                     by Transform::SetParent and SetSiblingIndex, and with each hierarchy change.
//   PlacementChanges  the transforms' local placement: bumped by the counted position, turn and
//                     scale of a transform (each change also marks that transform and those
//                     below it, engine/objects/transform.h), by Transform::SetParent and by a
//                     dying tree's top taken out of its parent (World::Detach), which mark the
//                     same. Transform::placementVersion() is kept on those marks: a number new
//                     each time one transform's world placement is worked out anew.
//   HierarchyChanges  the switches and parents that decide activeInHierarchy: bumped by
//                     GameObject::HierarchyChanged (SetActive, SetParent, a clone's attach, a
//                     dying tree's top taken out of its parent), which counts a layout change too.
//   ComponentChanges  components coming to or leaving objects: bumped by the world as a
//                     component is added (AddComponent, a clone's attach) or destroyed, and once
//                     for each tree destroyed.
//   RectChanges       the rectangles of user-interface elements: bumped by the Watched fields of
//                     a RectTransform (anchors, pivot, anchored position, size offset) when their
//                     value changes. Apart from LayoutChanges, as a sliding panel writes them
//                     every frame and only the answers that read rectangles need to notice:
//                     the pointer's UI hit and a LayoutMark read both counts, the main camera,
//                     the 2D point overlap and the trigger step's colliders LayoutChanges alone.
//
// Only engine code reads or bumps them: game code asks the engine (engine/objects/layout_mark.h),
// and the include check refuses this header outside engine/. A kept answer keeps its key and
// answer in a KeptAnswer (engine/memory/kept_answer.h) where its shape allows, but for a
// collider's world box, which every fixed step asks of every collider: it compares its key where
// the fields stand, without the copy of it the helper takes.
//
// The page of kept answers (the same stands in docs/architecture.md, "Kept answers"). Every kept
// answer has a test that compares it with the walk that keeps nothing, after every kind of change
// its key must notice; a kept answer without such a test is not added.
//
// kept answer        file (under engine/ but the last)  key
//   invalidated by; watched fields ("-": none); test against the walk
//
// world placement    objects/transform.{h,cpp},         the transform's moved mark, then the
// and last points    objects/transform_kept.h           parent, its version and the local
//                                                       placement bit for bit; a point with the
//                                                       version and the point, bit for bit
//   a change of its own local placement or parent or of a parent's (the mark, pushed down the
//   children); Transform localPosition, localEulerAngles, localScale (counted and marking);
//   RandomHierarchyTest, TransformCacheTest (tests/engine/objects/transform_cache_test.cpp)
// a turn's cos, sin  objects/transform_kept.h           the angle's bits
//   another angle; -; ObjectTest.PointsFollowEachNewTurn
// activeInHierarchy  objects/game_object.{h,cpp}        HierarchyChanges
//   a switch or parent; - (the calls count);
//   ObjectTest.ActivityInTheHierarchyIsTheWalkUpTheParentsAfterEveryChange
// Camera::main()     camera.{h,cpp}                     the world, LayoutChanges
//   a layout change, another world; GameObject::tag;
//   CameraTest.MainIsTheCameraAFreshSearchFindsAfterEveryChange
// a camera's last    camera.{h,cpp}                     the point, the screen's size, the local
// screen point                                          position and turn, projection, size,
//                                                       angle of view, aspect, bit for bit
//   any of them, a parent; - (all compared); CameraTest.ScreenPointFollowsEveryChangeOfWhat
//   ConvertsIt
// the pointer's UI   ui/event_system.{h,cpp}            LayoutChanges, RectChanges, the
// hit                                                   position, the screen's size
//   a layout change, a move, a resize; RectTransform anchorMin, anchorMax, pivot,
//   anchoredPosition, sizeDelta, Graphic::raycastTarget, Canvas renderMode, sortingOrder,
//   overrideSorting, CanvasGroup::blocksRaycasts; EventSystemTest.ARestingPointersHitIsThe
//   RaycastOfTheMoment, RestingPointerTest
// the 2D point       physics/physics2d_kept.{h,cpp}     LayoutChanges and the mask (the list),
// overlap                                               the point bit for bit, PlacementChanges
//                                                       and each collider's placement version
//   a layout change, a moved point, a moved collider; BoxCollider2D size, offset,
//   GameObject::layer; KeptOverlapPointTest.AnswersAsTheSearchOfTheMomentAfterEveryChange
// a 2D box's bound   physics/collider2d.{h,cpp}         the placement version, size and offset
//   any of them; BoxCollider2D size, offset; tests/engine/physics/collider2d_bound_test.cpp
// the colliders in   physics/physics_world.{h,cpp}      LayoutChanges, the same colliders; a
// a trigger step,                                       collider's bounds: the number of the box
// their bounds                                          they were worked out from
//   a layout change, a collider added or gone; a box under a new number, other bit for bit; - ;
//   TriggerCrowdTest
// a box collider's   physics/collider.{h,cpp}           the placement version, center and size;
// world box, kept                                       kept under a number of its own
// under a number
//   any of them; - (all compared); TriggerTest.AColliderBoxIsTheOneWorkedOutAnewAfterEveryChange
// an animator's      animation/animator_step.cpp        ComponentChanges
// sprite list
//   a component added or destroyed; -; AnimatedOpacity.TheSpritesSetFollowTheComponentsThat
//   ComeAndGoAndStayWithTheirObject
// the animators a    animation/animators.{h,cpp}        SwitchChanges, HierarchyChanges and
// phase steps                                           ComponentChanges; no animator joined
//   any of them (one in the phase: the rest asked at their turn), an animator joining; -;
//   tests/engine/animation/animators_stepping_test.cpp
// an animator's      animation/animator_plan.cpp,       the animator's own count of parameter
// steady plan, quiet animator_step.cpp,                 writes, the layer's state, the
// look, last Play    animator_full_step.cpp             controller and layer
//   a parameter written, a state entered, another controller; -; tests/engine/animation/
//   animator_steady_test.cpp (a churned twin always takes the full step), animator_kept_test.cpp
// an animator's      animation/animator_step.cpp,       the plan, the clock's total (the point
// sleep              animators.{h,cpp}                  it wakes at), speed and update mode
//   what drops the plan, a disable, the clock reaching the point, another speed or update mode,
//   a step back; -; AnimatorSteadyTest.AnAnimatorAsleepIsWhereItsStepsWouldHaveTakenIt
// a clip's           io/sound_bank.{h,cpp}              the clip's serial (a path never changes
// recording                                             on a clip)
//   never (a recording is kept for the bank's life); -; SoundBankTest.AClipAskedAgainGetsWhat
//   ItsPathFinds
// kinship tables,    objects/component_type.h           the made type and the type asked
// an interface's
// offset
//   never (a type's kin and layout do not change); -; ComponentTypeTest.AnswersAsDynamicCastFor
//   EveryPairOfTypes
// components by      objects/components_of_type.h,      the list's stale mark
// type               objects/world.cpp
//   a component of the type added or destroyed; -; ComponentsOfTypeTest
// the car ride's     scenes/car_ride/                   a LayoutMark and the smoke; a LayoutMark
// smoke, its car's   c_smoke_for_car.cpp                and the car
// animator
//   a layout change, another smoke or car; -; TrafficTest.TheSmokeOffTheSmokingCarIsHiddenAnd
//   StoppedAgainWhateverChangedIt, TrafficTest.AParkedCarIdlesInTheAnimatorOfItsBodyOfTheMoment
// the strip's mask,  engagement/promo/                  a LayoutMark taken after the move's
// its cell's size,   movable_object.{h,cpp}             own writes, the screen's size
// its row's parent
//   a layout or rectangle change but the row's own offsets, a new screen size, a cell wrapped; -;
//   KeptMeasureTest.TheRowMovesAsOneMeasuredAnewEachFrame
//
//   const uint64_t changes = LayoutChanges::count();   // read by the kept answer's key
//   LayoutChanges::Count();                             // by what changes the layout
#pragma once

#include <cstdint>

namespace engine {

// A count of changes of one kind; starts above 0, so nothing is taken as kept before its first
// answer.
template <class Kind>
class ChangeCount {
 public:
  static uint64_t count() { return count_; }
  static void Count() { ++count_; }

 private:
  static inline uint64_t count_ = 1;
};

struct LayoutKind;
struct PlacementKind;
struct HierarchyKind;
struct ComponentKind;
struct SwitchKind;
struct RectKind;
using LayoutChanges = ChangeCount<LayoutKind>;
using PlacementChanges = ChangeCount<PlacementKind>;
using HierarchyChanges = ChangeCount<HierarchyKind>;
using ComponentChanges = ChangeCount<ComponentKind>;
using SwitchChanges = ChangeCount<SwitchKind>;
using RectChanges = ChangeCount<RectKind>;

}  // namespace engine
