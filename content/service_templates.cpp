#include "content/service_templates.h"

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "framework/scene_management/service_fade.h"
#include "framework/scene_management/service_message.h"

namespace content {
namespace {

engine::RectTransform& Stretch(engine::GameObject& object) {
  engine::RectTransform& rect = *object.rectTransform();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  return rect;
}

void BuildFadeScreen(engine::GameObject& root) {
  Stretch(root);
  root.AddComponent<engine::CanvasGroup>()->alpha = 0;
  root.AddComponent<engine::Image>()->color = engine::Color::Black();
  // The loading indicator: the cover's direct children, shown while a scene loads.
  engine::GameObject* loading = engine::GameObject::Create("Loading", engine::TransformKind::Rect);
  loading->transform().SetParent(&root.transform(), false);
  engine::RectTransform& rect = *loading->rectTransform();
  rect.anchorMin = rect.anchorMax = rect.pivot = {1, 0};
  rect.anchoredPosition = {-40, 40};
  rect.sizeDelta = {320, 60};
  auto* label = loading->AddComponent<engine::Text>();
  label->text = "Loading...";
  label->color = engine::Color::White();
  label->alignment = engine::TextAnchor::LowerRight;
  loading->SetActive(false);
  root.AddComponent<Kelvo::ServiceFade>();
}

void BuildServiceMessage(engine::GameObject& root) {
  engine::RectTransform& rect = *root.rectTransform();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1};
  rect.sizeDelta = {1200, 60};
  engine::GameObject* text = engine::GameObject::Create("Text", engine::TransformKind::Rect);
  text->transform().SetParent(&root.transform(), false);
  Stretch(*text);
  auto* label = text->AddComponent<engine::Text>();
  label->color = engine::Color::White();
  label->alignment = engine::TextAnchor::MiddleCenter;
  root.AddComponent<Kelvo::ServiceMessage>();
}

}  // namespace

void RegisterServiceTemplates(engine::Resources& resources) {
  resources.RegisterTemplate(Kelvo::ServiceFade::template_path, engine::TransformKind::Rect,
                             BuildFadeScreen);
  resources.RegisterTemplate(Kelvo::ServiceMessage::template_path, engine::TransformKind::Rect,
                             BuildServiceMessage);
}

}  // namespace content
