// Sets the C library's time zone (TZ) for a test's life and puts the old one back after.
//
// A POSIX rule such as "CET-1CEST,M3.5.0,M10.5.0/3" needs no zone database, so local times
// (and their daylight-saving changes) are the same on every machine.
//
//   engine::testing::FixedZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace engine::testing {

class FixedZone {
 public:
  explicit FixedZone(const char* zone) {
    if (const char* old = std::getenv("TZ"))
      old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~FixedZone() {
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  FixedZone(const FixedZone&) = delete;
  FixedZone& operator=(const FixedZone&) = delete;

 private:
  std::optional<std::string> old_;
};

}  // namespace engine::testing
