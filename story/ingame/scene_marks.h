// Marks that scenes put on objects, with no behaviour: the buttons of a menu, and the loader of
// packaged bundles (which this edition does not use).
//
//   bar->AddComponent<Bomsel::ButtonsInMenu>();
#pragma once

#include "engine/objects/component.h"

namespace Bomsel {

class ButtonsInMenu : public engine::Component {};
class AssetBundleLoader : public engine::Component {};

}  // namespace Bomsel
