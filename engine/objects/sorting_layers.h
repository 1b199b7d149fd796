// The named sorting layers of sprites and text meshes, lowest first: a renderer on a later layer
// draws over one on an earlier layer, whatever their orders in the layer.
//
// The engine starts with the game's table ("Background", "back1", "Default", "up1" .. "up5",
// "UI"); a layout that needs a layer of its own adds it on top. A name that is not in the table
// draws on "Default" (logged once per name), so a misspelt layer still shows.
//
//   engine::SortingLayers& layers = engine::SortingLayers::Current();
//   layers.Add("Foreground");
//   if (layers.IndexOf("up2") > layers.IndexOf("up1")) ...
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  // The game's layers, lowest first.
  static std::vector<std::string> DefaultNames();

  explicit SortingLayers(std::vector<std::string> names = DefaultNames());

  // Adds a layer above every other one; a name already in the table stays where it is.
  void Add(std::string name);
  bool Has(std::string_view name) const;
  // The layer's place from the bottom; an unknown name gets the place of "Default" (or 0), with
  // a warning the first time.
  int IndexOf(std::string_view name) const;
  const std::vector<std::string>& names() const { return names_; }

  // The running engine's table.
  static SortingLayers& Current();

 private:
  std::vector<std::string> names_;
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
