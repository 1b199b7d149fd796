#include "content/promo_strip.h"

#include "content/kit/ui.h"
#include "engagement/promo/promo_linker.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "framework/ui/canvas_constructor.h"

namespace content {
namespace {

using Kelvo::CanvasConstructor;

constexpr engine::Color kStripBack = {0.18f, 0.32f, 0.52f, 0.95f};
constexpr engine::Color kLabel = {1, 1, 1, 1};
constexpr engine::Vector4 kLeftEdge = {0, 0.5f, 0, 0.5f};
// The column at the family page's left edge, under the age buttons and over the testers' corner,
// clear of the family (who stand on the page's right half, where the closing dance is seen) and
// of the album's page: 170 pixels wide, 440 high, its middle 130 from the left edge and 60 below
// the screen's middle, so that "More games" under it stands above the corner.
constexpr engine::Rect kStrip = {130, -60, 170, 440};
// Pixels a second at the strip's own pace: a new app about every ten seconds.
constexpr float kScrollSpeed = 64;
constexpr float kCell = 160;
constexpr float kIcon = 112;

}  // namespace

engine::GameObject* MakePromoStrip(engine::GameObject& box) {
  engine::RectTransform* strip_rect = nullptr;
  engine::GameObject* strip =
      CanvasConstructor::AddObject("PromoStrip", &box.transform(), strip_rect, kLeftEdge, kStrip);
  auto* promo = strip->AddComponent<Kelvo::Linker::PromoAnimatedUI>();
  promo->scroller = strip_rect;
  promo->scroll_speed = kScrollSpeed;

  engine::RectTransform* mask_rect = nullptr;
  engine::GameObject* mask =
      CanvasConstructor::AddObject("PromoMask", strip_rect, mask_rect, {0, 0, 1, 1}, {0, 0, 0, 0});
  kit::Face(*mask, {.color = kStripBack});
  mask->AddComponent<engine::Mask>();

  // A cell: a square icon with its name under it, in the middle of a column the mover stretches.
  engine::RectTransform* cell_rect = nullptr;
  CanvasConstructor::AddObject("PromoCell", mask_rect, cell_rect, {0.5f, 0.5f, 0.5f, 0.5f},
                               {0, 0, kStrip.width, kCell});
  engine::RectTransform* icon_rect = nullptr;
  engine::GameObject* icon = CanvasConstructor::AddObject(
      "PromoIcon", cell_rect, icon_rect, {0.5f, 0.5f, 0.5f, 0.5f}, {0, 15, kIcon, kIcon});
  engine::Image* icon_face = kit::Face(*icon, {.color = engine::Color::White()});
  icon->AddComponent<engine::Button>()->targetGraphic = icon_face;
  auto* cell = icon->AddComponent<Kelvo::Linker::PromoButton>();
  cell->img = icon_face;
  engine::Text* label = CanvasConstructor::AddText(icon_rect, {0, 0, 1, 0}, {0, -28, 0, 44});
  label->gameObject().set_name("PromoLabel");
  label->color = kLabel;
  label->raycastTarget = false;
  cell->label = label;

  auto* mover = mask->AddComponent<Kelvo::Linker::MovableIcon>();
  mover->direction = PromoPlugin::Directions::Vertical;
  mover->obj = cell_rect;
  mover->mask = mask_rect;

  engine::RectTransform* star_rect = nullptr;
  engine::GameObject* star = CanvasConstructor::AddObject("PromoStar", strip_rect, star_rect,
                                                          {0.5f, 1, 0.5f, 1}, {0, 50, 70, 70});
  kit::Face(*star, {.color = {1, 0.85f, 0.2f, 1}, .taps = false});
  star->AddComponent<PromoPlugin::Linker::RotatableObject>()->speed = 1;

  engine::RectTransform* more_rect = nullptr;
  engine::GameObject* more = CanvasConstructor::AddObject(
      "MoreGames", strip_rect, more_rect, {0.5f, 0, 0.5f, 0}, {0, -70, kStrip.width, 90});
  engine::Image* more_face = kit::Face(*more, {.color = {0.95f, 0.55f, 0.2f, 1}});
  more->AddComponent<engine::Button>()->targetGraphic = more_face;
  more->AddComponent<PromoPlugin::Linker::OpenPublishserAccount>();
  engine::Text* more_label = CanvasConstructor::AddText(more_rect, {0, 0, 1, 1}, {0, 0, 0, 0});
  more_label->text = "More games";
  more_label->raycastTarget = false;
  return strip;
}

}  // namespace content
