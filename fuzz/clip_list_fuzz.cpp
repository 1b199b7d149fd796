// The packaged clip list: every clip it keeps has a length and a sample count a source can play.
#include <cmath>
#include <optional>

#include "engine/io/clip_catalog.h"
#include "engine/io/json_view.h"
#include "fuzz/fuzz_target.h"

// Builds the catalog, then walks the same list for folder names, because the catalog is queried by
// folder.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<engine::JsonView> view =
      engine::JsonView::Parse({reinterpret_cast<const char*>(data), size});
  if (!view)
    return 0;
  const engine::JsonView::Ref list = view->root();
  // Built before the shape checks below, so the catalog reader also meets roots that are not
  // objects and groups that are not arrays.
  const engine::ClipCatalog catalog = engine::ClipCatalog::FromJson(list, "fuzz");
  const engine::JsonView::Ref groups =
      list.is_object() ? list.Find("groups") : engine::JsonView::Ref();
  if (!groups || !groups.is_array())
    return 0;
  for (size_t g = 0; g < groups.size(); ++g) {
    const engine::JsonView::Ref group = groups[g];
    const engine::JsonView::Ref folder =
        group.is_object() ? group.Find("folder") : engine::JsonView::Ref();
    // A group without a readable folder name gives nothing to query by, so the walk moves on to
    // the next.
    if (!folder || !folder.is_string())
      continue;
    for (const auto& clip : catalog.InFolder(folder.text())) {
      FUZZ_CHECK(clip->samples() >= 0);
      // The finite test is needed as well, since infinity would pass the comparison with 0.
      FUZZ_CHECK(std::isfinite(clip->length()) && clip->length() >= 0);
    }
  }
  return 0;
}
