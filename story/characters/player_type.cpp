/*
 * Maps the character kinds and walk animations to their names through one constant table for each
 * enum.
 */
#include "story/characters/player_type.h"

#include <array>

namespace Bomsel {
namespace {

// The names begin saved keys, so changing one loses touch with outfits already stored. A new value
// needs an entry and a larger array size.
constexpr std::array<Kelvo::EnumName<PlayerType>, 6> kPlayerTypes = {{
    {PlayerType::tAmsi, "tAmsi"},
    {PlayerType::ferlo, "ferlo"},
    {PlayerType::mama, "mama"},
    {PlayerType::pApa, "pApa"},
    {PlayerType::other, "other"},
    {PlayerType::nonBomselCharacter, "nonBomselCharacter"},
}};

constexpr std::array<Kelvo::EnumName<WalkAnimType>, 4> kWalkAnimTypes = {{
    {WalkAnimType::Walk, "Walk"},
    {WalkAnimType::SpecRun, "SpecRun"},
    {WalkAnimType::Run, "Run"},
    {WalkAnimType::BagWalk, "BagWalk"},
}};

}  // namespace

// The argument's value is ignored; its type alone picks the overload.
std::span<const Kelvo::EnumName<PlayerType>> EnumNames(PlayerType) {
  return kPlayerTypes;
}

std::span<const Kelvo::EnumName<WalkAnimType>> EnumNames(WalkAnimType) {
  return kWalkAnimTypes;
}

std::string ToString(PlayerType type) {
  return Kelvo::EnumToString(EnumNames(type), type);
}

std::string ToString(WalkAnimType type) {
  return Kelvo::EnumToString(EnumNames(type), type);
}

}  // namespace Bomsel
