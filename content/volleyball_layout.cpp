// Sections: the beach (sea, sand, net, boat, waves, crab), the two sides, the ball, the match's
// controllers, the panels and controls, the in-game bar, and the layout that wires them.
#include "content/volleyball_layout.h"

#include <string>
#include <type_traits>
#include <vector>

#include "content/car_ride_parts.h"
#include "engine/animator.h"
#include "engine/callback.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/physics/collider2d.h"
#include "engine/sorting_layers.h"
#include "engine/text_mesh.h"
#include "engine/transform.h"
#include "engine/ui/graphic.h"
#include "volleyball/match/ball.h"
#include "volleyball/match/dolphins_family_member.h"
#include "volleyball/match/match_interface.h"
#include "volleyball/match/scene_valley_controller.h"
#include "volleyball/match/tamsis_family_member.h"
#include "volleyball/match/volleyball_controller.h"
#include "volleyball/props/c_boat.h"
#include "volleyball/props/c_cloud_effect.h"
#include "volleyball/props/c_krab.h"
#include "volleyball/props/c_text_effect.h"
#include "volleyball/props/c_tuturial.h"
#include "volleyball/props/c_wave_activator.h"
#include "volleyball/shell/button.h"
#include "volleyball/ui/exit_panel.h"
#include "volleyball/ui/menu_controller.h"
#include "volleyball/ui/pause_panel.h"
#include "volleyball/ui/ui.h"
#include "volleyball/ui/ui_skill_button.h"
#include "volleyball/ui/volley_ball_score_controller.h"
#include "volleyball/ui/win_panel.h"

namespace content {
namespace {

using car_ride::AnimatorOf;
using car_ride::Place;
using car_ride::Sprite;
using volleyball::Ball;

// Scene position of the pause and exit panels when they are built, twelve units above the centre.
// Their buttons are placed by scene position too, so they are computed from this value and move
// along when it changes.
constexpr engine::Vector3 kPanelRest = {0, 12, 0};
// The pause and exit panels draw over everything, the ball and the hint included.
constexpr const char* kPanels = "Panels";
constexpr engine::Color kSand = {0.93f, 0.84f, 0.6f, 1};
constexpr engine::Color kSea = {0.2f, 0.55f, 0.8f, 1};

// Adds a text to an existing object and returns it, so that a panel can keep the pointer and
// change the words later. The order only ranks the text against others in the same sorting layer.
engine::TextMesh* Words(engine::GameObject& object, std::string text, float size, int order,
                        std::string layer = "UI") {
  auto* words = object.AddComponent<engine::TextMesh>();
  words->text = std::move(text);
  words->characterSize = size;
  words->sortingOrder = order;
  words->sortingLayerName = std::move(layer);
  return words;
}

// A child at `offset` from its parent's position.
engine::GameObject* Child(engine::GameObject& parent, std::string name, engine::Vector3 offset) {
  // Place takes a scene position even when a parent is given, so the offset is added to the
  // parent's position first. For a panel at (0, 12, 0), the offset (0, 1.2, 0) puts the child at
  // (0, 13.2, 0).
  const engine::Vector3 at = parent.transform().position();
  return Place(std::move(name), {at.x + offset.x, at.y + offset.y, at.z + offset.z}, &parent);
}

// A collider button of the match with its face and 2D collider.
template <class Kind>
Kind* ColliderButton(std::string name, engine::Vector3 position, engine::Vector2 size,
                     engine::Color color, std::string label, engine::GameObject* parent = nullptr,
                     const char* layer = "UI") {
  // The position is a scene position, with or without a parent. The collider takes the size of the
  // face, so what is seen and what can be pressed agree, and the label's order, 121, keeps it
  // above the face's 120.
  engine::GameObject* object = Place(std::move(name), position, parent);
  Sprite(*object, color, size, 120, layer);
  object->AddComponent<engine::BoxCollider2D>()->size = size;
  engine::GameObject* caption = Child(*object, "Label", {0, 0, 0});
  Words(*caption, std::move(label), 0.35f, 121, layer);
  return object->AddComponent<Kind>();
}

// ---- The beach

void BuildBeach() {
  // The three strips overlap slightly, and the later one has the higher order, so no gap shows
  // between them. By their centres and heights the sky spans y 3.0 to 5.4, the sea -0.2 to 3.2 and
  // the sand -6.3 to -0.1. Moving one strip means checking its neighbour.
  Sprite(*Place("Sky", {0, 4.2f, 5}), {0.55f, 0.8f, 0.95f, 1}, {20, 2.4f}, -12, "Background");
  Sprite(*Place("Sea", {0, 1.5f, 5}), kSea, {20, 3.4f}, -11, "Background");
  Sprite(*Place("Sand", {0, -3.2f, 5}), kSand, {20, 6.2f}, -10, "Background");
  // Order 10 puts the net in front of the members (8), their glow (7), the crab (5) and the ball's
  // shadow (4). All of these leave the layer to Sprite's default, so their orders are compared
  // directly.
  Sprite(*Place("Net", {0, -0.6f, 0.8f}), {0.95f, 0.95f, 0.95f, 1}, {0.15f, 3}, 10);

  engine::GameObject* boat = Place("Boat", {-8, 3.3f, 5});
  Sprite(*boat, {0.85f, 0.35f, 0.2f, 1}, {1.4f, 0.9f}, -9, "Background");
  auto* sailing = boat->AddComponent<volleyball::C_Boat>();
  // The boat is placed on its left bound, x = -8, and is set to the right, so the whole 16 units
  // between the bounds lie ahead of it.
  sailing->side = volleyball::C_Boat::Side::Right;
  sailing->bounds = {.minX = -8, .maxX = 8};

  engine::GameObject* waves = Place("Waves", {0, 0, 5});
  auto* activator = waves->AddComponent<volleyball::C_WaveActivator>();
  for (int n = 1; n <= 4; ++n) {
    engine::GameObject* wave =
        Place("Wave (" + std::to_string(n) + ")", {-6.0f + 4.0f * n, 0.5f, 5}, waves);
    Sprite(*wave, {0.85f, 0.95f, 1, 1}, {2.2f, 0.15f}, -8, "Background");
    // Each wave starts inactive and is known to the activator through its list, in the order of
    // the waves' numbers.
    wave->SetActive(false);
    activator->_waves.push_back(wave);
  }
}

volleyball::C_Krab* BuildCrab() {
  // The walker and the crab start at the same point, so the crab's offset from its parent is zero.
  // The animator and C_Krab sit on the child; moving the walker carries them both.
  engine::GameObject* walker = Place("KrabWalker", {-6.5f, -3.8f, 0});
  engine::GameObject* crab = Place("Krab", {-6.5f, -3.8f, 0}, walker);
  Sprite(*crab, {0.9f, 0.25f, 0.2f, 1}, {0.7f, 0.45f}, 5);
  AnimatorOf(*crab, "Volleyball/Krab");
  return crab->AddComponent<volleyball::C_Krab>();
}

// ---- The sides

struct Member {
  // One row of the tables below, from which BuildMember makes a whole player. The size shapes more
  // than the sprite: the collider, the catch and flash heights and the glow's width are derived
  // from it.
  const char* name;
  engine::Vector3 position;  // on the ground
  float depth;               // of its catch point
  engine::Color color;
  engine::Vector2 size;
};

// The family stands at negative x and the dolphins at positive x, with the net at 0 between them.
// BuildMember tells the side by that sign, so a row moved across the net also turns its fall point
// round. The order of the rows becomes the order of the lists in Interface.
constexpr Member kFamily[] = {
    {"Tamsi", {-2.6f, -1.2f, 0}, 0.8f, {0.95f, 0.5f, 0.65f, 1}, {0.8f, 1.4f}},
    {"Ferlo", {-2.4f, -3.4f, 0}, 1, {0.35f, 0.6f, 0.95f, 1}, {0.8f, 1.4f}},
    {"Bomsel_mama", {-5, -0.6f, 0}, 0.65f, {0.8f, 0.4f, 0.8f, 1}, {1, 1.9f}},
    {"Bomsel_papa", {-5.2f, -3, 0}, 0.9f, {0.3f, 0.5f, 0.35f, 1}, {1.1f, 2}},
};
constexpr Member kDolphins[] = {
    {"Dolphin (1)", {2.6f, 0.6f, 0}, 0.7f, {0.45f, 0.55f, 0.7f, 1}, {1.3f, 1}},
    {"Dolphin (2)", {5, 1.4f, 0}, 0.6f, {0.45f, 0.55f, 0.7f, 1}, {1.3f, 1}},
    {"Dolphin (3)", {4, -0.4f, 0}, 0.85f, {0.45f, 0.55f, 0.7f, 1}, {1.3f, 1}},
};

// The member's body, its catch and fall points, its effect, catch flash and (dolphins) the
// jump of a last catcher whose throw was missed, its first child.
template <class Side>
Side* BuildMember(const Member& m, const char* controller, const char* effect_controller) {
  // Side is the class of either team; whichever it is, it must have the members _animator,
  // TargetPos, FallPos, _effect and schelk_effect, which are filled in below.
  engine::GameObject* body = Place(m.name, m.position);
  auto* member = body->AddComponent<Side>();
  if constexpr (std::is_same_v<Side, volleyball::DolphinsFamilyMember>) {
    // Made ahead of "catch", "fall", "effect" and "schelk", so that it precedes them among the
    // children. A child added above this step would take its place.
    engine::GameObject* jump = Child(*body, "jump", {0, 0, 0});
    AnimatorOf(*jump, "Volleyball/Jump");
  }
  Sprite(*body, m.color, m.size, 8);
  car_ride::Collider(*body, {m.size.x, m.size.y, 1});
  member->_animator = AnimatorOf(*body, controller);
  // The catch point hangs 0.4 above the top of the body. For Tamsi, 1.4 high at (-2.6, -1.2), that
  // is 0.7 + 0.4 = 1.1 up, so the point is (-2.6, -0.1) with her depth 0.8 as z. As a child it
  // follows the body when the body moves.
  engine::GameObject* catch_point = Child(*body, "catch", {0, m.size.y / 2 + 0.4f, m.depth});
  member->TargetPos = &catch_point->transform();
  engine::GameObject* fall_point =
      Child(*body, "fall", {m.position.x < 0 ? 0.9f : -0.9f, -0.6f, 0});
  member->FallPos = &fall_point->transform();
  // The glow is centred on the body's lower edge, 0.4 wider than the body, and at order 7 it is
  // drawn behind it.
  engine::GameObject* glow = Child(*body, "effect", {0, -m.size.y / 2, 0});
  Sprite(*glow, {1, 1, 0.6f, 0.7f}, {m.size.x + 0.4f, 0.3f}, 7);
  member->_effect = AnimatorOf(*glow, effect_controller);
  // Same height as the catch point, but at the body's own z instead of the catch depth.
  engine::GameObject* flash = Child(*body, "schelk", {0, m.size.y / 2 + 0.4f, 0});
  member->schelk_effect = AnimatorOf(*flash, "Volleyball/Flash");
  return member;
}

// ---- The ball

Ball* BuildBall() {
  // The shadow is an object of its own and not a child of the ball, so it does not follow by
  // parenting; the ball gets its sprite through _shadow. The ball itself starts at y = 7, above
  // the sky's upper edge at 5.4.
  engine::GameObject* shadow = Place("BallShadow", {0, 6, 0});
  auto* shade = Sprite(*shadow, {0.2f, 0.2f, 0.2f, 0.5f}, {0.6f, 0.2f}, 4);
  engine::GameObject* object = Place("Ball", {0, 7, 1});
  Sprite(*object, {1, 1, 1, 1}, {0.6f, 0.6f}, 40, "Ball");
  AnimatorOf(*object, "Volleyball/Ball");
  auto* ball = object->AddComponent<Ball>();
  ball->Speed = 2.5f;
  ball->_shadow = shade;
  return ball;
}

// ---- Panels and controls

volleyball::PausePanel* BuildPausePanel() {
  engine::GameObject* object = Place("PausePanel", kPanelRest);
  Sprite(*object, {0.15f, 0.25f, 0.45f, 0.92f}, {7, 4.5f}, 100, kPanels);
  auto* panel = object->AddComponent<volleyball::PausePanel>();
  panel->Speed = 6;
  engine::GameObject* score = Child(*object, "PauseScore", {0, 1.2f, 0});
  panel->ScoreText = Words(*score, "0 : 0", 0.8f, 110, kPanels);
  auto* play = ColliderButton<volleyball::ScaleButton>(
      "PlayRestart", {kPanelRest.x - 1.3f, kPanelRest.y - 0.8f, 0}, {1.6f, 1.2f},
      {0.3f, 0.8f, 0.35f, 1}, "play", object, kPanels);
  // The panel keeps the button's sprite renderer, not the button, so that it can change the
  // picture. Nothing here fills ButtonSprites: the panel must already hold at least two entries
  // once it is added, or index 1 is out of range.
  panel->PlayRestartButton = play->gameObject().GetComponent<engine::SpriteRenderer>();
  panel->PlayRestartButton->sprite = panel->ButtonSprites[1];
  play->OnClick +=
      engine::Callback<void()>(panel, &volleyball::PausePanel::OnPlayRestart_ButtonClick);
  auto* menu = ColliderButton<volleyball::ScaleButton>(
      "PauseMenu", {kPanelRest.x + 1.3f, kPanelRest.y - 0.8f, 0}, {1.6f, 1.2f},
      {0.9f, 0.6f, 0.2f, 1}, "menu", object, kPanels);
  menu->OnClick += engine::Callback<void()>(panel, &volleyball::PausePanel::OnMenu_ButtonClick);
  // Switched off only after the score, the buttons and their callbacks are in place.
  object->SetActive(false);
  return panel;
}

volleyball::ExitPanel* BuildExitPanel(volleyball::PausePanel& pause) {
  engine::GameObject* object = Place("ExitPanel", kPanelRest);
  Sprite(*object, {0.35f, 0.2f, 0.4f, 0.92f}, {6, 4}, 100, kPanels);
  auto* panel = object->AddComponent<volleyball::ExitPanel>();
  panel->Speed = 6;
  engine::GameObject* question = Child(*object, "ExitText", {0, 1, 0});
  panel->Text = Words(*question, "", 0.8f, 110, kPanels);
  auto* yes = ColliderButton<volleyball::ScaleButton>(
      "ExitYes", {kPanelRest.x - 1.2f, kPanelRest.y - 0.8f, 0}, {1.6f, 1.2f},
      {0.3f, 0.8f, 0.35f, 1}, "yes", object, kPanels);
  // "Yes" runs the same handler as the pause panel's "menu" button, so leaving the match takes one
  // path from both panels. This is why the pause panel must be built before this one.
  yes->OnClick += engine::Callback<void()>(&pause, &volleyball::PausePanel::OnMenu_ButtonClick);
  auto* no = ColliderButton<volleyball::ScaleButton>(
      "ExitNo", {kPanelRest.x + 1.2f, kPanelRest.y - 0.8f, 0}, {1.6f, 1.2f}, {0.85f, 0.3f, 0.3f, 1},
      "no", object, kPanels);
  no->OnClick += engine::Callback<void()>(panel, &volleyball::ExitPanel::HidePanel);
  object->SetActive(false);
  return panel;
}

volleyball::WinPanel* BuildWinPanel() {
  engine::GameObject* object = Place("WinPanel", {0, 1.6f, 0});
  auto* panel = object->AddComponent<volleyball::WinPanel>();
  // The text starts empty and so draws nothing, which is why this panel, unlike the pause and exit
  // panels, can be left active.
  panel->Text = Words(*object, "", 1.2f, 130);
  panel->Text->color = {255, 230, 60, 255};
  return panel;
}

volleyball::C_CloudEffect* BuildClouds() {
  engine::GameObject* object = Place("Clouds", {0, 0, 0});
  auto* clouds = object->AddComponent<volleyball::C_CloudEffect>();
  const engine::Vector3 places[] = {
      {-4.5f, 2.2f, 0}, {4.5f, 2.2f, 0}, {-4.5f, -2.6f, 0}, {4.5f, -2.6f, 0}};
  // Four clouds of 9.2 by 5.2 make one closed cover. The left pair spans x -9.1 to 0.1 and the
  // right pair -0.1 to 9.1; the upper pair reaches down to y -0.4 and the lower pair up to 0.
  // Smaller clouds or wider spacing would open a gap in the middle.
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* cloud = Place("Cloud (" + std::to_string(i + 1) + ")", places[i], object);
    Sprite(*cloud, {0.97f, 0.97f, 1, 1}, {9.2f, 5.2f}, 90, "up5");
  }
  return clouds;
}

volleyball::C_TextEffect* BuildCountdown() {
  engine::GameObject* object = Place("CountdownText", {0, 0, 0});
  Words(*object, "", 2, 140);
  auto* text = object->AddComponent<volleyball::C_TextEffect>();
  // The phrases are listed in counting order. The text they belong to starts empty, at order 140,
  // above the win text's 130 in the same layer.
  text->_phrazes = {"3", "2", "1"};
  return text;
}

volleyball::C_Tuturial* BuildTutorial() {
  engine::GameObject* object = Place("Tutorial", {0, 0, 0});
  // The half-transparent shade has order 150, above the other scene texts and buttons of the "UI"
  // layer. The hand is in the "timer" layer instead, so its place in front of the shade depends on
  // the layers' order and not on 160 against 150.
  Sprite(*object, {0, 0, 0, 0.45f}, {20, 12}, 150, "UI");
  auto* tutor = object->AddComponent<volleyball::C_Tuturial>();
  engine::GameObject* hand = Place("Hand", {0, 0, 0}, object);
  Sprite(*hand, {1, 0.85f, 0.7f, 1}, {0.5f, 0.7f}, 160, "timer");
  tutor->_hand = hand;
  object->SetActive(false);
  return tutor;
}

engine::GameObject* BuildFireworks() {
  engine::GameObject* effects = Place("Effects", {0, 0, 0});
  for (int n = 1; n <= 3; ++n) {
    engine::GameObject* burst =
        Place("Fireworks (" + std::to_string(n) + ")", {-4.0f + 4.0f * (n - 1), 2.5f, 0}, effects);
    auto* fireworks = burst->AddComponent<engine::ParticleSystem>();
    // A burst waits until something starts it and then plays once. Particles are born for two
    // seconds and live for one, so the last are gone about three seconds after the start. The
    // three bursts stand at x = -4, 0 and 4.
    fireworks->playOnAwake = false;
    fireworks->loop = false;
    fireworks->duration = 2;
    fireworks->startLifetime = 1;
  }
  return effects;
}

// ---- The in-game bar

engine::GameObject* UiChild(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size) {
  engine::GameObject* object =
      engine::GameObject::Create(std::move(name), engine::TransformKind::Rect);
  // Parented without keeping the scene position, so the values set below count from the new
  // parent. Both anchors share one point, which makes sizeDelta the plain size: with anchor (0.5,
  // 1) and position (0, -60), an object hangs 60 below the middle of the parent's top edge.
  object->transform().SetParent(&parent.transform(), false);
  engine::RectTransform& rect = *object->rectTransform();
  rect.anchorMin = rect.anchorMax = anchor;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return object;
}

volleyball::UiSkillButton* SkillButton(engine::GameObject& parent, std::string name,
                                       engine::Vector2 position, Ball::Efects efect, int player,
                                       engine::Color color, std::string label) {
  engine::Button* button =
      car_ride::MakeButton(parent, std::move(name), {0, 0}, position, {158, 138},
                           {0.3f, 0.3f, 0.3f, 1}, std::move(label));
  auto* skill = button->gameObject().AddComponent<volleyball::UiSkillButton>();
  // The fill is as large as the button and lies over its grey face. Type Filled allows just a part
  // of it to be drawn, and with raycastTarget off it leaves touches to the button beneath.
  engine::GameObject* fill =
      UiChild(button->gameObject(), "Fill", {0.5f, 0.5f}, {0, 0}, {158, 138});
  auto* image = fill->AddComponent<engine::Image>();
  image->color = color;
  image->type = engine::Image::Type::Filled;
  image->raycastTarget = false;
  fill->transform().SetAsFirstSibling();  // under the label
  // Half of 158 by 138 is 79 by 69, so from the centre anchor this offset is the button's lower
  // left corner. Both numbers must change with the button's size.
  engine::GameObject* sparks =
      UiChild(button->gameObject(), "Sparks", {0.5f, 0.5f}, {-79, -69}, {20, 20});
  auto* particles = sparks->AddComponent<engine::ParticleSystem>();
  particles->playOnAwake = false;
  skill->SkillImage = image;
  skill->SkillButton = button;
  skill->ParticleSystem = particles;
  skill->Efect = efect;
  skill->Player = player;
  skill->_time = 6;
  button->onClick.AddListener(engine::Callback<void()>(skill, &volleyball::UiSkillButton::Enable));
  return skill;
}

engine::GameObject* BuildInGameBar(volleyball::Interface& refs) {
  engine::GameObject* canvas = car_ride::MakeCanvas("Canvas");
  engine::GameObject* bar = UiChild(*canvas, "PanelInGame", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
  // UiChild pins an object to one point, so the bar is stretched afterwards. With the anchors in
  // opposite corners sizeDelta is the difference from the parent's size, and zero makes the bar
  // exactly as large as the canvas.
  engine::RectTransform& rect = *bar->rectTransform();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  engine::GameObject* score = UiChild(*bar, "ScoreText", {0.5f, 1}, {0, -60}, {400, 90});
  auto* text = score->AddComponent<engine::Text>();
  text->fontSize = 64;
  text->alignment = engine::TextAnchor::MiddleCenter;
  text->color = {0.1f, 0.1f, 0.3f, 1};
  refs.UiScoreText = text;
  for (int n = 1; n <= 5; ++n) {
    const std::string number = std::to_string(n);
    // The two rows mirror each other about the score: ours run from -560 + 70 = -490 to -210,
    // theirs from 140 + 70 = 210 to 490. Number 5 of ours and number 1 of theirs are therefore the
    // ones next to the score.
    engine::GameObject* ours =
        UiChild(*bar, "BallBomsel (" + number + ")", {0.5f, 1}, {-560.0f + 70 * n, -60}, {56, 56});
    ours->AddComponent<engine::Image>()->color = {0.95f, 0.5f, 0.65f, 1};
    engine::GameObject* theirs =
        UiChild(*bar, "BallDolphin (" + number + ")", {0.5f, 1}, {140.0f + 70 * n, -60}, {56, 56});
    theirs->AddComponent<engine::Image>()->color = {0.45f, 0.55f, 0.7f, 1};
  }
  SkillButton(*bar, "SkillPower", {120, 100}, Ball::Efects::Power, 1, {1, 0.8f, 0.2f, 1}, "Power");
  SkillButton(*bar, "SkillHide", {300, 100}, Ball::Efects::Hide, 1, {0.6f, 0.9f, 0.6f, 1}, "Hide");
  // An empty object of no size in the bar's lower left corner, so its buttons use the same
  // coordinates as those placed directly on the bar. On a bar 1920 wide, 1800 and 1620 mirror 120
  // and 300. Ui receives the group as one object.
  engine::GameObject* dolphin_skills = UiChild(*bar, "DolphinSkills", {0, 0}, {0, 0}, {0, 0});
  SkillButton(*dolphin_skills, "DolphinPower", {1620, 100}, Ball::Efects::Power, 2,
              {1, 0.8f, 0.2f, 1}, "Power");
  SkillButton(*dolphin_skills, "DolphinHide", {1800, 100}, Ball::Efects::Hide, 2,
              {0.6f, 0.9f, 0.6f, 1}, "Hide");
  bar->AddComponent<volleyball::Ui>()->DolphinSkisl = dolphin_skills;
  bar->AddComponent<volleyball::VolleyBallScoreController>();
  // A child of the canvas and not of the bar, so switching the bar off does not affect it. It
  // comes after the bar among the canvas's children and is drawn over it.
  engine::GameObject* foto = UiChild(*canvas, "Foto", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
  foto->AddComponent<engine::Image>()->color = {1, 1, 1, 0.6f};
  AnimatorOf(*foto, "Foto");
  foto->SetActive(false);
  return bar;
}

}  // namespace

void BuildScene11ValleyBall(engine::Scene&) {
  // The layers are added before any builder names them. The panels' layer comes last, after those
  // of the ball and the tutorial's hand, which the panels have to cover.
  for (const char* layer : {"Ball", "timer", kPanels})
    engine::SortingLayers::Current().Add(layer);
  car_ride::MakeCamera()->transform().set_position({0, 0, -10});
  BuildBeach();
  volleyball::C_Krab* crab = BuildCrab();

  engine::GameObject* refs_object = Place("Interface", {0, 0, 0});
  auto* refs = refs_object->AddComponent<volleyball::Interface>();
  for (const Member& m : kFamily) {
    refs->TamsisFamily.push_back(
        BuildMember<volleyball::TamsisFamilyMember>(m, "Volleyball/Member", "Volleyball/Glow"));
    // The family's glows start switched off, while the dolphins' effects are left active.
    refs->TamsisFamily.back()->_effect->gameObject().SetActive(false);
  }
  for (const Member& m : kDolphins)
    refs->Dolphins.push_back(
        BuildMember<volleyball::DolphinsFamilyMember>(m, "Volleyball/Member", "Volleyball/Waves"));
  refs->ball = BuildBall();
  // Relies on the camera made at the start of this function; asked earlier, there would be no
  // scene camera to find.
  refs->MainCamera = engine::Camera::main();

  volleyball::PausePanel* pause = BuildPausePanel();
  refs->pausePanel = pause;
  refs->winPanel = BuildWinPanel();
  volleyball::ExitPanel* exit = BuildExitPanel(*pause);
  BuildInGameBar(*refs);

  auto* pause_button = ColliderButton<volleyball::SpriteButton>(
      "PauseButton", {7.6f, 3.9f, 0}, {0.9f, 0.9f}, {0.95f, 0.95f, 0.95f, 1}, "II");
  pause_button->SelectButtonSprite = "pause_selected";
  refs->PauseButton = pause_button;
  // The callback keeps a handle and asks it for the collider at each click, instead of holding a
  // bare pointer from the time of building.
  engine::Handle<engine::BoxCollider2D> pause_collider =
      pause_button->gameObject().GetComponent<engine::BoxCollider2D>();
  pause_button->OnClick += engine::Callback<void()>::Bind(
      pause, [pause, pause_collider] { pause->ShowPanel(pause_collider.get()); });
  auto* exit_button = ColliderButton<volleyball::ScaleButton>(
      "ExitButton", {-7.6f, 3.9f, 0}, {0.9f, 0.9f}, {0.95f, 0.6f, 0.6f, 1}, "X");

  // The controllers come after the beach, the sides and the panels, because they are given
  // pointers to objects that must already exist.
  engine::GameObject* controller_object = Place("VolleyballController", {0, 0, 0});
  auto* match = controller_object->AddComponent<volleyball::VolleyballController>();
  // The controller takes the transform of the object that carries Interface, not the component
  // itself.
  match->_Interface = &refs_object->transform();
  match->_krab = crab;
  match->_effects = BuildFireworks();
  match->_tutor = BuildTutorial();
  match->isFirsHit = true;

  engine::GameObject* menu_object = Place("Menu", {0, 0, 0});
  auto* menu_refs = Place("MenuInterface", {0, 0, 0})->AddComponent<volleyball::MenuInterface>();
  menu_refs->Buttons = {pause_button, exit_button};
  menu_refs->exitPanel = exit;
  auto* menu = menu_object->AddComponent<volleyball::MenuController>();
  menu->Interface = menu_refs;
  menu->_clouds = BuildClouds();
  menu->_text = BuildCountdown();
  menu_object->AddComponent<volleyball::SceneValleyController>();
  // Connected last, because the menu controller did not exist yet when the exit button was made.
  exit_button->OnClick +=
      engine::Callback<void()>(menu, &volleyball::MenuController::ExitButton_Click);
}

}  // namespace content
