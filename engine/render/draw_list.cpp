#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/camera.h"
#include "engine/device.h"
#include "engine/gui.h"
#include "engine/io/render_target_mask.h"
#include "engine/io/resources.h"
#include "engine/objects/component_type.h"
#include "engine/objects/sorting_layers.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/objects/text_mesh.h"
#include "engine/objects/world.h"
#include "engine/render/screen_bounds.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_rect.h"

namespace engine {
namespace {

bool Enabled(const Component* c) {
  return c && c->isActiveAndEnabled();
}

// The packaged picture of that name, or null (no name, no file, or no engine running).
std::shared_ptr<const Picture> PackagedPicture(const std::string& name) {
  if (name.empty() || !Current<Resources>::Exists())
    return nullptr;
  return Resources::Current().LoadPicture(name);
}

uint8_t ToByte(float value) {
  return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

// ---------------------------------------------------------------------------------------------
// Writing the items

// Writes a frame's items over a list's in order: an item taken is as a new one, but for the
// storage of its text. Each place gets the same item frame after frame, so that a frame like the
// last one allocates nothing.
class Filler {
 public:
  explicit Filler(std::vector<DrawItem>& items) : items_(items) {}

  DrawItem& Next() {
    if (used_ == items_.size()) {
      ++used_;
      return items_.emplace_back();
    }
    DrawItem& item = items_[used_++];
    std::string text = std::move(item.text);
    std::string picture_name = std::move(item.picture_name);
    text.clear();
    picture_name.clear();
    item = DrawItem();
    item.text = std::move(text);
    item.picture_name = std::move(picture_name);
    return item;
  }

  // Drops what the last frame had beyond this one's items.
  void Finish() { items_.resize(used_); }

 private:
  std::vector<DrawItem>& items_;
  size_t used_ = 0;
};

// ---------------------------------------------------------------------------------------------
// The world

// A text mesh's line height on screen: how tall one world line looks through the camera.
float LineHeightOnScreen(const Camera& camera, const TextMesh& mesh) {
  const Vector3 at = mesh.transform().position();
  const float height = mesh.characterSize * std::abs(mesh.transform().lossyScale().y);
  const Vector3 low = camera.WorldToScreenPoint(at);
  const Vector3 high = camera.WorldToScreenPoint(at + Vector3{0, height, 0});
  return std::abs(high.y - low.y);
}

void CollectWorld(const Camera& camera, DrawList& list, Filler& filler) {
  const SortingLayers& layers = SortingLayers::Current();
  // Met into a list of their own, then copied in drawing order: each text stays where it was.
  auto& order = list.kept.world_order;
  order.clear();
  Filler met(list.kept.world);
  for (const auto& object : World::Current().objects()) {
    if (object->destroy_requested() || !object->activeInHierarchy() ||
        (camera.cullingMask & (1 << (object->layer & 31))) == 0) {
      continue;
    }
    for (const auto& component : object->components()) {
      if (!component->enabled())
        continue;
      if (const auto* sprite = ComponentAs<SpriteRenderer>(component.get())) {
        const auto rect =
            WorldRectOnScreen(camera, sprite->bounds(), object->transform().position().z);
        if (!rect || sprite->color.a <= 0)
          continue;
        DrawItem& box = met.Next();
        box.rect = *rect;
        box.color = ToColor32(sprite->color);
        box.text = object->name();
        box.picture_name = sprite->sprite;
        box.picture = PackagedPicture(sprite->sprite);
        box.source = sprite;
        if (const auto* mask = object->GetComponent<RenderTargetMask>(); Enabled(mask))
          box.mask = mask->target;
        order.push_back(
            {layers.IndexOf(sprite->sortingLayerName), sprite->sortingOrder, order.size()});
      } else if (const auto* mesh = ComponentAs<TextMesh>(component.get())) {
        if (mesh->text.empty() || mesh->color.a == 0)
          continue;
        const Vector3 at = camera.WorldToScreenPoint(mesh->transform().position());
        if (at.z <= 0 && !camera.orthographic)
          continue;
        const float line = LineHeightOnScreen(camera, *mesh);
        // Wide enough for any line: the text is centred on its point and never broken.
        const float width = static_cast<float>(list.width) * 2;
        DrawItem& text = met.Next();
        text.kind = DrawItem::Kind::Text;
        text.rect = {at.x - width / 2, at.y - line / 2, width, line};
        text.color = mesh->color;
        text.text = mesh->text;
        text.font_size = std::max(1, static_cast<int>(std::lround(line)));
        text.wrap = false;
        text.source = mesh;
        order.push_back({layers.IndexOf(mesh->sortingLayerName), mesh->sortingOrder, order.size()});
      }
    }
  }
  // By layer, then order in the layer, then the order met: a stable sort, without the buffer
  // std::stable_sort would allocate.
  std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
    if (a.layer != b.layer)
      return a.layer < b.layer;
    return a.order != b.order ? a.order < b.order : a.index < b.index;
  });
  met.Finish();
  for (const auto& drawn : order)
    filler.Next() = list.kept.world[drawn.index];
}

// ---------------------------------------------------------------------------------------------
// The canvases

// A canvas drawn on its own turn: a root canvas, or a nested one with its own sorting.
bool DrawnOnItsOwn(const Canvas& canvas) {
  return Enabled(&canvas) && canvas.renderMode != RenderMode::WorldSpace &&
         (canvas.overrideSorting || !HasCanvasAbove(canvas.transform()));
}

float GroupAlphaOf(const GameObject& object) {
  float alpha = 1;
  for (const auto& component : object.components()) {
    const auto* group = ComponentAs<CanvasGroup>(component.get());
    if (group && group->enabled())
      alpha *= group->alpha;
  }
  return alpha;
}

// The opacity the groups above `object` give it.
float AlphaAbove(const GameObject& object) {
  float alpha = 1;
  for (const Transform* t = object.transform().parent(); t; t = t->parent())
    alpha *= GroupAlphaOf(t->gameObject());
  return alpha;
}

Rect Intersection(Rect a, Rect b) {
  const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width);
  const float top = std::min(a.y + a.height, b.y + b.height);
  return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

// Writes the text without its rich-text tags (<b>, <i>, <color=...>, <size=...> and their ends),
// which this renderer does not draw, into `plain`.
void WriteWithoutTags(std::string_view text, std::string& plain) {
  static constexpr std::string_view kTags[] = {"b>",     "/b>",     "i>",    "/i>",
                                               "color=", "/color>", "size=", "/size>"};
  plain.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
    if (close != std::string_view::npos) {
      const std::string_view inside = text.substr(i + 1, close - i);
      const bool tag = std::any_of(std::begin(kTags), std::end(kTags),
                                   [inside](std::string_view t) { return inside.starts_with(t); });
      if (tag) {
        i = close;
        continue;
      }
    }
    plain += text[i];
  }
}

struct Branch {
  float alpha = 1;
  bool clipped = false;
  Rect clip;
  // The top-left corner of the nearest box above in the branch whose name is written there.
  bool named = false;
  Vector2 named_corner;
};

Vector2 TopLeft(Rect r) {
  return {r.x, r.y + r.height};
}

// Whether two corners are the same pixel.
bool SameCorner(Vector2 a, Vector2 b) {
  return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f;
}

// Adds the item of one graphic; answers whether it is a box with its name written in its corner.
bool AddGraphic(const Graphic& graphic, const GameObject& object, Rect rect, const Branch& branch,
                Filler& filler) {
  Color color = graphic.color;
  color.a *= branch.alpha;
  if (color.a <= 0)
    return false;
  const auto* image = ComponentAs<Image>(&graphic);
  const auto* text = image ? nullptr : ComponentAs<Text>(&graphic);
  if (!image && (!text || text->text.empty()))
    return false;
  DrawItem& item = filler.Next();
  item.rect = rect;
  item.color = ToColor32(color);
  item.clipped = branch.clipped;
  item.clip = branch.clip;
  item.source = &graphic;
  if (image) {
    // A see-through box lying in the corner of a named box beneath lets that name show through;
    // its own, written on the same spot, would make both unreadable.
    if (item.color.a < 255 && branch.named && SameCorner(TopLeft(rect), branch.named_corner))
      item.text.clear();
    else
      item.text = object.name();
    item.picture_name = image->sprite;
    item.picture = image->picture ? image->picture : PackagedPicture(image->sprite);
    if (image->type == Image::Type::Filled) {
      Rect filled = rect;
      filled.width *= std::clamp(image->fillAmount, 0.0f, 1.0f);
      if (item.picture) {
        // The picture keeps its size and shows as far as it is filled.
        item.clip = item.clipped ? Intersection(item.clip, filled) : filled;
        item.clipped = true;
      } else {
        item.rect = filled;
      }
    }
    return !item.picture && !item.text.empty();
  }
  item.kind = DrawItem::Kind::Text;
  if (text->supportRichText)
    WriteWithoutTags(text->text, item.text);
  else
    item.text = text->text;
  item.font_size = text->fontSize;
  item.best_fit = text->resizeTextForBestFit;
  item.alignment = text->alignment;
  return false;
}

void CollectBranch(const GameObject& object, bool is_root, Branch branch, Filler& filler) {
  if (!object.activeInHierarchy())
    return;
  if (!is_root) {
    const Canvas* nested = object.GetComponent<Canvas>();
    if (nested && nested->overrideSorting)
      return;  // drawn on its own turn
  }
  branch.alpha *= GroupAlphaOf(object);
  if (branch.alpha <= 0)
    return;  // nothing below can show
  const RectTransform* rect_transform = object.rectTransform();
  if (!rect_transform)
    return;
  const Rect rect = ScreenRectOf(*rect_transform);
  const Mask* mask = object.GetComponent<Mask>();
  const bool masking = Enabled(mask);
  for (const auto& component : object.components()) {
    const auto* graphic = ComponentAs<Graphic>(component.get());
    if (!graphic || !graphic->enabled() || (masking && !mask->showMaskGraphic))
      continue;
    if (AddGraphic(*graphic, object, rect, branch, filler)) {
      branch.named = true;
      branch.named_corner = TopLeft(rect);
    }
  }
  if (masking) {
    branch.clip = branch.clipped ? Intersection(branch.clip, rect) : rect;
    branch.clipped = true;
  }
  for (const Transform* child : object.transform().children())
    CollectBranch(child->gameObject(), false, branch, filler);
}

void CollectCanvases(DrawList& list, Filler& filler) {
  auto& canvases = list.kept.canvases;
  canvases.clear();
  for (const auto& object : World::Current().objects()) {
    if (object->destroy_requested())
      continue;
    const Canvas* canvas = object->GetComponent<Canvas>();
    if (canvas && DrawnOnItsOwn(*canvas))
      canvases.push_back({canvas, canvases.size()});
  }
  // By sorting order, equal orders as met.
  std::sort(canvases.begin(), canvases.end(), [](const auto& a, const auto& b) {
    return a.canvas->sortingOrder != b.canvas->sortingOrder
               ? a.canvas->sortingOrder < b.canvas->sortingOrder
               : a.index < b.index;
  });
  for (const auto& [canvas, index] : canvases) {
    const GameObject& root = canvas->gameObject();
    Branch branch;
    branch.alpha = AlphaAbove(root);
    CollectBranch(root, true, branch, filler);
  }
}

}  // namespace

Color32 ToColor32(Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

namespace {

// ---------------------------------------------------------------------------------------------
// Immediate-mode elements, over everything

void CollectGui(const DrawList& list, Filler& filler) {
  for (const GuiElement& element : Gui::Current().elements()) {
    const Rect& r = element.rect;
    const Rect on_screen = {r.x, static_cast<float>(list.height) - r.y - r.height, r.width,
                            r.height};
    DrawItem& box = filler.Next();
    box.rect = on_screen;
    box.color = ToColor32(element.color);
    // A caption that reads on its box: dark on a light tint, light on a dark one.
    const Color& c = element.color;
    const bool light = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b > 0.5f;
    DrawItem& caption = filler.Next();
    caption.kind = DrawItem::Kind::Text;
    caption.rect = on_screen;
    caption.color = light ? Color32{20, 20, 20, 255} : Color32{245, 245, 245, 255};
    caption.text = element.text;
    caption.font_size = 16;
    caption.best_fit = true;
  }
}

}  // namespace

DrawList CollectDrawList() {
  DrawList list;
  CollectDrawList(list);
  return list;
}

void CollectDrawList(DrawList& list) {
  list.width = Screen::width();
  list.height = Screen::height();
  list.background = {0, 0, 0, 255};
  Filler filler(list.items);
  if (const Camera* camera = Camera::main()) {
    list.background = ToColor32(camera->backgroundColor);
    list.background.a = 255;
    CollectWorld(*camera, list, filler);
  }
  CollectCanvases(list, filler);
  CollectGui(list, filler);
  filler.Finish();
}

}  // namespace engine
