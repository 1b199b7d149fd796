// The main menu's promotion strip, built inside the menu's promotion box: a column on the family's
// page, right of the age buttons and clear of the album's page, in which the maker's other apps
// scroll upwards one icon at a time, a swipe
// kicking them faster either way; a spinning star above it and the "More games" button (the
// publisher's store page) below. It shows on phones and in the editor once the promotion module
// has an app with its icon, and the menu hides it with the rest of its box on the map.
//
//   "PromoStrip"   the strip (Kelvo::Linker::PromoAnimatedUI), scrolled by swipes on it
//   "PromoMask"    the visible column, the cells' mover (Kelvo::Linker::MovableIcon)
//   "PromoCell"    a cell and its copies; "PromoIcon" in each, the tap target with "PromoLabel"
//   "PromoStar"    the spinner (PromoPlugin::Linker::RotatableObject)
//   "MoreGames"    the publisher button (PromoPlugin::Linker::OpenPublishserAccount)
//
//   content::MakePromoStrip(*promo_box);
#pragma once

#include "engine/objects/game_object.h"

namespace content {

engine::GameObject* MakePromoStrip(engine::GameObject& box);

}  // namespace content
