// Putting an item on the wearer, in its three ways:
//
//   way       sorting delta        scale of head/body/hand  rotation   old body dress   travel
//             head/body/hand/legs
//   Fly       6 / 1 / 0 / 1        eases, 3 x dt           frame end  fades once there flies, 5 x
//   dt AtOnce    6 / 1 / -3 / 1       eases, 50 x dt          frame end  hidden at once   at once
//   Cloud     6 / 1 / 0 / 1        head, body at once;     head, body hidden at once   at once
//                                  hand eases, 3 x dt      at once
//
// Fly keeps the item's world placement when it is parented to the anchor and saves the outfit;
// the other two keep its local values and save nothing. The cloud way also shows the wearer and
// sets the head's anchor offset after parenting, the others before.
#include <cmath>
#include <sstream>

#include "engine/log.h"
#include "engine/math/math.h"
#include "engine/objects/game_object.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/time/time.h"
#include "story/dressup/entity_player.h"
#include "story/toolkit/plane.h"
#include "story/toolkit/static_params.h"

namespace Bomsel {
namespace {

// Easing covers only a share of the remaining gap in each frame and might never land exactly on
// the target. This tolerance ends it, leaving a difference of at most 0.005.
constexpr float kScaledEnough = 0.005f;
// How near the anchor a new body item must come before the old dress fades.
constexpr float kArrived = 0.007f;

// 1 / x, where a flattened axis (0) counts as 1, so parenting under a flattened wearer never
// makes infinities.
float Reciprocal(float x) {
  return x == 0 ? 1.0f : 1.0f / x;
}

engine::Vector3 Uniform(float s) {
  return {s, s, s};
}

void HideChild(engine::Transform* piece, std::string_view name) {
  if (!piece)
    return;
  if (engine::Transform* child = piece->Find(name))
    child->gameObject().SetActive(false);
}

// Stream formatting drops trailing zeros: 1.5 gives "1.5", where std::to_string would give
// "1.500000".
std::string FloatText(float value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

}  // namespace

void EntityPlayer::PlaceCorrectEntity(Entity* item) {
  if (item)
    Place(*item, PlaceWay::Fly);
}

void EntityPlayer::PlaceCorrectEntityWithoutSave(Entity* item) {
  if (item)
    Place(*item, PlaceWay::AtOnce);
}

void EntityPlayer::PlaceCorrectEntityCLOUD(Entity* item) {
  if (item)
    Place(*item, PlaceWay::Cloud);
}

// Works in a fixed order: read the item's targets, sort and scale, parent to the anchor, correct
// the scale for the wearer, split off the legs, then travel. Later steps overwrite values set by
// earlier ones, so moving a step changes the result.
void EntityPlayer::Place(Entity& item, PlaceWay way) {
  const EntityPart part = item.currentPart;
  EntityPlayerPartParams& params = ParamsOf(part);
  engine::Transform* anchor = params.curParentPosition.get();
  // Leaves before anything is changed, so neither the record nor the stored outfit names an item
  // that was not put on.
  if (!anchor) {
    engine::Log::Warning("EntityPlayer: " + gameObject().name() + " has no anchor for " +
                         ToString(part) + " items; " + item.gameObject().name() +
                         " stays where it is");
    return;
  }
  const float s = item.GetTargetScaleKoef(*this);
  const engine::Vector2 d = item.GetTargetDeltaPos(*this);
  const engine::Vector3 r = item.GetTargetDeltaRotation(*this);
  engine::Transform& placed = item.transform();
  const bool cloud_head = way == PlaceWay::Cloud && part == EntityPart::Head;

  if (way == PlaceWay::Cloud)
    gameObject().SetActive(true);
  params.currentEntityPart = &item;
  // Leg items consist of two pieces with an anchor each. They take no anchor offset, and their
  // pieces are turned to zero instead of to the item's rotation.
  if (part == EntityPart::Leg) {
    PlaceLegs(item, way, params, s);
  } else {
    // The delta is added to the default drawing's order and to each sprite's own. With a default
    // of 10, a body sprite of order 2 ends at 2 + 10 + 1 = 13, so the item's sprites keep their
    // order among themselves.
    int delta = part == EntityPart::Head ? 6 : part == EntityPart::Body ? 1 : 0;
    if (part == EntityPart::Hand && way == PlaceWay::AtOnce)
      delta = -3;
    SetOrderInLayer(&item, params.defaultOrderInLayer, delta, params.defaultOrderName);
    if (part == EntityPart::Body)
      ChangeBodyDress(item, way);
    if (!cloud_head)
      params.targetScale = s;
    if (way == PlaceWay::Cloud && part != EntityPart::Hand) {
      placed.localScale = Uniform(s);
      placed.localEulerAngles = r;
    } else {
      // The speed is multiplied by the frame time. At 60 frames a second, 50 closes about five
      // sixths of the gap in each frame and looks almost immediate, while 3 closes a twentieth.
      StartCoroutine(Scale(&placed, s, way == PlaceWay::AtOnce ? 50.0f : 3.0f));
      // Takes effect at the end of the frame, after the parenting below, so the angles end up
      // relative to the anchor and replace any rotation copied there.
      StartCoroutine(Rotate(&item, r));
    }
    // The offset moves the anchor and not the item, so the item can simply come to rest on the
    // anchor's position.
    if (!cloud_head)
      anchor->localPosition = {d.x, d.y, 0};
  }

  // Both scales are read before parenting, because keeping the world placement may rewrite the
  // item's local scale.
  const float f = placed.localScale.x;
  const float g = transform().localScale.x;
  // Takes over the rotation of the object two levels above, which must be read while the item
  // still hangs under its old parent.
  if (way == PlaceWay::Fly && placed.parent() && placed.parent()->parent())
    placed.localEulerAngles = placed.parent()->parent()->localEulerAngles;
  placed.SetParent(anchor, /*world_position_stays=*/way == PlaceWay::Fly);
  // Divides out the wearer's scale: an item of 0.5 under a wearer of 2 gets 0.25 and so appears at
  // 0.5 again, if the objects between them are unscaled.
  placed.localScale = Uniform(f * Reciprocal(g));

  // The correction above has just replaced the scale set at once earlier, so the body item gets
  // its target back. The head does the same below.
  if (way == PlaceWay::Cloud && part == EntityPart::Body)
    placed.localScale = Uniform(s);
  if (cloud_head) {
    params.targetScale = s;
    engine::Log::Info("paramHead.targetScale " + FloatText(s));
    placed.localScale = Uniform(s);
    anchor->localPosition = {d.x, d.y, 0};
  }

  if (part == EntityPart::Leg) {
    const engine::Vector3 wearer = transform().localScale;
    const float leg_speed = way == PlaceWay::AtOnce ? 50.0f : 5.0f;
    if (engine::Transform* right = item.leg1.get()) {
      right->SetParent(anchor, true);
      // Cancels the wearer's scale axis by axis: a wearer of (2, 2, 1) gives (0.5, 0.5, 1). The
      // easing started in PlaceLegs rereads the width in each frame, so while it runs it continues
      // from here.
      right->localScale = {Reciprocal(wearer.x), Reciprocal(wearer.y), Reciprocal(wearer.z)};
      StartCoroutine(StaticParams::MoveToCorrectPlace(right, anchor, leg_speed));
    }
    // Without a second anchor the left piece is not parented or moved on its own.
    engine::Transform* second = params.curParentPosition2.get();
    if (engine::Transform* left = item.leg2.get(); left && second) {
      left->SetParent(second, true);
      left->localScale = placed.localScale;
      StartCoroutine(StaticParams::MoveToCorrectPlace(left, second, leg_speed));
    }
  }

  if (way == PlaceWay::Fly) {
    StartCoroutine(StaticParams::MoveToCorrectPlace(&placed, anchor));
    // Saved when the flight starts, not when it ends, so leaving the scene in mid-flight still
    // keeps the choice.
    SaveEntity(&item);
  } else {
    placed.localPosition = engine::Vector3{};
    placed.set_position(anchor->position());
  }
}

void EntityPlayer::PlaceLegs(Entity& item, PlaceWay way, EntityPlayerPartParams& params,
                             float scale) {
  engine::Transform* right = item.leg1.get();
  engine::Transform* left = item.leg2.get();
  HideChild(right, "qq");
  HideChild(left, "qq");
  params.targetScale = scale;
  const float speed = way == PlaceWay::AtOnce ? 50.0f : 3.0f;
  for (engine::Transform* piece : {right, left}) {
    if (!piece)
      continue;
    StartCoroutine(Scale(piece, scale, speed));
    piece->localEulerAngles = engine::Vector3{};
  }
  // Each leg uses its own default: orders 4 and 7 add 5 and 8. This overload skips inactive
  // objects, so sprites under the children hidden above keep their order.
  SetOrderInLayer(right, params.defaultOrderInLayer, 1, params.defaultOrderName);
  SetOrderInLayer(left, params.defaultOrderInLayer2, 1, params.defaultOrderName2);
}

// Only a flying item delays the change. The other two ways put the item in place within the same
// call, so the dress and the bare body can be switched at once.
void EntityPlayer::ChangeBodyDress(Entity& item, PlaceWay way) {
  if (way == PlaceWay::Fly) {
    StartCoroutine(DisableOldEntity(paramBody.DefaultDress, paramBody.curBodyNaked, &item,
                                    paramBody.curParentPosition));
    return;
  }
  if (engine::Transform* dress = paramBody.DefaultDress.get())
    dress->gameObject().SetActive(false);
  if (engine::Transform* naked = paramBody.curBodyNaked.get())
    naked->gameObject().SetActive(true);
}

// Takes handles by value because the routine outlives the call, and the dress, the item or the
// anchor may be destroyed while it waits.
engine::Routine EntityPlayer::DisableOldEntity(TransformRef oldDress, TransformRef naked,
                                               engine::Handle<Entity> item, TransformRef anchor) {
  // Also true when the item or the anchor is gone, so the wait ends instead of lasting forever.
  // The distance is slightly wider than the 0.005 at which the glide stops, so an item that stops
  // just short still counts as arrived.
  auto arrived = [item, anchor] {
    return !item || !anchor ||
           PlaneDistance(item->transform().position(), anchor->position()) < kArrived;
  };
  co_yield engine::WaitUntil(arrived);
  // Tells a real arrival from a lost item; in the second case the old dress stays on.
  if (!item || !anchor)
    co_return;
  if (engine::Transform* dress = oldDress.get())
    StartCoroutine(StaticParams::LerpColor(&dress->gameObject(), 0, 3));
  // Shown as the fade starts, not after it, so the body is already there behind the thinning
  // dress.
  if (engine::Transform* bare = naked.get())
    bare->gameObject().SetActive(true);
}

void EntityPlayer::SetOrderInLayer(const Entity* item, int order, int delta,
                                   std::string_view layer) {
  if (!item)
    return;
  engine::ForEachInChildren<engine::SpriteRenderer>(item->gameObject(), /*include_inactive=*/true,
                                                    [&](engine::SpriteRenderer& sprite) {
                                                      sprite.sortingOrder += order + delta;
                                                      sprite.sortingLayerName = layer;
                                                    });
}

void EntityPlayer::SetOrderInLayer(engine::Transform* piece, int order, int delta,
                                   std::string_view layer) {
  if (!piece)
    return;
  engine::ForEachInChildren<engine::SpriteRenderer>(piece->gameObject(), /*include_inactive=*/false,
                                                    [&](engine::SpriteRenderer& sprite) {
                                                      sprite.sortingOrder += order + delta;
                                                      sprite.sortingLayerName = layer;
                                                    });
}

engine::Routine EntityPlayer::Scale(TransformRef piece, float target) {
  return Scale(piece, target, 3);
}

// Measures the width only but writes all three axes, so the first step makes an uneven piece
// uniform. From 1 to 2 at speed 3 and 0.02 s a frame, the width goes to 1.06, then to about 1.116.
// A piece destroyed on the way ends the loop.
engine::Routine EntityPlayer::Scale(TransformRef piece, float target, float speed) {
  while (piece && std::abs(piece->localScale.x - target) > kScaledEnough) {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    piece->localScale = Uniform(engine::Lerp(piece->localScale.x, target, speed * dt));
    co_yield nullptr;
  }
}

engine::Routine EntityPlayer::Rotate(engine::Handle<Entity> item, engine::Vector3 angles) {
  co_yield engine::WaitForEndOfFrame();
  if (Entity* live = item.get())
    live->transform().localEulerAngles = angles;
}

}  // namespace Bomsel
