/*
 * Scans a store page's text for the version number after a fixed marker, without parsing the HTML.
 */
#include "framework/services/version_page.h"

#include <cctype>

namespace Kelvo {
namespace {

constexpr std::string_view kVersionMarker = ">Current Version<";
// How much of the page after the marker may hold the version.
constexpr size_t kVersionExcerpt = 100;

}  // namespace

PageVersion ReadPageVersion(std::string_view page) {
  PageVersion found;
  const size_t marker = page.find(kVersionMarker);
  if (marker == std::string_view::npos || marker == 0)
    return found;
  const std::string_view excerpt = page.substr(marker + kVersionMarker.size(), kVersionExcerpt);
  // For "/div><span>1.2.4</span>" the first ">" is followed by "<" and passed over; the second is
  // followed by "1".
  for (size_t open = excerpt.find('>'); open != std::string_view::npos;
       open = excerpt.find('>', open + 1)) {
    ++found.looked_at;
    const size_t start = open + 1;
    if (start >= excerpt.size() || !std::isdigit(static_cast<unsigned char>(excerpt[start])))
      continue;
    const size_t end = excerpt.find('<', start);
    // A version cut off by the excerpt's end is not reported, but the count stays.
    if (end != std::string_view::npos)
      found.version = std::string(excerpt.substr(start, end - start));
    return found;
  }
  return found;
}

}  // namespace Kelvo
