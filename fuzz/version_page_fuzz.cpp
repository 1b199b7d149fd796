// The store page's version: where it stands on the page, and its number.
#include "framework/services/const_settings.h"
#include "framework/services/version_page.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Kelvo::PageVersion found = Kelvo::ReadPageVersion(fuzz::Text(data, size));
  FUZZ_CHECK(found.looked_at >= 0 && found.looked_at <= 100);
  if (found.version) {
    FUZZ_CHECK(!found.version->empty() && found.version->size() < 100);
    FUZZ_CHECK(found.version->find('<') == std::string::npos);
    Kelvo::ConstSettings::GetVersionNumber(*found.version);
  }
  return 0;
}
