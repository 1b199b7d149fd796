// What every fuzz target shares: the libFuzzer entry point and a check that stops the run.
//
// Each target in fuzz/ feeds one reader of outside data and checks what the reader promises
// about its result. Built with clang (scripts/fuzz.sh) a target is a libFuzzer program; built
// with the tests it replays the kept inputs under fuzz/corpus/ and fuzz/regressions/.
//
//   extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
//     const std::string_view text = fuzz::Text(data, size);
//     FUZZ_CHECK(Read(text).size() <= text.size());
//     return 0;
//   }
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", file, line, what);
  std::abort();
}

}  // namespace fuzz

// Stops the run, as a crash would, when a reader breaks a promise.
#define FUZZ_CHECK(condition) \
  ((condition) ? static_cast<void>(0) : fuzz::Fail(#condition, __FILE__, __LINE__))
