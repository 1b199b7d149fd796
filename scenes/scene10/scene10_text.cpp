/*
 * Carries a score number from where it was created to the score display and removes it there.
 * Awake finds the text, SetPoints fills it and names the target, and from then on Update does the
 * flight, the shrinking and the removal step by step. SetPoints has to come after Awake, because
 * it writes only to a text already found. The target handle is the only switch: while it is empty,
 * Update does nothing.
 */
#include "scenes/scene10/scene10_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/objects/game_object.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/time/time.h"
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
  // The target's place is read anew each frame, so a moving display is followed. At 60 frames a
  // second a step is 5 / 60 of the way: 0.5 when 6 units are left.
  PlaceInPlane(transform(), engine::Lerp(transform().position(), to->position(), kFlyFactor * dt));
  if (PlaneDistance(transform().position(), to->position()) >= kNear)
    return;
  const engine::Vector3 scale = transform().localScale;
  // At 60 frames a second each frame keeps 1 - 4 / 60 of the scale, so from 1 it falls below kGone
  // after 44 frames, about 0.7 s. It would never reach 0 exactly, hence the threshold.
  transform().localScale = {engine::Lerp(scale.x, 0, kShrinkFactor * dt),
                            engine::Lerp(scale.y, 0, kShrinkFactor * dt), 0};
  if (transform().localScale.x < kGone)
    engine::Destroy(&gameObject());
}

engine::Routine Scene10_Text::Mover(engine::Handle<engine::Transform>) {
  co_yield engine::WaitForSeconds(1);
  StartCoroutine(LerpColor(&gameObject(), 0));
}

engine::Routine Scene10_Text::LerpColor(engine::Handle<engine::GameObject> go, int _colorTarget_a) {
  if (!go)
    co_return;
  std::vector<engine::Handle<engine::TextMesh>> texts;
  for (engine::TextMesh* text : go->GetComponentsInChildren<engine::TextMesh>(true))
    texts.emplace_back(text);
  std::vector<engine::Handle<engine::SpriteRenderer>> sprites;
  for (engine::SpriteRenderer* sprite : go->GetComponentsInChildren<engine::SpriteRenderer>(true))
    sprites.emplace_back(sprite);
  // The number's text comes first; a sprite decides only where there is no text.
  float alpha;
  // A text stores its opacity as a byte and a sprite as a fraction, so the text's is divided by
  // 255. This one value is then given to all of them.
  if (!texts.empty())
    alpha = texts.front()->color.a / 255.0f;
  else if (!sprites.empty())
    alpha = sprites.front()->color.a;
  else
    co_return;
  const float target = static_cast<float>(_colorTarget_a);
  while (go && alpha != target) {
    // Kept as a float between frames: read back from the byte, steps smaller than half of 1 / 255
    // would be rounded away and the fade would stall.
    alpha = engine::MoveTowards(alpha, target, static_cast<float>(engine::Time::deltaTime()));
    for (const auto& text : texts) {
      if (text)
        text->color.a = static_cast<uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
    }
    for (const auto& sprite : sprites) {
      if (sprite)
        sprite->color.a = alpha;
    }
    co_yield nullptr;
  }
}

}  // namespace Bomsel
