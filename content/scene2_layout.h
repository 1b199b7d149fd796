// The second level's story scenes: the shop's payment "Scene2" (build position 8) and the
// departure "Scene2_End" (9), and the coins' packaged templates.
//
// "Scene2": the shop with its counter; the coins of 1, 2, 5 and 10 lie on the counter's tray
// (each a copy of its template "Scene2/coin_<value>"), the till stands at the counter's right
// end with the text "TextCurrentDeposit" above it, Tamsi at the left. Seen through the counter
// view of a 16:9 screen (centre (0.78, -1.17), 3.08 units half-high) all of it lies on screen.
// "Scene2_End": the shop's front with the family at its door, the car "car2" (its body "blue
// car") at the kerb, "Way_Car" off the right edge, and the family's way points beside the road.
//
// "Scene2" checks before it builds that its coins can pay every price from 5 to 19 exactly; if
// not, one error line names the scene and the first price that cannot be paid, and the scene
// stays empty.
#pragma once

#include <span>
#include <string>

#include "engine/io/resources.h"
#include "engine/objects/scene.h"

namespace content {

// The coins' values, smallest first.
inline constexpr int kCoinValues[] = {1, 2, 5, 10};

// What keeps `values` (each coming back after it is taken) from paying every price the shop
// can ask; empty when nothing.
std::string CheckCoinValues(std::span<const int> values);

// "Scene2/coin_<value>" for every coin value.
void RegisterShopTemplates(engine::Resources& resources);

void BuildScene2(engine::Scene& scene);
// The shop with other coins (tests build broken sets).
void BuildScene2(engine::Scene& scene, std::span<const int> values);
void BuildScene2End(engine::Scene& scene);

}  // namespace content
