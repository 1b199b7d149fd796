/*
 * Assembles interface objects from a few shared steps: AddObject creates and parents a rectangle,
 * its longer overload also places it, and the element builders add components and captions on top.
 * Builders return the component or rectangle a caller is likely to need next, and some hand back a
 * rectangle through a reference parameter. The instance part is only a stretched base panel; the
 * rest is static and shares one font. Toggles alone keep extra state, in a component on their own
 * object that reacts to each change.
 */
#include "framework/ui/canvas_constructor.h"

#include <utility>

#include "engine/io/resources.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"

namespace Kelvo {
namespace {

constexpr engine::Color kButtonColor = engine::Color::FromBytes(255, 255, 255, 175);
constexpr engine::Color kToggleColor = {0.8f, 0.8f, 0.8f, 1};
constexpr engine::Color kFlagOnColor = engine::Color::FromBytes(150, 220, 160, 255);
constexpr engine::Color kFlagOffColor = engine::Color::FromBytes(215, 160, 160, 255);
constexpr engine::Color kViewColor = {0.8f, 0.8f, 0.8f, 0.3f};
constexpr float kLayoutSpacing = 7;
constexpr int kLayoutPadding = 3;

// A caption over the whole of `parent`.
engine::Text* AddCaption(engine::Transform* parent) {
  return CanvasConstructor::AddText(parent, engine::Vector2{0, 0}, engine::Vector2{1, 1});
}

}  // namespace

engine::GameStatic<std::shared_ptr<engine::Font>> CanvasConstructor::defaultFont;

// The flag is updated before the event is raised, so listeners find it already in its new place.
// If the flag image is gone, the placing is skipped but listeners are still told.
void CanvasConstructor::ChangeToggle::OnChange(bool isOn) {
  if (engine::Image* flag = background.get()) {
    engine::RectTransform* rect = flag->gameObject().rectTransform();
    // The anchors alone set the flag's area, which relies on the zero sizeDelta from AddToggle: on
    // a toggle 100 wide it covers 0 to 50 when on and 50 to 100 when off.
    rect->anchorMin = isOn ? engine::Vector2{0, 0} : engine::Vector2{0.5f, 0};
    rect->anchorMax = isOn ? engine::Vector2{0.5f, 1} : engine::Vector2{1, 1};
    flag->color = isOn ? kFlagOnColor : kFlagOffColor;
  }
  if (OnChangeEvent.listenerCount() > 0)
    OnChangeEvent.Invoke(*this, isOn);
}

// AddObject fills `rect`, so it must run before the lines that use it. Anchors on the parent's
// corners with a zero sizeDelta make the panel exactly as large as its parent, and it follows when
// the parent is resized.
CanvasConstructor::CanvasConstructor(std::string nameObj, engine::Transform* canvasRect) {
  engine::RectTransform* rect = nullptr;
  baseObject = AddObject(std::move(nameObj), canvasRect, rect);
  baseTran = rect;
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
}

// No parent is set here. Whatever `rectTransform` pointed to before the call is overwritten.
engine::Canvas* CanvasConstructor::CreateCanvas(std::string nameObj, engine::RenderMode renderMode,
                                                engine::RectTransform*& rectTransform) {
  engine::GameObject* object =
      engine::GameObject::Create(std::move(nameObj), engine::TransformKind::Rect);
  rectTransform = object->rectTransform();
  auto* canvas = object->AddComponent<engine::Canvas>();
  canvas->renderMode = renderMode;
  auto* scaler = object->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
  object->AddComponent<engine::GraphicRaycaster>();
  return canvas;
}

engine::GameObject* CanvasConstructor::AddObject(std::string name, engine::Transform* parent,
                                                 engine::RectTransform*& rectTran) {
  engine::GameObject* object =
      engine::GameObject::Create(std::move(name), engine::TransformKind::Rect);
  rectTran = object->rectTransform();
  // False keeps the local values instead of preserving the world placement, so the new object
  // takes on the parent's scale and position.
  rectTran->SetParent(parent, false);
  return object;
}

// Size is relative to the anchored area: with anchor (0, 0, 1, 1) and rect (0, 0, -20, -10) the
// object is 20 narrower and 10 shorter than its parent. When the anchors coincide, width and
// height are the actual size.
engine::GameObject* CanvasConstructor::AddObject(std::string name, engine::Transform* parent,
                                                 engine::RectTransform*& rectTran,
                                                 engine::Vector4 anchor, engine::Rect rect,
                                                 float pivotX, float pivotY) {
  engine::GameObject* object = AddObject(std::move(name), parent, rectTran);
  rectTran->pivot = {pivotX, pivotY};
  rectTran->anchorMin = {anchor.x, anchor.y};
  rectTran->anchorMax = {anchor.z, anchor.w};
  rectTran->anchoredPosition = {rect.x, rect.y};
  rectTran->sizeDelta = {rect.width, rect.height};
  return object;
}

// For callers that don't need the rectangle; the pointer is only a local place for the other
// overload to write to.
engine::GameObject* CanvasConstructor::AddObject(std::string name, engine::Transform* parent,
                                                 engine::Vector4 anchor, engine::Rect rect,
                                                 float pivotX, float pivotY) {
  engine::RectTransform* rectTran = nullptr;
  return AddObject(std::move(name), parent, rectTran, anchor, rect, pivotX, pivotY);
}

// `Group` must have `spacing` and `padding`. The template is defined here because its only callers
// are the two methods below; a call from another source file would need the definition in the
// header.
template <class Group>
engine::RectTransform* CanvasConstructor::AddLayout(std::string name, engine::Transform* parent) {
  engine::RectTransform* rect = nullptr;
  auto* group = AddObject(std::move(name), parent, rect)->AddComponent<Group>();
  group->spacing = kLayoutSpacing;
  group->padding = {kLayoutPadding, kLayoutPadding, kLayoutPadding, kLayoutPadding};
  return rect;
}

engine::RectTransform* CanvasConstructor::AddHorizontal(engine::Transform* parent) {
  return AddLayout<engine::HorizontalLayoutGroup>("Horizontal", parent);
}

engine::RectTransform* CanvasConstructor::AddVertical(engine::Transform* parent) {
  return AddLayout<engine::VerticalLayoutGroup>("Vertical", parent);
}

// The height goes into the size offset and the width offset stays 0: between anchors (0, 0) and
// (1, 1) of a parent 100 tall, a height of 20 gives a text 120 tall, centred by the 0.5 pivot.
engine::Text* CanvasConstructor::AddText(engine::Transform* parent, engine::Vector2 anchorMin,
                                         engine::Vector2 anchorMax, float height) {
  return AddText(parent, engine::Vector4{anchorMin.x, anchorMin.y, anchorMax.x, anchorMax.y},
                 engine::Rect{0, 0, 0, height}, 0.5f, 0.5f);
}

engine::Text* CanvasConstructor::AddText(engine::Transform* parent, engine::Vector4 anchor,
                                         engine::Rect rect, float pivotX, float pivotY) {
  auto* text =
      AddObject("Text", parent, anchor, rect, pivotX, pivotY)->AddComponent<engine::Text>();
  // Loaded on first use and then shared. If the load yields nothing, the next text tries again. A
  // font assigned to `defaultFont` beforehand is used instead.
  if (!defaultFont)
    defaultFont = engine::Resources::Current().GetBuiltinFont("Arial.ttf");
  text->font = defaultFont;
  text->resizeTextForBestFit = true;
  text->color = engine::Color::Black();
  text->alignment = engine::TextAnchor::MiddleCenter;
  return text;
}

// The image and the button sit on the same object, while the caption is a child stretched over it.
engine::Button* CanvasConstructor::AddButton(engine::Transform* parent, std::string label,
                                             engine::Callback<void()> onClick) {
  engine::RectTransform* rect = nullptr;
  engine::GameObject* object = AddObject("Button", parent, rect);
  object->AddComponent<engine::Image>()->color = kButtonColor;
  auto* button = object->AddComponent<engine::Button>();
  AddCaption(rect)->text = std::move(label);
  button->onClick.AddListener(onClick);
  return button;
}

engine::Toggle* CanvasConstructor::AddToggle(engine::Transform* parent, std::string label,
                                             bool isOn,
                                             engine::Callback<void(ChangeToggle&, bool)> onChange) {
  engine::RectTransform* rect = nullptr;
  engine::GameObject* object = AddObject("Toggle", parent, rect);
  object->AddComponent<engine::Image>()->color = kToggleColor;
  auto* toggle = object->AddComponent<engine::Toggle>();
  toggle->transition = engine::Selectable::Transition::None;

  // `change` refers to a member of this component, so it stays valid only as long as the component
  // does.
  auto* state = object->AddComponent<ToggleState>();
  ChangeToggle& change = state->changeToggle;
  engine::RectTransform* flag_rect = nullptr;
  AddObject("Flag", rect, flag_rect);
  // Removes any size beyond the anchors, so that OnChange can place the flag by anchors alone.
  flag_rect->sizeDelta = {0, 0};
  auto* flag = flag_rect->gameObject().AddComponent<engine::Image>();
  change.background = flag;
  engine::Text* caption = AddCaption(rect);
  change.label = caption;

  toggle->targetGraphic = flag;
  caption->text = std::move(label);
  // The order from here on matters. The value is set before the toggle has a listener, so this
  // doesn't reach OnChange; the direct call below then places the flag once, whether or not the
  // value changed.
  toggle->set_isOn(isOn);
  // Bound to the state component, so a toggle outliving its state calls nothing gone.
  toggle->onValueChanged.AddListener(
      engine::Callback<void(bool)>::Bind(state, [&change](bool value) { change.OnChange(value); }));
  change.OnChange(isOn);
  // Added after the initial OnChange, which is why the caller's callback doesn't hear the starting
  // state.
  change.OnChangeEvent.AddListener(onChange);
  return toggle;
}

// The view serves as its own viewport: the mask on it clips the content child, and the image gives
// it a background.
engine::RectTransform* CanvasConstructor::AddRectView(engine::Transform* parent,
                                                      float contentHeight,
                                                      engine::RectTransform*& viewTran) {
  engine::GameObject* view = AddObject("RectView", parent, viewTran);
  viewTran->pivot = {0.5f, 1};
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  scroll->viewport = viewTran;
  view->AddComponent<engine::Image>()->color = kViewColor;
  view->AddComponent<engine::Mask>();

  engine::RectTransform* content = nullptr;
  AddObject("Content", viewTran, content);
  // Both vertical anchors lie on the view's top edge, so sizeDelta.y is the whole height: a
  // contentHeight of 400 gives content 400 tall whatever the view's size. Horizontally the anchors
  // span the view, so a zero offset keeps the widths equal.
  content->pivot = {0.5f, 1};
  content->sizeDelta = {0, contentHeight};
  content->anchorMin = {0, 1};
  content->anchorMax = {1, 1};
  scroll->content = content;
  return content;
}

engine::InputField* CanvasConstructor::AddInputField(engine::Transform* parent) {
  engine::RectTransform* rect = nullptr;
  engine::GameObject* object = AddObject("InputField", parent, rect);
  object->AddComponent<engine::Image>();
  auto* field = object->AddComponent<engine::InputField>();
  engine::Text* text = AddCaption(rect);
  // Typed markup tags are shown as plain characters rather than being applied as formatting.
  text->supportRichText = false;
  field->textComponent = text;
  field->transition = engine::Selectable::Transition::None;
  return field;
}

}  // namespace Kelvo
