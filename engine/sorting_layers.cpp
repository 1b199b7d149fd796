/*
 * Holds an ordered list of layer names and turns a name into its position, which gives the drawing
 * order. Unknown names fall back to Default and are warned about once each.
 */
#include "engine/objects/sorting_layers.h"

#include <algorithm>

#include "engine/current.h"
#include "engine/log.h"

namespace engine {

std::vector<std::string> SortingLayers::DefaultNames() {
  return {"Background", "back1", "Default", "up1", "up2", "up3", "up4", "up5", "UI"};
}

SortingLayers::SortingLayers(std::vector<std::string> names) : names_(std::move(names)) {}

// Appends on top of the existing layers; a name already present keeps its position, so known
// indices do not shift.
void SortingLayers::Add(std::string name) {
  if (!Has(name))
    names_.push_back(std::move(name));
}

bool SortingLayers::Has(std::string_view name) const {
  return std::find(names_.begin(), names_.end(), name) != names_.end();
}

// With the default names "up2" gives 4 and an unknown name gives 2, the place of "Default".
// Without a "Default" layer the fallback is 0, the bottom one.
int SortingLayers::IndexOf(std::string_view name) const {
  const auto at = [this](std::string_view n) {
    return static_cast<int>(std::find(names_.begin(), names_.end(), n) - names_.begin());
  };
  if (const int index = at(name); index < static_cast<int>(names_.size()))
    return index;
  // Looked up before it is added: a sprite drawn every frame on a missing layer allocates nothing.
  if (!warned_.contains(name) && warned_.insert(std::string(name)).second) {
    Log::Warning("SortingLayers: there is no sorting layer '" + std::string(name) +
                 "'; it draws on Default");
  }
  const int fallback = at("Default");
  return fallback < static_cast<int>(names_.size()) ? fallback : 0;
}

SortingLayers& SortingLayers::Current() {
  return engine::Current<SortingLayers>::Get();
}

}  // namespace engine
