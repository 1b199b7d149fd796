#include "scenes/scene10/scene10_text.h"

#include <string>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/time.h"
#include "story/toolkit/plane.h"

namespace Bomsel {
namespace {

constexpr float kFlyFactor = 5;
constexpr float kShrinkFactor = 4;
constexpr float kNear = 0.5f;
constexpr float kGone = 0.05f;

}  // namespace

void Scene10_Text::Awake() {
  curTextMesh = gameObject().GetComponentInChildren<engine::TextMesh>(true);
  if (curTextMesh)
    curTextMesh->sortingOrder = 200;
}

void Scene10_Text::SetPoints(float points, engine::Transform* parent, engine::Transform* to) {
  currentPoints = points;
  if (curTextMesh)
    curTextMesh->text = std::to_string(static_cast<int>(points));
  transform().SetParent(parent);
  target = to;
}

void Scene10_Text::Update() {
  const engine::Transform* to = target.get();
  if (!to)
    return;
  const float dt = static_cast<float>(engine::Time::deltaTime());
  PlaceInPlane(transform(), engine::Lerp(transform().position(), to->position(), kFlyFactor * dt));
  if (PlaneDistance(transform().position(), to->position()) >= kNear)
    return;
  const engine::Vector3 scale = transform().localScale;
  transform().localScale = {engine::Lerp(scale.x, 0, kShrinkFactor * dt),
                            engine::Lerp(scale.y, 0, kShrinkFactor * dt), 0};
  if (transform().localScale.x < kGone)
    engine::Destroy(&gameObject());
}

}  // namespace Bomsel
