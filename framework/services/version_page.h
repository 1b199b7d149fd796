// Where a store page says the application's current version, read the way the version check
// reads it.
//
// After the marker ">Current Version<" (which may not open the page), the first ">" followed by a
// digit, within the 100 characters after the marker, starts the version text, which runs up to
// the next "<"; without one, no version is found. The reading also tells how many ">" it looked
// at, as the version check lets a frame pass for each.
//
//   PageVersion found = ReadPageVersion(R"(>Current Version</div><span>1.2.4</span>)");
//   // found.version == "1.2.4", found.looked_at == 2
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Kelvo {

struct PageVersion {
  std::optional<std::string> version;
  int looked_at = 0;
};

PageVersion ReadPageVersion(std::string_view page);

}  // namespace Kelvo
