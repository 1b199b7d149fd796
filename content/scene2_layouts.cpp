// Sections: the coins (check and templates), the shop "Scene2", the departure
// "Scene2_End".
#include "content/scene2_layouts.h"

#include <string>
#include <vector>

#include "content/story_scene_parts.h"
#include "content/story_stage.h"
#include "engine/log.h"
#include "scenes/scene02/scene2.h"
#include "scenes/scene02/scene2_end.h"
#include "story/drag/drag_game_child.h"
#include "story/drag/drag_game_parent.h"

namespace content {
namespace {

// Every coin belongs on the till.
constexpr int kTillNumber = 1;
constexpr engine::Color kGold = {0.95f, 0.78f, 0.2f, 1};
// Shared by the tray and the coins, so moving it keeps the coins on the tray. The tray is 1.3 high
// and the widest shop coin, the 10, is 1.1 across.
constexpr float kTrayY = -3.3f;

// One spelling for registering and for loading: if the two paths differed, BuildScene2 would find
// no template and log an error for the coin.
std::string CoinName(int value) {
  return "coin_" + std::to_string(value);
}

// Runs when a template is instantiated, not when it is registered. The diameter grows with the
// value, from 0.74 for the 1 to 1.1 for the 10, and the tap box has the same size as the drawn
// coin.
void BuildCoin(engine::GameObject& coin, int value) {
  const float diameter = 0.7f + 0.04f * static_cast<float>(value);
  stage::Sprite(coin, kGold, {diameter, diameter}, 20)->sprite = std::to_string(value);
  story::TapBox(coin, {diameter, diameter});
  stage::AnimatorOf(coin, "Scene2/Coin");
  auto* piece = coin.AddComponent<Bomsel::DragGame_Child>();
  piece->number = kTillNumber;
  piece->objValue = value;
  piece->isNeedChangeSortingLayer = true;
  piece->dragSortingLayerName = "up5";
}

}  // namespace

// ---- The coins

std::string CheckCoinValues(std::span<const int> values) {
  // paid[p]: some coins sum to exactly p.
  std::vector<bool> paid(Bomsel::Scene2::kHighestPrice + 1, false);
  // The sum 0 is paid by taking no coin; every other entry is built up from this one.
  paid[0] = true;
  // Prices go upwards because paid[p] reads smaller sums that must already be settled. A value may
  // be used again, since paid[p - value] can contain it too.
  for (int p = 1; p <= Bomsel::Scene2::kHighestPrice; ++p) {
    // The tests on value come before the lookup, so a zero or negative value is passed over and
    // the index stays between 0 and p - 1.
    for (int value : values)
      paid[p] = paid[p] || (value > 0 && value <= p && paid[p - value]);
  }
  // Reports the lowest price that fails. With coins 5 and 10 and a lowest price of 5, the 5 is
  // paid, but 6 would need a sum of 1, so the answer names 6.
  for (int p = Bomsel::Scene2::kLowestPrice; p <= Bomsel::Scene2::kHighestPrice; ++p) {
    if (!paid[p])
      return "its coins cannot pay the price " + std::to_string(p) + " exactly";
  }
  return {};
}

// Has to run before BuildScene2, which loads the coins by these paths. The lambda copies the value
// because it can be called after the loop has ended.
void RegisterShopTemplates(engine::Resources& resources) {
  for (int value : kCoinValues) {
    resources.RegisterTemplate(std::string(Bomsel::Scene2::kCoinFolder) + CoinName(value),
                               engine::TransformKind::Plain,
                               [value](engine::GameObject& coin) { BuildCoin(coin, value); });
  }
}

// ---- The shop

void BuildScene2(engine::Scene& scene) {
  BuildScene2(scene, kCoinValues);
}

// The check comes before the first object is placed, so a refused set of coins leaves nothing half
// built. A set that passes still needs a registered template for each value.
void BuildScene2(engine::Scene&, std::span<const int> values) {
  if (const std::string broken = CheckCoinValues(values); !broken.empty()) {
    engine::Log::Error("Scene2: not built, " + broken);
    return;
  }
  story::MakeCamera();
  story::MakeInGameOverlay();
  story::MakeFotoOverlay();
  stage::Sprite(*stage::Place("wall", {0, 0, 5}), {0.95f, 0.9f, 0.75f, 1}, {20, 11}, -20,
                "Background");
  // The shelves hang at y 3.4, 2.0 and 0.6, drawn over the wall.
  for (int i = 0; i < 3; ++i) {
    const float y = 3.4f - 1.4f * static_cast<float>(i);
    stage::Sprite(*stage::Place("shelf" + std::to_string(i + 1), {-1, y, 5}),
                  {0.6f, 0.42f, 0.25f, 1}, {12, 0.25f}, -18, "Background");
  }
  // Drawing orders rise from here: counter -10, tray -5, till 0, deposit text 10, coins 20. A coin
  // therefore stays visible over the till.
  stage::Sprite(*stage::Place("counter", {0.8f, -3.2f, 2}), {0.55f, 0.35f, 0.2f, 1}, {12, 2.4f},
                -10);
  stage::Sprite(*stage::Place("tray", {0, kTrayY, 1}), {0.4f, 0.25f, 0.15f, 1}, {5.6f, 1.3f}, -5);

  engine::GameObject* till = stage::Place("Till", {4.3f, -1.5f, 0});
  stage::Sprite(*till, {0.3f, 0.3f, 0.35f, 1}, {1.8f, 1.4f}, 0);
  story::TapBox(*till, {1.8f, 1.4f});
  // The till carries the same number as the coins' pieces, which is what pairs them.
  till->AddComponent<Bomsel::DragGame_Parent>()->number = kTillNumber;
  engine::GameObject* deposit = stage::Place("TextCurrentDeposit", {4.3f, 0.1f, 0});
  // The text starts empty. Its colour channels run to 255, while sprite colours run to 1.
  story::WorldText(*deposit, "", 0.7f, {0, 0, 255, 255}, 10);
  stage::AnimatorOf(*deposit, "Scene2/DepositText");

  story::FamilyMember(story::kTamsi, {-3.6f, -3.4f, 0});

  // Coins stand 1.3 apart from x -2, so four of them reach x 1.9, within the tray's right edge at
  // 2.8. A missing template is logged and leaves a gap, as x still moves on.
  float x = -2;
  for (int value : values) {
    const std::string path = std::string(Bomsel::Scene2::kCoinFolder) + CoinName(value);
    if (const engine::ObjectTemplate* coin = engine::Resources::Current().LoadTemplate(path))
      engine::Instantiate(*coin, engine::Vector3{x, kTrayY, 0});
    else
      engine::Log::Error("Scene2: no coin template " + path);
    x += 1.3f;
  }
  stage::Place("Scene2", {0, 0, 0})->AddComponent<Bomsel::Scene2>();
}

// ---- The departure

void BuildScene2End(engine::Scene&) {
  story::MakeCamera();
  story::MakeInGameOverlay();
  story::MakeFotoOverlay();
  stage::Sprite(*stage::Place("sky", {0, 1.6f, 5}), {0.6f, 0.82f, 0.95f, 1}, {17.8f, 7}, -20,
                "Background");
  stage::Sprite(*stage::Place("pavement", {0, -3.6f, 5}), {0.75f, 0.72f, 0.68f, 1}, {17.8f, 2.8f},
                -20, "Background");
  // Also closes the seam between sky and pavement: the sky ends at y -1.9 and the pavement begins
  // at -2.2, while the road covers -2.5 to -0.9 one order above both.
  stage::Sprite(*stage::Place("road", {0, -1.7f, 5}), {0.4f, 0.4f, 0.42f, 1}, {17.8f, 1.6f}, -19,
                "Background");
  stage::Sprite(*stage::Place("shop", {-5, 1.4f, 4}), {0.9f, 0.55f, 0.45f, 1}, {7, 5.6f}, -18,
                "Background");
  stage::Sprite(*stage::Place("door", {-5, -0.2f, 4}), {0.45f, 0.3f, 0.2f, 1}, {1.6f, 2.4f}, -17,
                "Background");

  story::FamilyMember(story::kPapa, {-6.4f, -3.3f, 0});
  story::FamilyMember(story::kMama, {-5.4f, -3.3f, 0});
  story::FamilyMember(story::kFerlo, {-4.5f, -3.5f, 0});
  story::FamilyMember(story::kTamsi, {-3.7f, -3.5f, 0});
  story::WayPoint("Way_PApa", {3.2f, -2.1f});
  story::WayPoint("Way_Ferlo", {4.3f, -2.7f});
  story::WayPoint("Way_Mama", {5.4f, -2.1f});
  story::WayPoint("Way_Tamsi", {6.5f, -2.7f});

  engine::GameObject* car = stage::Place("car2", {1, -1.6f, 0});
  // The body gets the same point as its parent: positions are world ones, not offsets. With the
  // animator on the child, a clip that moves the body leaves the position of "car2" itself alone.
  engine::GameObject* body = stage::Place("blue car", {1, -1.6f, 0}, car);
  stage::Sprite(*body, {0.15f, 0.35f, 0.9f, 1}, {3.2f, 1.3f}, 5);
  stage::AnimatorOf(*body, "BlueCar");
  story::WayPoint("Way_Car", {14, -1.6f});

  stage::Place("Scene2_End", {0, 0, 0})->AddComponent<Bomsel::Scene2_End>();
}

}  // namespace content
