#include "app/screen_check.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "ads/sdk/simulated_ad_view.h"
#include "engine/camera.h"
#include "engine/device.h"
#include "engine/objects/component_type.h"
#include "engine/objects/components_of_type.h"
#include "engine/objects/game_static.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/objects/text_mesh.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/screen_bounds.h"
#include "engine/render/surface.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_raycast.h"

namespace app {
namespace {

using engine::DrawItem;
using engine::GameObject;
using engine::Rect;
using engine::Vector2;

// Overlaps smaller than this each way are edges that touch, not covers.
constexpr float kLeastOverlap = 4;
// A cover lies over the whole screen: within this share of it on every side.
constexpr float kCoverSlack = 0.01f;
// Texts are quoted up to this many bytes.
constexpr size_t kQuoted = 40;

// ---------------------------------------------------------------------------------------------
// Objects and their branches

const GameObject* OwnerOf(const DrawItem& item) {
  const engine::Component* source = item.source.get();
  return source ? &source->gameObject() : nullptr;
}

// Whether `object` is `root` or lies below it.
bool InBranch(const GameObject* object, const GameObject& root) {
  for (const engine::Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
    if (&t->gameObject() == &root)
      return true;
  }
  return false;
}

// Whether one of the two lies in the other's branch.
bool Related(const GameObject& a, const GameObject& b) {
  return InBranch(&a, b) || InBranch(&b, a);
}

// What the phone's ad SDK shows lies under its view's object.
bool IsAdView(const GameObject& object) {
  for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
    if (t->gameObject().GetComponent<Kelvo::ADS::Sdk::SimulatedAdView>())
      return true;
  }
  return false;
}

// The canvas an element is drawn on: the nearest one above it that sorts on its own.
const engine::Canvas* CanvasOf(const GameObject& object) {
  const engine::Canvas* found = nullptr;
  for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
    if (const auto* canvas = t->gameObject().GetComponent<engine::Canvas>()) {
      found = canvas;
      if (canvas->overrideSorting)
        break;
    }
  }
  return found;
}

// Whether taps reach the element at all: its canvas has a raycaster, and no group above it lets
// them through or stops its selectables.
bool TapsReach(const GameObject& object) {
  const engine::Canvas* canvas = CanvasOf(object);
  const auto* raycaster =
      canvas ? canvas->gameObject().GetComponent<engine::GraphicRaycaster>() : nullptr;
  if (!raycaster || !raycaster->isActiveAndEnabled())
    return false;
  for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
    for (const auto& component : t->gameObject().components()) {
      const auto* group = engine::ComponentAs<engine::CanvasGroup>(component.get());
      if (group && group->isActiveAndEnabled() && (!group->blocksRaycasts || !group->interactable))
        return false;
    }
  }
  return true;
}

// The element a check names for `object`: the nearest tap target at or above it (a button for its
// caption), else the object itself.
const GameObject& NamedFor(const GameObject& object) {
  for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
    const GameObject& go = t->gameObject();
    if (go.GetComponent<engine::Selectable>() || go.GetComponent<engine::Collider2D>())
      return go;
  }
  return object;
}

// Who takes a tap at a screen point: the event system's element there, else the 2D collider.
const GameObject* TakerAt(Vector2 point) {
  if (const GameObject* element = engine::RaycastUI(point))
    return element;
  const engine::Camera* camera = engine::Camera::main();
  if (!camera)
    return nullptr;
  const engine::Vector3 world = camera->ScreenToWorldPoint({point.x, point.y, 0});
  const engine::Collider2D* hit = engine::Physics2D::OverlapPoint({world.x, world.y});
  return hit ? &hit->gameObject() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Rectangles

std::optional<Rect> Overlap(Rect a, Rect b) {
  const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width);
  const float top = std::min(a.y + a.height, b.y + b.height);
  if (right - left < kLeastOverlap || top - bottom < kLeastOverlap)
    return std::nullopt;
  return Rect{left, bottom, right - left, top - bottom};
}

bool Holds(Rect r, Vector2 p) {
  return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

Vector2 MiddleOf(Rect r) {
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// Where an item shows: its rectangle, within the mask above it.
Rect ShownRect(const DrawItem& item) {
  if (!item.clipped)
    return item.rect;
  return Overlap(item.rect, item.clip).value_or(Rect{});
}

std::string At(Vector2 p) {
  std::string at = "(";
  at += std::to_string(std::lround(p.x));
  at += ", ";
  at += std::to_string(std::lround(p.y));
  at += ")";
  return at;
}

// ---------------------------------------------------------------------------------------------
// What the frame holds

struct Target {
  const GameObject* object = nullptr;
  Rect rect;
  // Its place in the drawing order: what is drawn after it lies over it.
  size_t drawn = 0;
  bool on_canvas = false;
};

struct Cover {
  const GameObject* object = nullptr;
  size_t drawn = 0;
  Rect rect;
};

bool IsWorld(const DrawItem& item) {
  const engine::Component* source = item.source.get();
  return source && (engine::ComponentAs<engine::SpriteRenderer>(source) ||
                    engine::ComponentAs<engine::TextMesh>(source));
}

// The selectables drawn by their graphics, each where its graphic is drawn.
void FindElementTargets(const engine::DrawList& frame, std::vector<Target>& targets) {
  std::set<const GameObject*> found;
  for (size_t i = 0; i < frame.items.size(); ++i) {
    const auto* graphic = engine::ComponentAs<engine::Graphic>(frame.items[i].source.get());
    if (!graphic || !graphic->raycastTarget)
      continue;
    const GameObject& object = graphic->gameObject();
    const auto* selectable = object.GetComponent<engine::Selectable>();
    if (!selectable || !selectable->interactable || !selectable->isActiveAndEnabled() ||
        found.count(&object) || !TapsReach(object))
      continue;
    if (selectable->targetGraphic && selectable->targetGraphic.get() != graphic)
      continue;
    found.insert(&object);
    targets.push_back({&object, ShownRect(frame.items[i]), i, true});
  }
}

// The 2D colliders on screen, each drawn where its object's (or its children's) first sprite is,
// or after the whole world when it shows none.
void FindColliderTargets(const engine::DrawList& frame, std::vector<Target>& targets) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera)
    return;
  size_t world_end = 0;
  while (world_end < frame.items.size() && IsWorld(frame.items[world_end]))
    ++world_end;
  const Rect screen{0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height)};
  for (const engine::Collider2D* collider : engine::ComponentsOfType<engine::Collider2D>()) {
    const auto* box = engine::ComponentAs<engine::BoxCollider2D>(collider);
    if (!box || !box->isActiveAndEnabled() ||
        (camera->cullingMask & (1 << (box->gameObject().layer & 31))) == 0)
      continue;
    const std::optional<Rect> on_screen = engine::ColliderOnScreen(*camera, *box);
    const std::optional<Rect> shown = on_screen ? Overlap(*on_screen, screen) : std::nullopt;
    if (!shown)
      continue;
    const GameObject& object = box->gameObject();
    size_t drawn = world_end;
    for (size_t i = 0; i < world_end; ++i) {
      if (InBranch(OwnerOf(frame.items[i]), object)) {
        drawn = i;
        break;
      }
    }
    targets.push_back({&object, *shown, drawn, false});
  }
}

// Pictures over the whole screen that take taps.
std::vector<Cover> FindCovers(const engine::DrawList& frame) {
  std::vector<Cover> covers;
  const float w = static_cast<float>(frame.width), h = static_cast<float>(frame.height);
  for (size_t i = 0; i < frame.items.size(); ++i) {
    const DrawItem& item = frame.items[i];
    const auto* image = engine::ComponentAs<engine::Image>(item.source.get());
    if (!image || !image->raycastTarget || !TapsReach(image->gameObject()))
      continue;
    const Rect r = ShownRect(item);
    if (r.x <= w * kCoverSlack && r.y <= h * kCoverSlack &&
        r.x + r.width >= w * (1 - kCoverSlack) && r.y + r.height >= h * (1 - kCoverSlack))
      covers.push_back({&image->gameObject(), i, r});
  }
  return covers;
}

// ---------------------------------------------------------------------------------------------
// The faults

std::string CoveredFault(const Target& target, const GameObject& taker, Vector2 at) {
  return "screen check: " + target.object->name() + " (a tap target) is covered by " +
         NamedFor(taker).name() + ", which takes its taps at " + At(at);
}

// Where later elements lie over the target and take its taps, one line for each element.
void CheckCovered(const engine::DrawList& frame, const Target& target,
                  const std::vector<Cover>& covers, std::vector<std::string>& faults) {
  std::set<const GameObject*> named;
  for (size_t j = target.drawn + 1; j < frame.items.size(); ++j) {
    const DrawItem& item = frame.items[j];
    const GameObject* over = OwnerOf(item);
    // The immediate-mode boxes are the editor's test ads.
    if (!over || InBranch(over, *target.object) || IsAdView(*over))
      continue;
    const std::optional<Rect> overlap = Overlap(target.rect, ShownRect(item));
    if (!overlap)
      continue;
    const Vector2 at = MiddleOf(*overlap);
    const GameObject* taker = TakerAt(at);
    if (!taker || InBranch(taker, *target.object) || IsAdView(*taker) || !Related(*taker, *over))
      continue;
    const bool blocked = std::any_of(covers.begin(), covers.end(), [&](const Cover& cover) {
      return cover.drawn > target.drawn && Holds(cover.rect, at);
    });
    if (blocked || !named.insert(&NamedFor(*taker)).second)
      continue;
    faults.push_back(CoveredFault(target, *taker, at));
  }
}

// Whether the frame draws the object or something of its branch.
bool IsSeen(const engine::DrawList& frame, const GameObject& object) {
  return std::any_of(frame.items.begin(), frame.items.end(),
                     [&](const DrawItem& item) { return InBranch(OwnerOf(item), object); });
}

// An element the frame does not draw (a see-through hot spot, say) that takes the taps at the
// target's middle hides it as surely as one drawn over it, and no picture shows it.
void CheckUnseen(const engine::DrawList& frame, const Target& target,
                 const std::vector<Cover>& covers, std::vector<std::string>& faults) {
  if (target.rect.width < kLeastOverlap || target.rect.height < kLeastOverlap)
    return;  // out of its mask, or a sliver of it: nothing there to tap
  const Vector2 at = MiddleOf(target.rect);
  const GameObject* taker = TakerAt(at);
  if (!taker || InBranch(taker, *target.object) || IsAdView(*taker) || IsSeen(frame, *taker))
    return;
  const bool blocked = std::any_of(covers.begin(), covers.end(), [&](const Cover& cover) {
    return cover.drawn > target.drawn && Holds(cover.rect, at);
  });
  if (!blocked) {
    faults.push_back(CoveredFault(target, *taker, at) + " without being drawn (it cannot be seen)");
  }
}

// A target of another canvas drawn over a cover escapes the cover's block.
void CheckOverCovers(const Target& target, const std::vector<Cover>& covers,
                     std::vector<std::string>& faults) {
  if (!target.on_canvas || IsAdView(*target.object))
    return;
  const engine::Canvas* canvas = CanvasOf(*target.object);
  for (auto cover = covers.rbegin(); cover != covers.rend(); ++cover) {
    if (cover->drawn >= target.drawn || CanvasOf(*cover->object) == canvas ||
        IsAdView(*cover->object) || !Overlap(target.rect, cover->rect))
      continue;
    faults.push_back("screen check: " + target.object->name() + " stands over the cover " +
                     cover->object->name() +
                     " of another canvas, out of its block: it stays live and bright above it");
    return;
  }
}

std::string Quoted(const std::string& text) {
  size_t end = std::min(text.size(), kQuoted);
  while (end < text.size() && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
    --end;  // not inside a letter
  std::string quoted = "\"";
  quoted.append(text, 0, end);
  if (end < text.size())
    quoted += "...";
  quoted += '"';
  return quoted;
}

}  // namespace

std::vector<std::string> CheckScreen(const engine::DrawList& frame,
                                     const std::vector<size_t>& cut_texts) {
  std::vector<std::string> faults;
  std::vector<Target> targets;
  FindElementTargets(frame, targets);
  FindColliderTargets(frame, targets);
  const std::vector<Cover> covers = FindCovers(frame);
  for (const Target& target : targets) {
    CheckCovered(frame, target, covers, faults);
    CheckUnseen(frame, target, covers, faults);
    CheckOverCovers(target, covers, faults);
  }
  for (const size_t index : cut_texts) {
    if (index >= frame.items.size())
      continue;
    const DrawItem& text = frame.items[index];
    const GameObject* owner = OwnerOf(text);
    faults.push_back("screen check: the text " + Quoted(text.text) + " of " +
                     (owner ? owner->name() : std::string("an immediate-mode box")) +
                     " is cut: it does not fit its rectangle");
  }
  return faults;
}

std::vector<std::string> CheckScreen() {
  // One surface for every check of a game, as for its screenshots: its font stays ready.
  static engine::GameStatic<std::unique_ptr<engine::Surface>> surface;
  if (!surface)
    surface = std::make_unique<engine::Surface>();
  const engine::DrawList frame = engine::CollectDrawList();
  surface->Paint(frame);
  return CheckScreen(frame, surface->cutTexts());
}

}  // namespace app
