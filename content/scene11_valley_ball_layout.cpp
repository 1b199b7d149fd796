// Sections: the screen's edges, the beach (sea, sand, net, boat, waves, crab), the two sides, the
// ball, the match's controllers, the panels and controls, the in-game bar, and the layout that
// wires them.
#include "content/scene11_valley_ball_layout.h"

#include <string>
#include <type_traits>
#include <vector>

#include "content/kit/overlays.h"
#include "content/kit/ui.h"
#include "content/kit/world.h"
#include "engine/animation/animator.h"
#include "engine/callback.h"
#include "engine/camera.h"
#include "engine/objects/game_object.h"
#include "engine/objects/particle_system.h"
#include "engine/objects/sorting_layers.h"
#include "engine/objects/text_mesh.h"
#include "engine/objects/transform.h"
#include "engine/physics/collider2d.h"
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
#include "volleyball/shell/border.h"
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

using volleyball::Ball;

// The camera shows up to y 5, so a panel resting at 12 is out of sight: the 4.5 high pause panel
// reaches down to 12 - 2.25 = 9.75. The panels' buttons are placed in world units and add this
// point to their own offsets; moving the rest point moves them with their panel.
constexpr engine::Vector3 kPanelRest = {0, 12, 0};
// The pause and exit panels draw over everything, the ball and the hint included.
constexpr const char* kPanels = "Panels";
constexpr engine::Color kSand = {0.93f, 0.84f, 0.6f, 1};
constexpr engine::Color kSea = {0.2f, 0.55f, 0.8f, 1};

constexpr engine::Color32 kWhite = {255, 255, 255, 255};
// Where the side edges of the 1920 x 1080 screen the match is laid out on stand: the camera
// shows 5 units up and down.
constexpr float kScreenEdgeX = 5.0f * 1920 / 1080;

// A collider button of the match with its face and 2D collider.
template <class Kind>
Kind* ColliderButton(std::string name, engine::Vector3 position, engine::Vector2 size,
                     engine::Color color, std::string label, engine::GameObject* parent = nullptr,
                     const char* layer = "UI") {
  // The face and the touch box share one size, so a press counts where the button is seen. The
  // caption's order, 121, puts it just over the face at 120. The Kind component goes on last, when
  // the sprite, the collider and the caption are already there. The position is in world units
  // even with a parent, as the panel buttons show.
  engine::GameObject* object = kit::Place(std::move(name), position, parent);
  kit::Sprite(*object, {.color = color, .size = size, .order = 120, .layer = layer});
  kit::TapBox(*object, size);
  engine::GameObject* caption = kit::Child(*object, "Label", {0, 0, 0});
  kit::Text(
      *caption,
      {.text = std::move(label), .height = 0.35f, .color = kWhite, .order = 121, .layer = layer});
  return object->AddComponent<Kind>();
}

// An object on the left or right edge of the screen, whatever the screen's shape: laid out on the
// edge of the 1920 x 1080 screen, a Border puts it on the edge of the screen it is made on, and
// what stands under it keeps its distance from that edge.
engine::GameObject* ScreenEdge(std::string name, volleyball::Border::BorderSide side, float y) {
  // The laid-out edge is 5 * 1920 / 1080 = 8.89 units from the centre, negative on the left.
  const float x = side == volleyball::Border::BorderSide::Left ? -kScreenEdgeX : kScreenEdgeX;
  engine::GameObject* edge = kit::Place(std::move(name), {x, y, 0});
  edge->AddComponent<volleyball::Border>()->Side = side;
  return edge;
}

// ---- The beach

// As wide as the widest phone shows the beach (21.6:9, 24 units across), so no screen shape sees
// past its sides.
constexpr float kBeachWidth = 24;

// The three strips overlap a little so that no gap shows between them: the sky spans y 3 to 5.4,
// the sea -0.2 to 3.2 and the sand -6.3 to -0.1. The rising orders, -12 to -10, let the nearer
// strip cover the seam. Changing a height or a centre means checking both neighbours.
void BuildBeach() {
  kit::Sprite(*kit::Place("Sky", {0, 4.2f, 5}), {.color = {0.55f, 0.8f, 0.95f, 1},
                                                 .size = {kBeachWidth, 2.4f},
                                                 .order = -12,
                                                 .layer = "Background"});
  kit::Sprite(*kit::Place("Sea", {0, 1.5f, 5}),
              {.color = kSea, .size = {kBeachWidth, 3.4f}, .order = -11, .layer = "Background"});
  kit::Sprite(*kit::Place("Sand", {0, -3.2f, 5}),
              {.color = kSand, .size = {kBeachWidth, 6.2f}, .order = -10, .layer = "Background"});
  kit::Sprite(*kit::Place("Net", {0, -0.6f, 0.8f}),
              {.color = {0.95f, 0.95f, 0.95f, 1}, .size = {0.15f, 3}, .order = 10});

  // The boat starts on its left bound with its side set to Right, so the whole stretch from -8 to
  // 8 lies ahead of it. Order -9 draws it over the sky and the sea and under the waves.
  engine::GameObject* boat = kit::Place("Boat", {-8, 3.3f, 5});
  kit::Sprite(
      *boat,
      {.color = {0.85f, 0.35f, 0.2f, 1}, .size = {1.4f, 0.9f}, .order = -9, .layer = "Background"});
  auto* sailing = boat->AddComponent<volleyball::C_Boat>();
  sailing->side = volleyball::C_Boat::Side::Right;
  sailing->bounds = {.minX = -8, .maxX = 8};

  engine::GameObject* waves = kit::Place("Waves", {0, 0, 5});
  auto* activator = waves->AddComponent<volleyball::C_WaveActivator>();
  // The waves stand 4 units apart, at x -2, 2, 6 and 10. The last begins at 10 - 1.1 = 8.9, just
  // past the edge of a 16:9 screen, so where it is laid out it shows on wider screens. They go
  // into the activator's list hidden, in the order of their numbers.
  for (int n = 1; n <= 4; ++n) {
    engine::GameObject* wave =
        kit::Point("Wave (" + std::to_string(n) + ")", {-6.0f + 4.0f * n, 0.5f, 5}, waves);
    kit::Sprite(
        *wave,
        {.color = {0.85f, 0.95f, 1, 1}, .size = {2.2f, 0.15f}, .order = -8, .layer = "Background"});
    wave->SetActive(false);
    activator->_waves.push_back(wave);
  }
}

// The crab hangs on a walker at the same world point, so its local position starts at zero: moving
// the walker carries the crab along, while the crab can also move on its own within it. The
// animator and the component both sit on the crab, not on the walker.
volleyball::C_Krab* BuildCrab() {
  engine::GameObject* walker = kit::Place("KrabWalker", {-6.5f, -3.8f, 0});
  engine::GameObject* crab = kit::Place("Krab", {-6.5f, -3.8f, 0}, walker);
  kit::Sprite(*crab, {.color = {0.9f, 0.25f, 0.2f, 1}, .size = {0.7f, 0.45f}, .order = 5});
  kit::AnimatorOf(*crab, "Volleyball/Krab");
  return crab->AddComponent<volleyball::C_Krab>();
}

// ---- The sides

struct Member {
  const char* name;
  engine::Vector3 position;  // on the ground
  // The body stands at z 0, so this offset is also the world z of the catch point.
  float depth;               // of its catch point
  engine::Color color;
  engine::Vector2 size;
};

// Within the side, a member standing lower on the screen is nearer and has the greater depth: mama
// at y -0.6 has 0.65, Ferlo at y -3.4 has 1. Keep the two in step when moving a member. The order
// of the rows becomes the order of the TamsisFamily list.
constexpr Member kFamily[] = {
    {"Tamsi", {-2.6f, -1.2f, 0}, 0.8f, {0.95f, 0.5f, 0.65f, 1}, {0.8f, 1.4f}},
    {"Ferlo", {-2.4f, -3.4f, 0}, 1, {0.35f, 0.6f, 0.95f, 1}, {0.8f, 1.4f}},
    {"Bomsel_mama", {-5, -0.6f, 0}, 0.65f, {0.8f, 0.4f, 0.8f, 1}, {1, 1.9f}},
    {"Bomsel_papa", {-5.2f, -3, 0}, 0.9f, {0.3f, 0.5f, 0.35f, 1}, {1.1f, 2}},
};
// The same rule holds here, from 0.6 at y 1.4 to 0.85 at y -0.4. The x values must stay above 0,
// as BuildMember reads the side of the court from their sign.
constexpr Member kDolphins[] = {
    {"Dolphin (1)", {2.6f, 0.6f, 0}, 0.7f, {0.45f, 0.55f, 0.7f, 1}, {1.3f, 1}},
    {"Dolphin (2)", {5, 1.4f, 0}, 0.6f, {0.45f, 0.55f, 0.7f, 1}, {1.3f, 1}},
    {"Dolphin (3)", {4, -0.4f, 0}, 0.85f, {0.45f, 0.55f, 0.7f, 1}, {1.3f, 1}},
};

// The member's body, its catch and fall points, its effect, catch flash and (dolphins) the
// jump of a last catcher whose throw was missed, its first child.
template <class Side>
Side* BuildMember(const Member& m, const char* controller, const char* effect_controller) {
  // Used for both sides of the court; the Side type decides which component the body gets and
  // whether the jump child exists. The points and effects are children, so they follow the body
  // when it moves.
  engine::GameObject* body = kit::Place(m.name, m.position);
  auto* member = body->AddComponent<Side>();
  if constexpr (std::is_same_v<Side, volleyball::DolphinsFamilyMember>) {
    // This child must be made before the catch point and the others below to be the body's first
    // child; a child added ahead of it would take that place. The family's bodies have no such
    // child, and there the catch point comes first.
    engine::GameObject* jump = kit::Child(*body, "jump", {0, 0, 0});
    kit::AnimatorOf(*jump, "Volleyball/Jump");
  }
  kit::Sprite(*body, {.color = m.color, .size = m.size, .order = 8});
  kit::Collider(*body, {.size = {m.size.x, m.size.y, 1}});
  member->_animator = kit::AnimatorOf(*body, controller);
  // The point lies 0.4 above the head, measured from the body's centre. For Tamsi, 1.4 high and
  // standing at y -1.2, that is 0.7 + 0.4 = 1.1 up, so her catch point is at (-2.6, -0.1, 0.8).
  engine::GameObject* catch_point = kit::Child(*body, "catch", {0, m.size.y / 2 + 0.4f, m.depth});
  member->TargetPos = &catch_point->transform();
  // The fall point lies towards the net: to the right for the family, whose x is below 0, and to
  // the left for the dolphins. Tamsi at (-2.6, -1.2) gets (-1.7, -1.8).
  engine::GameObject* fall_point =
      kit::Child(*body, "fall", {m.position.x < 0 ? 0.9f : -0.9f, -0.6f, 0});
  member->FallPos = &fall_point->transform();
  // A flat strip at the feet, 0.4 wider than the body so that it shows on both sides; order 7
  // keeps it behind the body's 8.
  engine::GameObject* glow = kit::Child(*body, "effect", {0, -m.size.y / 2, 0});
  kit::Sprite(*glow, {.color = {1, 1, 0.6f, 0.7f}, .size = {m.size.x + 0.4f, 0.3f}, .order = 7});
  member->_effect = kit::AnimatorOf(*glow, effect_controller);
  // As high over the head as the catch point, but at the body's own depth, z 0.
  engine::GameObject* flash = kit::Child(*body, "schelk", {0, m.size.y / 2 + 0.4f, 0});
  member->schelk_effect = kit::AnimatorOf(*flash, "Volleyball/Flash");
  return member;
}

// ---- The ball

Ball* BuildBall() {
  // The shadow is an object of its own and not a child of the ball, so the ball's height does not
  // carry it along; the ball gets its renderer through _shadow. Both start above the view, which
  // ends at y 5. Order 4 puts the shadow under the crab and the players, while the ball is drawn
  // in its own layer.
  engine::GameObject* shadow = kit::Place("BallShadow", {0, 6, 0});
  auto* shade =
      kit::Sprite(*shadow, {.color = {0.2f, 0.2f, 0.2f, 0.5f}, .size = {0.6f, 0.2f}, .order = 4});
  engine::GameObject* object = kit::Place("Ball", {0, 7, 1});
  kit::Sprite(*object, {.color = {1, 1, 1, 1}, .size = {0.6f, 0.6f}, .order = 40, .layer = "Ball"});
  kit::AnimatorOf(*object, "Volleyball/Ball");
  auto* ball = object->AddComponent<Ball>();
  ball->Speed = 2.5f;
  ball->_shadow = shade;
  return ball;
}

// ---- Panels and controls

volleyball::PausePanel* BuildPausePanel() {
  engine::GameObject* object = kit::Place("PausePanel", kPanelRest);
  kit::Sprite(
      *object,
      {.color = {0.15f, 0.25f, 0.45f, 0.92f}, .size = {7, 4.5f}, .order = 100, .layer = kPanels});
  auto* panel = object->AddComponent<volleyball::PausePanel>();
  panel->Speed = 6;
  engine::GameObject* score = kit::Child(*object, "PauseScore", {0, 1.2f, 0});
  panel->ScoreText = kit::Text(
      *score, {.text = "0 : 0", .height = 0.8f, .color = kWhite, .order = 110, .layer = kPanels});
  // The score text above is a child placed relative to the panel, but ColliderButton takes a world
  // position, hence the sums with kPanelRest. The panels' own layer is passed for the same reason
  // as on the panel: in the default "UI" layer the button would not be drawn with it.
  auto* play = ColliderButton<volleyball::ScaleButton>(
      "PlayRestart", {kPanelRest.x - 1.3f, kPanelRest.y - 0.8f, 0}, {1.6f, 1.2f},
      {0.3f, 0.8f, 0.35f, 1}, "play", object, kPanels);
  // The panel keeps the renderer of this button's face and can change its picture. Nothing here
  // fills ButtonSprites, so the panel must bring at least two entries of its own by the time it
  // has been added.
  panel->PlayRestartButton = play->gameObject().GetComponent<engine::SpriteRenderer>();
  panel->PlayRestartButton->sprite = panel->ButtonSprites[1];
  play->OnClick +=
      engine::Callback<void()>(panel, &volleyball::PausePanel::OnPlayRestart_ButtonClick);
  auto* menu = ColliderButton<volleyball::ScaleButton>(
      "PauseMenu", {kPanelRest.x + 1.3f, kPanelRest.y - 0.8f, 0}, {1.6f, 1.2f},
      {0.9f, 0.6f, 0.2f, 1}, "menu", object, kPanels);
  menu->OnClick += engine::Callback<void()>(panel, &volleyball::PausePanel::OnMenu_ButtonClick);
  // Hidden last, once its buttons and callbacks are in place.
  object->SetActive(false);
  return panel;
}

// The "yes" button runs the same OnMenu_ButtonClick as the pause panel's menu button, so both ways
// out of the match share one path. This is why the pause panel has to be built first and passed
// in. The "no" button just hides this panel.
volleyball::ExitPanel* BuildExitPanel(volleyball::PausePanel& pause) {
  engine::GameObject* object = kit::Place("ExitPanel", kPanelRest);
  kit::Sprite(
      *object,
      {.color = {0.35f, 0.2f, 0.4f, 0.92f}, .size = {6, 4}, .order = 100, .layer = kPanels});
  auto* panel = object->AddComponent<volleyball::ExitPanel>();
  panel->Speed = 6;
  engine::GameObject* question = kit::Child(*object, "ExitText", {0, 1, 0});
  panel->Text =
      kit::Text(*question, {.height = 0.8f, .color = kWhite, .order = 110, .layer = kPanels});
  auto* yes = ColliderButton<volleyball::ScaleButton>(
      "ExitYes", {kPanelRest.x - 1.2f, kPanelRest.y - 0.8f, 0}, {1.6f, 1.2f},
      {0.3f, 0.8f, 0.35f, 1}, "yes", object, kPanels);
  yes->OnClick += engine::Callback<void()>(&pause, &volleyball::PausePanel::OnMenu_ButtonClick);
  auto* no = ColliderButton<volleyball::ScaleButton>(
      "ExitNo", {kPanelRest.x + 1.2f, kPanelRest.y - 0.8f, 0}, {1.6f, 1.2f}, {0.85f, 0.3f, 0.3f, 1},
      "no", object, kPanels);
  no->OnClick += engine::Callback<void()>(panel, &volleyball::ExitPanel::HidePanel);
  object->SetActive(false);
  return panel;
}

// Unlike the pause and exit panels, this one is a bare text on the panel's own object, stays
// active and stands in view from the start. The text is made white and then turned yellow; the
// second colour is the one that counts.
volleyball::WinPanel* BuildWinPanel() {
  engine::GameObject* object = kit::Place("WinPanel", {0, 1.6f, 0});
  auto* panel = object->AddComponent<volleyball::WinPanel>();
  panel->Text = kit::Text(*object, {.height = 1.2f, .color = kWhite, .order = 130, .layer = "UI"});
  panel->Text->color = {255, 230, 60, 255};
  return panel;
}

volleyball::C_CloudEffect* BuildClouds() {
  engine::GameObject* object = kit::Place("Clouds", {0, 0, 0});
  auto* clouds = object->AddComponent<volleyball::C_CloudEffect>();
  // Four clouds of 9.2 x 5.2 close the curtain without a seam: the left pair reaches x 0.1 and the
  // right pair begins at -0.1, while the upper pair reaches down to -0.4 and the lower pair up to
  // 0. Shrinking a cloud or spreading the places further opens a gap in the middle.
  const engine::Vector3 places[] = {
      {-4.5f, 2.2f, 0}, {4.5f, 2.2f, 0}, {-4.5f, -2.6f, 0}, {4.5f, -2.6f, 0}};
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* cloud =
        kit::Place("Cloud (" + std::to_string(i + 1) + ")", places[i], object);
    kit::Sprite(*cloud,
                {.color = {0.97f, 0.97f, 1, 1}, .size = {9.2f, 5.2f}, .order = 90, .layer = "up5"});
  }
  return clouds;
}

volleyball::C_TextEffect* BuildCountdown() {
  // Over the sea, above the top of the white net, where the white digits read.
  engine::GameObject* object = kit::Place("CountdownText", {0, 2.3f, 0});
  // The net's top is at -0.6 + 1.5 = 0.9, and a text 2 high around y 2.3 begins near 1.3. The text
  // goes on before C_TextEffect, which shares its object, so it is there when the effect is added.
  kit::Text(*object, {.height = 2, .color = kWhite, .order = 140, .layer = "UI"});
  auto* text = object->AddComponent<volleyball::C_TextEffect>();
  text->_phrazes = {"3", "2", "1"};
  return text;
}

volleyball::C_Tuturial* BuildTutorial() {
  engine::GameObject* object = kit::Place("Tutorial", {0, 0, 0});
  // The shade is 12 high against a view of 10, and as wide as the beach, so it dims the court on
  // the widest screen too. At order 150 it covers the match's buttons and the countdown in the
  // "UI" layer; the hand is in the "timer" layer, apart from what it points at.
  kit::Sprite(*object,
              {.color = {0, 0, 0, 0.45f}, .size = {kBeachWidth, 12}, .order = 150, .layer = "UI"});
  auto* tutor = object->AddComponent<volleyball::C_Tuturial>();
  engine::GameObject* hand = kit::Place("Hand", {0, 0, 0}, object);
  kit::Sprite(*hand,
              {.color = {1, 0.85f, 0.7f, 1}, .size = {0.5f, 0.7f}, .order = 160, .layer = "timer"});
  tutor->_hand = hand;
  object->SetActive(false);
  return tutor;
}

engine::GameObject* BuildFireworks() {
  engine::GameObject* effects = kit::Place("Effects", {0, 0, 0});
  for (int n = 1; n <= 3; ++n) {
    // The bursts stand at x -4, 0 and 4. With playOnAwake and loop both off, they stay still until
    // something plays them, and then run once.
    engine::GameObject* burst = kit::Point("Fireworks (" + std::to_string(n) + ")",
                                           {-4.0f + 4.0f * (n - 1), 2.5f, 0}, effects);
    auto* fireworks = burst->AddComponent<engine::ParticleSystem>();
    fireworks->playOnAwake = false;
    fireworks->loop = false;
    fireworks->duration = 2;
    fireworks->startLifetime = 1;
  }
  return effects;
}

// ---- The in-game bar

volleyball::UiSkillButton* SkillButton(engine::GameObject& parent, std::string name,
                                       engine::Vector2 position, Ball::Efects efect, int player,
                                       engine::Color color, std::string label) {
  engine::Button* button = kit::MakeButton(parent, std::move(name),
                                           {.anchor = {0, 0},
                                            .position = position,
                                            .size = {158, 138},
                                            .color = {0.3f, 0.3f, 0.3f, 1},
                                            .label = std::move(label)});
  auto* skill = button->gameObject().AddComponent<volleyball::UiSkillButton>();
  // The fill has the button's full size, so a complete fill hides the grey face and a partial one
  // lets the rest of it show.
  engine::GameObject* fill = kit::Rect("Fill", button->gameObject(), {.size = {158, 138}});
  auto* image = fill->AddComponent<engine::Image>();
  image->color = color;
  image->type = engine::Image::Type::Filled;
  // The fill lies over the button's face; without this it would take the presses meant for the
  // button.
  image->raycastTarget = false;
  fill->transform().SetAsFirstSibling();  // under the label
  // The sparks' offset is half the button's size, 158 / 2 = 79 and 138 / 2 = 69, to the left and
  // down. Change it together with the size.
  engine::GameObject* sparks =
      kit::Rect("Sparks", button->gameObject(), {.position = {-79, -69}, .size = {20, 20}});
  auto* particles = sparks->AddComponent<engine::ParticleSystem>();
  particles->playOnAwake = false;
  skill->SkillImage = image;
  skill->SkillButton = button;
  skill->ParticleSystem = particles;
  skill->Efect = efect;
  // Player 1 is the family and 2 the dolphins, as the calls in BuildInGameBar pass them.
  skill->Player = player;
  skill->_time = 6;
  button->onClick.AddListener(engine::Callback<void()>(skill, &volleyball::UiSkillButton::Enable));
  return skill;
}

engine::GameObject* BuildInGameBar(volleyball::Interface& refs) {
  engine::GameObject* canvas = kit::MakeCanvas("Canvas");
  engine::GameObject* bar = kit::Rect("PanelInGame", *canvas, {.stretch = true});
  engine::GameObject* score =
      kit::Rect("ScoreText", *bar, {.anchor = {0.5f, 1}, .position = {0, -60}, .size = {400, 90}});
  auto* text = score->AddComponent<engine::Text>();
  text->fontSize = 64;
  text->alignment = engine::TextAnchor::MiddleCenter;
  text->color = {0.1f, 0.1f, 0.3f, 1};
  refs.UiScoreText = text;
  // The two rows mirror each other about the score: the family's balls stand at x -490 to -210 and
  // the dolphins' at 210 to 490. Both count from left to right, so number 1 is the outermost ball
  // of the family but the innermost of the dolphins.
  for (int n = 1; n <= 5; ++n) {
    const std::string number = std::to_string(n);
    engine::GameObject* ours =
        kit::Rect("BallBomsel (" + number + ")", *bar,
                  {.anchor = {0.5f, 1}, .position = {-560.0f + 70 * n, -60}, .size = {56, 56}});
    kit::Face(*ours, {.color = {0.95f, 0.5f, 0.65f, 1}});
    engine::GameObject* theirs =
        kit::Rect("BallDolphin (" + number + ")", *bar,
                  {.anchor = {0.5f, 1}, .position = {140.0f + 70 * n, -60}, .size = {56, 56}});
    kit::Face(*theirs, {.color = {0.45f, 0.55f, 0.7f, 1}});
  }
  SkillButton(*bar, "SkillPower", {120, 100}, Ball::Efects::Power, 1, {1, 0.8f, 0.2f, 1}, "Power");
  SkillButton(*bar, "SkillHide", {300, 100}, Ball::Efects::Hide, 1, {0.6f, 0.9f, 0.6f, 1}, "Hide");
  // An empty rectangle of no size in the bar's lower left corner, so the buttons under it use the
  // same coordinates as the family's. It lets the dolphins' skills be shown or hidden together. On
  // a canvas 1920 wide their places mirror the family's: 1920 - 300 = 1620 and 1920 - 120 = 1800.
  engine::GameObject* dolphin_skills =
      kit::Rect("DolphinSkills", *bar, {.anchor = {0, 0}, .size = {0, 0}});
  SkillButton(*dolphin_skills, "DolphinPower", {1620, 100}, Ball::Efects::Power, 2,
              {1, 0.8f, 0.2f, 1}, "Power");
  SkillButton(*dolphin_skills, "DolphinHide", {1800, 100}, Ball::Efects::Hide, 2,
              {0.6f, 0.9f, 0.6f, 1}, "Hide");
  bar->AddComponent<volleyball::Ui>()->DolphinSkisl = dolphin_skills;
  // Added once the score balls are on the bar, so they exist from its first moment.
  bar->AddComponent<volleyball::VolleyBallScoreController>();
  kit::MakePhotoOverlay();
  return bar;
}

}  // namespace

void BuildScene11ValleyBall(engine::Scene&) {
  // These layers must exist before the first sprite that names them. "Background", "UI" and "up5"
  // are used here too but not added, so they have to be known already. "Panels" comes last, to lie
  // over the other two.
  for (const char* layer : {"Ball", "timer", kPanels})
    engine::SortingLayers::Current().Add(layer);
  // The camera comes before the code that reads Camera::main() and before the Borders, which place
  // themselves by the screen.
  kit::MakeCamera();
  BuildBeach();
  volleyball::C_Krab* crab = BuildCrab();

  engine::GameObject* refs_object = kit::Place("Interface", {0, 0, 0});
  auto* refs = refs_object->AddComponent<volleyball::Interface>();
  for (const Member& m : kFamily) {
    refs->TamsisFamily.push_back(
        BuildMember<volleyball::TamsisFamilyMember>(m, "Volleyball/Member", "Volleyball/Glow"));
    // The family's glow starts hidden; the dolphins' waves, built by the same template, stay
    // active.
    refs->TamsisFamily.back()->_effect->gameObject().SetActive(false);
  }
  for (const Member& m : kDolphins)
    refs->Dolphins.push_back(
        BuildMember<volleyball::DolphinsFamilyMember>(m, "Volleyball/Member", "Volleyball/Waves"));
  refs->ball = BuildBall();
  refs->MainCamera = engine::Camera::main();

  volleyball::PausePanel* pause = BuildPausePanel();
  refs->pausePanel = pause;
  refs->winPanel = BuildWinPanel();
  volleyball::ExitPanel* exit = BuildExitPanel(*pause);
  // The bar writes its score text into refs, so the Interface component must exist by now.
  BuildInGameBar(*refs);

  // The pause and exit buttons keep to the screen's top corners.
  engine::GameObject* right_edge =
      ScreenEdge("RightEdge", volleyball::Border::BorderSide::Right, 3.9f);
  engine::GameObject* left_edge =
      ScreenEdge("LeftEdge", volleyball::Border::BorderSide::Left, 3.9f);
  // The button's x, 7.6, is 1.29 inside the laid-out edge at 8.89, and that is the distance it
  // keeps; the exit button mirrors it on the left.
  auto* pause_button = ColliderButton<volleyball::SpriteButton>(
      "PauseButton", {7.6f, 3.9f, 0}, {0.9f, 0.9f}, {0.95f, 0.95f, 0.95f, 1}, "II", right_edge);
  pause_button->SelectButtonSprite = "pause_selected";
  refs->PauseButton = pause_button;
  // The pause panel is given the button's collider when it is shown. The callback keeps it as a
  // handle and resolves it at the click, not when it is wired, and is bound to the panel it calls.
  engine::Handle<engine::BoxCollider2D> pause_collider =
      pause_button->gameObject().GetComponent<engine::BoxCollider2D>();
  pause_button->OnClick += engine::Callback<void()>::Bind(
      pause, [pause, pause_collider] { pause->ShowPanel(pause_collider.get()); });
  // Its click is wired at the very end, because the menu controller it calls does not exist yet.
  auto* exit_button = ColliderButton<volleyball::ScaleButton>(
      "ExitButton", {-7.6f, 3.9f, 0}, {0.9f, 0.9f}, {0.95f, 0.6f, 0.6f, 1}, "X", left_edge);

  engine::GameObject* controller_object = kit::Place("VolleyballController", {0, 0, 0});
  auto* match = controller_object->AddComponent<volleyball::VolleyballController>();
  // The match gets the transform of the Interface object, not the component, so the component must
  // stay on that same object.
  match->_Interface = &refs_object->transform();
  match->_krab = crab;
  match->_effects = BuildFireworks();
  match->_tutor = BuildTutorial();
  match->isFirsHit = true;

  engine::GameObject* menu_object = kit::Place("Menu", {0, 0, 0});
  auto* menu_refs =
      kit::Place("MenuInterface", {0, 0, 0})->AddComponent<volleyball::MenuInterface>();
  menu_refs->Buttons = {pause_button, exit_button};
  menu_refs->exitPanel = exit;
  auto* menu = menu_object->AddComponent<volleyball::MenuController>();
  menu->Interface = menu_refs;
  menu->_clouds = BuildClouds();
  menu->_text = BuildCountdown();
  // Shares the menu's object and goes on after the menu controller has its interface, clouds and
  // countdown.
  menu_object->AddComponent<volleyball::SceneValleyController>();
  exit_button->OnClick +=
      engine::Callback<void()>(menu, &volleyball::MenuController::ExitButton_Click);
}

}  // namespace content
