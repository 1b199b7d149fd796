/*
 * Ties the Scenes enumerators to their names through one constant table. ToString and ParseScene
 * both search that table, in opposite directions, so a name written by one is read back by the
 * other, and EnumNames exposes the same rows to generic enum code.
 */
#include "framework/game/scenes.h"

#include <array>

namespace Kelvo {
namespace {

// A new enumerator needs a row here too. The array size comes from kScenesCount, which is counted
// from the last enumerator, so surplus rows do not compile.
constexpr std::array<EnumName<Scenes>, kScenesCount> kNames = {{
    {Scenes::None, "None"},
    {Scenes::MainMenu, "MainMenu"},
    {Scenes::RateMeScene, "RateMeScene"},
    {Scenes::HomeADSBox, "HomeADSBox"},
    {Scenes::Scene1, "Scene1"},
    {Scenes::Scene1_End, "Scene1_End"},
    {Scenes::Scene2, "Scene2"},
    {Scenes::Scene2_End, "Scene2_End"},
    {Scenes::Scene3, "Scene3"},
    {Scenes::Scene3Lift, "Scene3Lift"},
    {Scenes::Scene4, "Scene4"},
    {Scenes::Scene4_End, "Scene4_End"},
    {Scenes::Scene5, "Scene5"},
    {Scenes::Scene6, "Scene6"},
    {Scenes::Scene7, "Scene7"},
    {Scenes::Scene8, "Scene8"},
    {Scenes::Scene9, "Scene9"},
    {Scenes::Scene10, "Scene10"},
    {Scenes::Scene11, "Scene11"},
    {Scenes::Scene11ValleyBall, "Scene11ValleyBall"},
    {Scenes::Scene12, "Scene12"},
    {Scenes::NewAdsDemo, "NewAdsDemo"},
    {Scenes::NotifyTest, "NotifyTest"},
    {Scenes::PopularTestLight, "PopularTestLight"},
}};

}  // namespace

// The argument only selects the overload by its type; the span views static data and stays valid.
std::span<const EnumName<Scenes>> EnumNames(Scenes) {
  return kNames;
}

std::string ToString(Scenes scene) {
  return EnumToString<Scenes>(kNames, scene);
}

Scenes ParseScene(std::string_view name) {
  return ParseEnum<Scenes>(kNames, name).value_or(Scenes::None);
}

}  // namespace Kelvo
