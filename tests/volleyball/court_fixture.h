// A small court for the match's rules: a booted engine with a seeded random source and the
// packaged resources (10 frames a second), a camera, two family members ("Tamsi", "Ferlo") and two
// dolphins ("Dolphin (1)", "Dolphin (2)") with their catch and fall points and animators, the ball
// and its shadow, and the match controller over an Interface, all made in one build so their
// creation hooks see their references. The match's static state is put back after each test.
//
//   class RallyTest : public volleyball::tests::CourtTest {};
//   TEST_F(RallyTest, ...) { ball_->Flight(dolphin1_, {}); Tick(30); ... }
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "engine/objects/sprite_renderer.h"
#include "engine/objects/world.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "volleyball/match/ball.h"
#include "volleyball/match/dolphins_family_member.h"
#include "volleyball/match/match_interface.h"
#include "volleyball/match/tamsis_family_member.h"
#include "volleyball/match/volleyball_controller.h"
#include "volleyball/ui/menu_controller.h"
#include "volleyball/ui/pause_panel.h"
#include "volleyball/ui/ui_skill_button.h"

namespace volleyball::tests {

inline engine::EngineOptions CourtOptions() {
  engine::EngineOptions options;
  options.random_seed = 5;
  options.resources_folder = BOMSEL_CONTENT_DIR;
  return options;
}

class CourtTest : public ::testing::Test {
 protected:
  explicit CourtTest(engine::EngineOptions options = CourtOptions()) : engine_(options) {
    engine_.scenes().Register("Test", 0, nullptr);
    engine_.Boot("Test");
    engine::World::Current().BeginConstruction();
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5;
    eye->transform().set_position({0, 0, -10});
    tamsi_ = Member<TamsisFamilyMember>("Tamsi", {-4, -1, 0});
    ferlo_ = Member<TamsisFamilyMember>("Ferlo", {-4, -3, 0});
    dolphin1_ = Member<DolphinsFamilyMember>("Dolphin (1)", {4, 0, 0});
    dolphin2_ = Member<DolphinsFamilyMember>("Dolphin (2)", {4, -3, 0});
    engine::GameObject* shadow = engine::GameObject::Create("BallShadow");
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    ball->AddComponent<engine::SpriteRenderer>();
    ball->AddComponent<engine::Animator>()->SetController("Volleyball/Ball");
    ball_ = ball->AddComponent<Ball>();
    ball_->_shadow = shadow->AddComponent<engine::SpriteRenderer>();
    ball->transform().set_position({0, 0, 1});
    engine::GameObject* refs = engine::GameObject::Create("Interface");
    refs_ = refs->AddComponent<Interface>();
    refs_->Dolphins = {dolphin1_, dolphin2_};
    refs_->TamsisFamily = {tamsi_, ferlo_};
    refs_->ball = ball_;
    engine::GameObject* pause = engine::GameObject::Create("PausePanel");
    pause->transform().set_position({0, 12, 0});
    refs_->pausePanel = pause->AddComponent<PausePanel>();
    pause->SetActive(false);
    match_ =
        engine::GameObject::Create("VolleyballController")->AddComponent<VolleyballController>();
    match_->_Interface = &refs->transform();
    match_->isFirsHit = false;
    engine::World::Current().EndConstruction();
  }

  template <class Side>
  Side* Member(std::string name, engine::Vector3 at) {
    engine::GameObject* body = engine::GameObject::Create(std::move(name));
    body->transform().set_position(at);
    auto* member = body->AddComponent<Side>();
    engine::GameObject* jump = engine::GameObject::Create("jump");
    jump->transform().SetParent(&body->transform(), false);
    jump->AddComponent<engine::Animator>()->SetController("Volleyball/Jump");
    body->AddComponent<engine::BoxCollider>()->size = {1, 1.5f, 1};
    member->_animator = body->AddComponent<engine::Animator>();
    member->_animator->SetController("Volleyball/Member");
    engine::GameObject* catch_point = engine::GameObject::Create("catch");
    catch_point->transform().SetParent(&body->transform(), false);
    catch_point->transform().set_position({at.x, at.y + 1, 1});
    member->TargetPos = &catch_point->transform();
    engine::GameObject* fall_point = engine::GameObject::Create("fall");
    fall_point->transform().SetParent(&body->transform(), false);
    fall_point->transform().set_position({at.x, at.y - 1, 0});
    member->FallPos = &fall_point->transform();
    engine::GameObject* glow = engine::GameObject::Create("effect");
    glow->transform().SetParent(&body->transform(), false);
    member->_effect = glow->AddComponent<engine::Animator>();
    return member;
  }

  // Frames of 0.1 s: ten of them make exactly one second.
  void Tick(int frames = 1, double seconds = 0.1) {
    for (int i = 0; i < frames; ++i)
      engine_.Tick(seconds);
  }

  engine::Engine engine_;
  engine::LogCapture log_;
  TamsisFamilyMember* tamsi_ = nullptr;
  TamsisFamilyMember* ferlo_ = nullptr;
  DolphinsFamilyMember* dolphin1_ = nullptr;
  DolphinsFamilyMember* dolphin2_ = nullptr;
  Ball* ball_ = nullptr;
  Interface* refs_ = nullptr;
  VolleyballController* match_ = nullptr;
};

}  // namespace volleyball::tests
