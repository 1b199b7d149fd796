// The https address check: any length in one pass, and on short texts the same answers as the
// address pattern it replaced.
#include <regex>
#include <string>

#include "engine/net/https_address.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(fuzz::Text(data, size));
  const bool valid = engine::net::IsHttpsAddress(text);
  // The pattern's matcher recurses once per character, so only short texts are compared.
  if (size <= 200) {
    static const std::regex kHttpsUrl(
        R"(https://([A-Za-z0-9\-._~%!$&'()*+,;=:]*@)?[A-Za-z0-9\-._~%!$&'()*+,;=]+(:[0-9]+)?)"
        R"((/[A-Za-z0-9\-._~%!$&'()*+,;=:@/]*)?(\?[A-Za-z0-9\-._~%!$&'()*+,;=:@/?]*)?)"
        R"((#[A-Za-z0-9\-._~%!$&'()*+,;=:@/?]*)?)",
        std::regex::icase);
    FUZZ_CHECK(valid == std::regex_match(text, kHttpsUrl));
  }
  return 0;
}
