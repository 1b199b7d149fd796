/*
 * Links door types with their names through one constant table, which EnumNames exposes and
 * ToString searches for a value's text.
 */
#include "scenes/scene05/door_type.h"

#include <array>

namespace Bomsel {
namespace {

// The size is fixed, so a new DoorType needs a row here and a larger count.
constexpr std::array<Kelvo::EnumName<DoorType>, 9> kDoorTypes = {{
    {DoorType::nosorog, "nosorog"},
    {DoorType::giraffe, "giraffe"},
    {DoorType::lenivec, "lenivec"},
    {DoorType::bizon, "bizon"},
    {DoorType::bober, "bober"},
    {DoorType::coon, "coon"},
    {DoorType::cat, "cat"},
    {DoorType::reserved, "reserved"},
    {DoorType::bomsel, "bomsel"},
}};

}  // namespace

std::span<const Kelvo::EnumName<DoorType>> EnumNames(DoorType) {
  return kDoorTypes;
}

std::string ToString(DoorType type) {
  return Kelvo::EnumToString(EnumNames(type), type);
}

}  // namespace Bomsel
