// The packaged clip list: every clip it keeps has a length and a sample count a source can play.
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/io/clip_catalog.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const nlohmann::json list =
      nlohmann::json::parse(data, data + size, /*callback=*/nullptr, /*allow_exceptions=*/false);
  const std::optional<engine::JsonView> view =
      engine::JsonView::Parse({reinterpret_cast<const char*>(data), size});
  if (!view)
    return 0;
  const engine::ClipCatalog catalog = engine::ClipCatalog::FromJson(view->root(), "fuzz");
  if (!list.is_object() || !list.contains("groups") || !list["groups"].is_array())
    return 0;
  for (const nlohmann::json& group : list["groups"]) {
    if (!group.is_object() || !group.contains("folder") || !group["folder"].is_string())
      continue;
    for (const auto& clip : catalog.InFolder(group["folder"].get<std::string>())) {
      FUZZ_CHECK(clip->samples() >= 0);
      FUZZ_CHECK(std::isfinite(clip->length()) && clip->length() >= 0);
    }
  }
  return 0;
}
