/*
 * Names a body part through one table and builds an item's path from that name: Body with
 * "Shirt_green" gives "Scene7/Body/Shirt_green", so a changed table entry also changes the outfit
 * keys.
 */
#include "story/dressup/entity_part.h"

#include <array>

namespace Bomsel {
namespace {

constexpr std::array<Kelvo::EnumName<EntityPart>, 4> kEntityParts = {{
    {EntityPart::Head, "Head"},
    {EntityPart::Body, "Body"},
    {EntityPart::Leg, "Leg"},
    {EntityPart::Hand, "Hand"},
}};

}  // namespace

std::span<const Kelvo::EnumName<EntityPart>> EnumNames(EntityPart) {
  return kEntityParts;
}

std::string ToString(EntityPart part) {
  return Kelvo::EnumToString(EnumNames(part), part);
}

std::string EntityResourcePath(EntityPart part, const std::string& item) {
  return "Scene7/" + ToString(part) + "/" + item;
}

}  // namespace Bomsel
