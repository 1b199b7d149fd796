/*
 * Builds the interface of three services, the fade cover, the message line and the warning dialog,
 * and registers each builder under the template path its service class declares. A builder
 * receives a root object and fills it: the graphics and child objects first, the service's
 * component after them, so the component finds its children there. Parts that are not needed at
 * once are left inactive. The dialog's parts are also linked to the fields of its panel component.
 */
#include "content/service_templates.h"

#include <string>
#include <utility>

#include "content/kit/ui.h"
#include "engine/animation/animator.h"
#include "engine/objects/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "framework/scene_management/service_fade.h"
#include "framework/scene_management/service_message.h"
#include "framework/ui/language_text_key.h"
#include "framework/ui/warning_panel.h"

namespace content {
namespace {

// The keys of the message box's two captions in the text tables.
constexpr const char* kAcceptKey = "dialogue_yes";
constexpr const char* kCancelKey = "dialogue_no";

// The black face is opaque and the group's alpha of 0 hides it. As the group's alpha also covers
// the children, the cover and the loading text fade together.
void BuildFadeScreen(engine::GameObject& root) {
  kit::Stretch(root);
  root.AddComponent<engine::CanvasGroup>()->alpha = 0;
  kit::Face(root, {.color = engine::Color::Black()});
  // The loading indicator: the cover's direct children, shown while a scene loads.
  engine::GameObject* loading =
      kit::Rect("Loading", root,
                {.anchor = {1, 0}, .position = {-40, 40}, .size = {320, 60}, .pivot = {1, 0}});
  auto* label = loading->AddComponent<engine::Text>();
  label->text = "Loading...";
  label->color = engine::Color::White();
  // The box hangs by its lower right corner, 40 units from the screen's right and bottom edges.
  // Aligning the text to that corner keeps its end in place when its length changes.
  label->alignment = engine::TextAnchor::LowerRight;
  // The indicator is switched off on its own, so raising the cover's alpha alone does not show it.
  loading->SetActive(false);
  root.AddComponent<Kelvo::ServiceFade>();
}

void BuildServiceMessage(engine::GameObject& root) {
  engine::RectTransform& rect = *root.rectTransform();
  // With both anchors on one point, sizeDelta is the real size and not an addition to the
  // parent's. The line is thus 1200 by 60 and hangs from the middle of the top edge, 600 to each
  // side.
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1};
  rect.sizeDelta = {1200, 60};
  engine::GameObject* text = kit::Rect("Text", root, {.stretch = true});
  auto* label = text->AddComponent<engine::Text>();
  label->color = engine::Color::White();
  label->alignment = engine::TextAnchor::MiddleCenter;
  root.AddComponent<Kelvo::ServiceMessage>();
}

// Makes the dialog's black, centred labels. Best fit lets a long translation shrink into the
// label's box instead of being cut off.
engine::Text& AddLabel(engine::GameObject& object, int font_size) {
  auto* label = object.AddComponent<engine::Text>();
  label->color = engine::Color::Black();
  label->alignment = engine::TextAnchor::MiddleCenter;
  label->fontSize = font_size;
  label->resizeTextForBestFit = true;
  return *label;
}

// A button of the dialog with its caption in the player's language: the text of `key`, and
// `caption` where the texts have none.
engine::Button& AddDialogueButton(engine::GameObject& frame, std::string name, float x,
                                  engine::Color color, const char* key, const char* caption) {
  // The button is placed from the middle of the frame's bottom edge. With x at 200 and -200 and a
  // width of 220, the two buttons span 90 to 310 and -310 to -90, which leaves 180 between them.
  engine::Button& button = *kit::MakeButton(frame, std::move(name),
                                            {.anchor = {0.5f, 0},
                                             .position = {x, 90},
                                             .size = {220, 110},
                                             .color = color,
                                             .label = caption});
  // This relies on the caption being the button's first child; a child put before it would be
  // taken for the label.
  engine::GameObject& label = button.transform().GetChild(0)->gameObject();
  engine::Text& text = *label.GetComponent<engine::Text>();
  text.fontSize = 44;
  // The caption lets pointer hits through, so they land on the button's own face.
  text.raycastTarget = false;
  label.AddComponent<Kelvo::Localization::LanguageTextKey>()->text_key = key;
  button.gameObject().SetActive(false);
  return button;
}

// The message box: a dimmed full-screen background that takes the clicks beside the dialog, and
// the dialog's frame with every control inactive until a builder uses it. The animator's states
// (content/resources/Animators/WarningPanel.json) take the panel in and out in real time,
// within the half second before a hidden panel goes.
void BuildWarningPanel(engine::GameObject& root) {
  kit::Stretch(root);
  kit::Face(root, {.color = {0, 0, 0, 0.6f}});
  auto* animator = root.AddComponent<engine::Animator>();
  // Unscaled time keeps the panel moving while the game's time scale is 0, when an animator on
  // game time would stand still.
  animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  animator->SetController("WarningPanel");

  engine::GameObject& frame = *kit::Rect("Panel", root, {.size = {1000, 640}});
  kit::Face(frame, {.color = engine::Color::White()});

  engine::GameObject& title =
      *kit::Rect("Title", frame, {.anchor = {0.5f, 1}, .position = {0, -70}, .size = {900, 90}});
  engine::Text& title_text = AddLabel(title, 48);
  title.SetActive(false);
  // Measured from the frame's middle, the message spans y -50 to 170. It clears the title above,
  // which ends at 205, and the toggle below, which begins at -55.
  engine::GameObject& message =
      *kit::Rect("Message", frame, {.position = {0, 60}, .size = {900, 220}});
  engine::Text& message_text = AddLabel(message, 40);
  message.SetActive(false);

  engine::GameObject& check =
      *kit::Rect("Toggle", frame, {.position = {0, -90}, .size = {600, 70}});
  // The toggle needs a graphic on its object to be hit by the pointer.
  check.AddComponent<engine::Image>();
  auto* toggle = check.AddComponent<engine::Toggle>();
  engine::GameObject& caption =
      *kit::Rect("Label", check, {.position = {40, 0}, .size = {500, 70}});
  engine::Text& caption_text = AddLabel(caption, 32);
  // Switching off the parent is enough: the caption stays active itself and appears together with
  // the toggle.
  check.SetActive(false);

  // The picture spans y -110 to 190 and so lies over the places of the message and the toggle.
  engine::GameObject& picture =
      *kit::Rect("Image", frame, {.position = {0, 40}, .size = {300, 300}});
  auto* image = picture.AddComponent<engine::Image>();
  picture.SetActive(false);

  engine::GameObject& indicator =
      *kit::Rect("ProcessIndicator", frame, {.position = {0, -60}, .size = {120, 120}});
  auto* fill = indicator.AddComponent<engine::Image>();
  // A filled image can be drawn in part, by its fill amount, which lets it show progress.
  fill->type = engine::Image::Type::Filled;
  fill->raycastTarget = false;
  indicator.SetActive(false);

  engine::Button& accept =
      AddDialogueButton(frame, "Accept", 200, {0.3f, 0.75f, 0.3f, 1}, kAcceptKey, "Yes");
  engine::Button& cancel =
      AddDialogueButton(frame, "Cancel", -200, {0.85f, 0.3f, 0.3f, 1}, kCancelKey, "No");

  // The fields are set after AddComponent returns, so code that runs inside that call can't use
  // them yet. Direct pointers let the panel reach its controls while they are inactive.
  auto* panel = root.AddComponent<Kelvo::WarningPanel>();
  panel->animator = animator;
  panel->panel = frame.rectTransform();
  panel->tigle_text = &title_text;
  panel->warning_text = &message_text;
  panel->toggle = toggle;
  panel->toggle_text = &caption_text;
  panel->image = image;
  panel->process_indicator = fill;
  panel->accept_button = &accept;
  panel->cancel_button = &cancel;
}

}  // namespace

// The paths come from the service classes, so registering and loading use the same constants. The
// root has to be of the Rect kind because the builders use its rect transform at once,
// BuildServiceMessage without a null check.
void RegisterServiceTemplates(engine::Resources& resources) {
  resources.RegisterTemplate(Kelvo::ServiceFade::template_path, engine::TransformKind::Rect,
                             BuildFadeScreen);
  resources.RegisterTemplate(Kelvo::ServiceMessage::template_path, engine::TransformKind::Rect,
                             BuildServiceMessage);
  resources.RegisterTemplate(Kelvo::WarningPanel::template_path, engine::TransformKind::Rect,
                             BuildWarningPanel);
}

}  // namespace content
