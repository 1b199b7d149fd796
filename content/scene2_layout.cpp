// Sections: the coins (check and templates), the shop "Scene2", the departure
// "Scene2_End".
#include "content/scene2_layout.h"

#include <string>
#include <vector>

#include "content/kit/characters.h"
#include "content/kit/overlays.h"
#include "content/kit/world.h"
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
// Shared by the tray and the coins, so moving one moves the other.
constexpr float kTrayY = -3.3f;

// Used both to register and to load a coin, which keeps the two paths equal: 5 gives "coin_5" each
// time.
std::string CoinName(int value) {
  return "coin_" + std::to_string(value);
}

void BuildCoin(engine::GameObject& coin, int value) {
  // Worth shows in the size: a 1 is 0.74 across, a 5 is 0.90 and a 10 is 1.10. The tap box below
  // uses the same diameter, so it grows with the picture.
  const float diameter = 0.7f + 0.04f * static_cast<float>(value);
  kit::Sprite(coin, {.color = kGold,
                     .size = {diameter, diameter},
                     .order = 20,
                     .picture = std::to_string(value)});
  kit::TapBox(coin, {diameter, diameter});
  kit::AnimatorOf(coin, "Scene2/Coin");
  auto* piece = coin.AddComponent<Bomsel::DragGame_Child>();
  // The coins share the till's number, so only objValue tells one coin's worth from another's.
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
  // No coins pay nothing. Each other sum is reached from this entry, so without it no price would
  // ever count as payable.
  paid[0] = true;
  for (int p = 1; p <= Bomsel::Scene2::kHighestPrice; ++p) {
    // A sum can be paid if taking off one coin leaves a sum that can be paid. As p rises a value
    // may be used again: with 2 and 5, 4 is 2 + 2 and 7 is 5 + 2, while 1 and 3 stay unpaid. The
    // tests on value come first so that p - value stays a valid index; zero and negative values
    // are passed over.
    for (int value : values)
      paid[p] = paid[p] || (value > 0 && value <= p && paid[p - value]);
  }
  // Sums below the lowest price may stay unpayable. The first price that fails is the one
  // reported.
  for (int p = Bomsel::Scene2::kLowestPrice; p <= Bomsel::Scene2::kHighestPrice; ++p) {
    if (!paid[p])
      return "its coins cannot pay the price " + std::to_string(p) + " exactly";
  }
  return {};
}

// Has to run before the shop is built, since BuildScene2 loads its coins by these paths.
void RegisterShopTemplates(engine::Resources& resources) {
  for (int value : kCoinValues) {
    resources.RegisterTemplate(std::string(Bomsel::Scene2::kCoinFolder) + CoinName(value),
                               engine::TransformKind::Plain,
                               [value](engine::GameObject& coin) { BuildCoin(coin, value); });
  }
}

// ---- The shop

void BuildScene2(engine::Scene& scene) {
  // Uses the same list the templates are registered from, so the default shop asks for the coins
  // registered above.
  BuildScene2(scene, kCoinValues);
}

void BuildScene2(engine::Scene&, std::span<const int> values) {
  // The values are checked before the first object is made, so a refused set leaves the shop
  // empty.
  if (const std::string broken = CheckCoinValues(values); !broken.empty()) {
    engine::Log::Error("Scene2: not built, " + broken);
    return;
  }
  kit::MakeCamera({.story_controller = true});
  kit::MakeFadeCover({.canvas = kit::MakeInGameBar()});
  kit::MakePhotoOverlay();
  kit::Sprite(
      *kit::Place("wall", {0, 0, 5}),
      {.color = {0.95f, 0.9f, 0.75f, 1}, .size = {20, 11}, .order = -20, .layer = "Background"});
  for (int i = 0; i < 3; ++i) {
    // The shelves hang at y = 3.4, 2.0 and 0.6.
    const float y = 3.4f - 1.4f * static_cast<float>(i);
    kit::Sprite(*kit::Place("shelf" + std::to_string(i + 1), {-1, y, 5}),
                {.color = {0.6f, 0.42f, 0.25f, 1},
                 .size = {12, 0.25f},
                 .order = -18,
                 .layer = "Background"});
  }
  kit::Sprite(*kit::Place("counter", {0.8f, -3.2f, 2}),
              {.color = {0.55f, 0.35f, 0.2f, 1}, .size = {12, 2.4f}, .order = -10});
  // Order -5 lies between the counter's -10 and the coins' 20, so the coins lie on the tray and
  // the tray on the counter.
  kit::Sprite(*kit::Place("tray", {0, kTrayY, 1}),
              {.color = {0.4f, 0.25f, 0.15f, 1}, .size = {5.6f, 1.3f}, .order = -5});

  engine::GameObject* till = kit::Place("Till", {4.3f, -1.5f, 0});
  kit::Sprite(*till, {.color = {0.3f, 0.3f, 0.35f, 1}, .size = {1.8f, 1.4f}});
  kit::TapBox(*till, {1.8f, 1.4f});
  // The number matches the one BuildCoin gives each coin; both come from kTillNumber and have to
  // stay equal.
  till->AddComponent<Bomsel::DragGame_Parent>()->number = kTillNumber;
  engine::GameObject* deposit = kit::Place("TextCurrentDeposit", {4.3f, 0.1f, 0});
  // This colour counts from 0 to 255, unlike the sprites' colours, which go from 0 to 1.
  kit::Text(*deposit, {.height = 0.7f, .color = {0, 0, 255, 255}, .order = 10});
  kit::AnimatorOf(*deposit, "Scene2/DepositText");

  kit::FamilyMember({.look = kit::kStoryLooks.girl, .feet = {-3.6f, -3.4f, 0}});

  // Coins lie at x = -2, -0.7, 0.6 and 1.9. The tray ends at 2.8, so a fifth, at 3.2, would lie
  // beyond it.
  float x = -2;
  for (int value : values) {
    const std::string path = std::string(Bomsel::Scene2::kCoinFolder) + CoinName(value);
    // A missing template costs only that coin: it is logged and the rest of the shop is still
    // built.
    if (const engine::ObjectTemplate* coin = engine::Resources::Current().LoadTemplate(path))
      engine::Instantiate(*coin, engine::Vector3{x, kTrayY, 0});
    else
      engine::Log::Error("Scene2: no coin template " + path);
    // Moves on even when a coin was missing, so the others keep their places and a gap shows.
    x += 1.3f;
  }
  // Added last, when the till, the deposit text and the coins are already there.
  kit::Point("Scene2", {0, 0, 0})->AddComponent<Bomsel::Scene2>();
}

// ---- The departure

void BuildScene2End(engine::Scene&) {
  kit::MakeCamera({.story_controller = true});
  kit::MakeFadeCover({.canvas = kit::MakeInGameBar()});
  kit::MakePhotoOverlay();
  kit::Sprite(
      *kit::Place("sky", {0, 1.6f, 5}),
      {.color = {0.6f, 0.82f, 0.95f, 1}, .size = {17.8f, 7}, .order = -20, .layer = "Background"});
  kit::Sprite(*kit::Place("pavement", {0, -3.6f, 5}), {.color = {0.75f, 0.72f, 0.68f, 1},
                                                       .size = {17.8f, 2.8f},
                                                       .order = -20,
                                                       .layer = "Background"});
  // The sky ends at y = -1.9 and the pavement begins at -2.2. The road, from -2.5 to -0.9 and one
  // order higher, covers the strip between them.
  kit::Sprite(*kit::Place("road", {0, -1.7f, 5}), {.color = {0.4f, 0.4f, 0.42f, 1},
                                                   .size = {17.8f, 1.6f},
                                                   .order = -19,
                                                   .layer = "Background"});
  kit::Sprite(
      *kit::Place("shop", {-5, 1.4f, 4}),
      {.color = {0.9f, 0.55f, 0.45f, 1}, .size = {7, 5.6f}, .order = -18, .layer = "Background"});
  // Shop and door share a lower edge at y = -1.4, and the door's higher order draws it on the
  // wall.
  kit::Sprite(
      *kit::Place("door", {-5, -0.2f, 4}),
      {.color = {0.45f, 0.3f, 0.2f, 1}, .size = {1.6f, 2.4f}, .order = -17, .layer = "Background"});

  // The four start around the door, each at a separate x from -6.4 to -3.7.
  kit::FamilyMember({.look = kit::kStoryLooks.papa, .feet = {-6.4f, -3.3f, 0}});
  kit::FamilyMember({.look = kit::kStoryLooks.mama, .feet = {-5.4f, -3.3f, 0}});
  kit::FamilyMember({.look = kit::kStoryLooks.boy, .feet = {-4.5f, -3.5f, 0}});
  kit::FamilyMember({.look = kit::kStoryLooks.girl, .feet = {-3.7f, -3.5f, 0}});
  // Where each one's feet come to stand at the car.
  kit::Point("Way_PApa", {3.2f, -3.3f, 0});
  // The places by the car are 1.1 apart, and their order differs from the one at the door: the
  // boy's place comes before the mother's.
  kit::Point("Way_Ferlo", {4.3f, -3.45f, 0});
  kit::Point("Way_Mama", {5.4f, -3.2f, 0});
  kit::Point("Way_Tamsi", {6.5f, -3.5f, 0});

  // As with the taxi, the root carries no picture; the body with its animator is a child at the
  // same spot, so driving and animation stay on separate objects.
  engine::GameObject* car = kit::Place("car2", {1, -1.6f, 0});
  engine::GameObject* body = kit::Place("blue car", {1, -1.6f, 0}, car);
  kit::Sprite(*body, {.color = {0.15f, 0.35f, 0.9f, 1}, .size = {3.2f, 1.3f}, .order = 5});
  kit::AnimatorOf(*body, "BlueCar");
  // Level with the car, so the drive is straight. At x = 14 the body's rear is at 12.4, past the
  // backdrop's edge at 8.9.
  kit::Point("Way_Car", {14, -1.6f, 0});

  kit::Point("Scene2_End", {0, 0, 0})->AddComponent<Bomsel::Scene2_End>();
}

}  // namespace content
