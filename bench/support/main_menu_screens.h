// Screens the drawing benchmarks paint: the main menu as the game shows it, and a busy story
// screen built over it.
//
//   bench::MainMenu menu;          // booted, the menu faded in
//   bench::BuildBusyScreen();      // 200 named sprites, 20 texts, a half-dark cover
//   surface.Paint(engine::CollectDrawList());
#pragma once

#include <string>

#include "app/game.h"
#include "bench/support/voiced_engine.h"
#include "engine/camera.h"
#include "engine/objects/game_object.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/objects/text_mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "framework/game/scene_loader.h"

namespace bench {

// A game that has booted into the main menu and finished fading it in.
struct MainMenu {
  MainMenu() : game(VoicedEngine::WithResources()) {
    game.Boot();
    while (Kelvo::SceneLoader::GetCurrentScene() != Kelvo::Scenes::MainMenu)
      game.engine().Tick(1.0 / 60);
    game.engine().RunFor(1);
  }
  app::Game game;
};

// A camera and the objects of a busy story screen, in the running scene: 200 named sprites on
// two sorting layers, 20 world texts, and a half-dark cover over them all.
inline void BuildBusyScreen() {
  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  eye->tag = "MainCamera";
  eye->transform().localPosition = {0, 0, -10};
  eye->AddComponent<engine::Camera>()->backgroundColor = {0.5f, 0.7f, 0.9f, 1};
  for (int i = 0; i < 200; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Sprite_" + std::to_string(i));
    go->transform().localPosition = {static_cast<float>(i % 20) - 9.5f,
                                     static_cast<float>(i / 20) - 4.5f, 0};
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->size = {1.5f, 1.5f};
    sprite->color = {static_cast<float>(i % 7) / 7, 0.5f, static_cast<float>(i % 3) / 3, 1};
    sprite->sortingLayerName = i % 2 ? "up1" : "Default";
    sprite->sortingOrder = i % 10;
  }
  for (int i = 0; i < 20; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Text_" + std::to_string(i));
    go->transform().localPosition = {static_cast<float>(i) - 9.5f, 0, 0};
    go->AddComponent<engine::TextMesh>()->text = std::to_string(i * 7);
  }
  engine::GameObject* cover = engine::GameObject::Create("Cover", engine::TransformKind::Rect);
  cover->AddComponent<engine::Canvas>()->sortingOrder = 10;
  cover->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  engine::GameObject* dark = engine::GameObject::Create("Dark", engine::TransformKind::Rect);
  dark->transform().SetParent(&cover->transform(), false);
  engine::RectTransform* rect = dark->rectTransform();
  rect->anchorMin = engine::Vector2{0, 0};
  rect->anchorMax = engine::Vector2{1, 1};
  rect->sizeDelta = engine::Vector2{0, 0};
  dark->AddComponent<engine::Image>()->color = engine::Color::Black();
}

}  // namespace bench
