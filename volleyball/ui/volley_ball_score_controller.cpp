/*
 * Lights two rows of ball images from the match score. Start subscribes to the score's change
 * event, gathers the images by scene name and dims them. Each change then runs through
 * Score_OnScoreChange to RebuildBalls, and OnDisable drops the subscription.
 */
#include "volleyball/ui/volley_ball_score_controller.h"

#include <algorithm>
#include <string>

#include "engine/callback.h"
#include "engine/log.h"
#include "engine/objects/game_object.h"
#include "volleyball/match/volleyball_controller.h"

namespace volleyball {
namespace {

// Builds names such as "BallBomsel (3)", so the prefix must end with the open bracket. A ball that
// isn't found or has no image adds no entry, which can leave the list shorter than kBalls.
void Collect(const std::string& prefix, std::vector<engine::Handle<engine::Image>>& list) {
  for (int n = 1; n <= VolleyBallScoreController::kBalls; ++n) {
    engine::GameObject* ball = engine::GameObject::Find(prefix + std::to_string(n) + ")");
    if (engine::Image* image = ball ? ball->GetComponent<engine::Image>() : nullptr)
      list.push_back(image);
  }
}

void Light(const std::vector<engine::Handle<engine::Image>>& list, int points) {
  // Clamping to the list's size keeps the index valid: with five images, 7 points light 5 and a
  // negative score lights none.
  const int lit = std::clamp(points, 0, static_cast<int>(list.size()));
  for (int i = 0; i < lit; ++i) {
    if (list[i])
      list[i]->color.a = 1;
  }
}

// Subscribing and unsubscribing both build their callback here, so they name the same object and
// method.
engine::Callback<void(Score&)> Listener(VolleyBallScoreController* self) {
  return engine::Callback<void(Score&)>(self, &VolleyBallScoreController::Score_OnScoreChange);
}

}  // namespace

void VolleyBallScoreController::Start() {
  VolleyballController = volleyball::VolleyballController::Instance;
  if (VolleyballController)
    VolleyballController->Score->OnScoreChange += Listener(this);
  Collect("BallBomsel (", list_BomselBalls);
  Collect("BallDolphin (", list_DolphinBalls);
  for (auto* list : {&list_DolphinBalls, &list_BomselBalls}) {
    for (const auto& ball : *list) {
      if (ball)
        ball->color.a = kDim;
    }
  }
}

void VolleyBallScoreController::OnDisable() {
  if (VolleyballController)
    VolleyballController->Score->OnScoreChange -= Listener(this);
}

void VolleyBallScoreController::Score_OnScoreChange(Score& obj) {
  engine::Log::Info(std::to_string(obj.FirstPlayer()) + "   " + std::to_string(obj.SecondPlayer()));
  RebuildBalls();
}

void VolleyBallScoreController::RebuildBalls() {
  if (!VolleyballController)
    return;
  Light(list_BomselBalls, VolleyballController->Score->FirstPlayer());
  Light(list_DolphinBalls, VolleyballController->Score->SecondPlayer());
}

}  // namespace volleyball
