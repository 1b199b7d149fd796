/*
 * Puts eight named objects on sorting layers from a fixed table; objects sharing a layer, such as
 * "Ferlo" and "Stol", need an order within it to be told apart.
 */
#include "scenes/scene04/living_room.h"

#include "story/toolkit/static_params.h"

namespace Bomsel {

void SetLivingRoomLayers() {
  static constexpr struct {
    const char* object;
    const char* layer;
  } kLayers[] = {{"Cat_mama", "back1"}, {"Bomsel_mama", "up1"}, {"Bomsel_papa", "up2"},
                 {"Divan", "up3"},      {"Kreslo", "up3"},      {"Tamsi", "up4"},
                 {"Ferlo", "up5"},      {"Stol", "up5"}};
  for (const auto& entry : kLayers)
    StaticParams::SetLayer(entry.object, entry.layer);
}

}  // namespace Bomsel
