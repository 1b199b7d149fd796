// MD5 digests of byte strings, for checking downloads and cache keys against known sums.
//
// MD5 is no protection against a forger; it only tells whether bytes arrived as published.
//
//   if (engine::Md5Hex(bytes) != expected_sum) engine::Log::Warning("Download: bad checksum");
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The MD5 digest of `bytes` as 32 lower-case hex digits; empty (with an error logged) when the
// crypto library cannot be loaded or offers no MD5.
std::string Md5Hex(std::string_view bytes);

}  // namespace engine
