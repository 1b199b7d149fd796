// The name lookups of one HTTP client that failed lately, host by host.
//
// A host whose name does not resolve (no network, a name that does not exist) would be looked up
// again by every request to it, each lookup on a thread of its own; callers that retry (the
// promotion list, the remote ad rules) would pay one for each attempt. A request whose host
// failed its lookup less than the request's `failed_lookup_kept` ago fails at once instead, with
// the same error the lookup gave. An entry stands until a later lookup of the host is made, so
// the next request after the period asks again and a good answer clears it.
//
//   FailedLookups failed;
//   failed.Note("promo.kelvo.example", "Could not resolve host: promo.kelvo.example");
//   if (const std::string* error = failed.Recent("promo.kelvo.example", 5s)) ...  // fail at once
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::net {

// The host of an absolute address as a request to it reaches it (engine/net/url_host.h), in lower
// case: "promo.example" of "https://user@Promo.Example:443/Scr/?a=1"; empty when the text names
// no host.
std::string HostOf(std::string_view address);

class FailedLookups {
 public:
  using Clock = std::chrono::steady_clock;
  // The lookups' ages are measured in real time, as the lookups themselves take it: a run in
  // virtual time retries within a few real milliseconds, a run in real time after its period.
  explicit FailedLookups(std::function<Clock::time_point()> now = &Clock::now);

  // The error of the lookup of `host` when it failed less than `within` ago; null otherwise.
  const std::string* Recent(std::string_view host, std::chrono::milliseconds within) const;
  // The lookup of `host` failed now with `error`.
  void Note(std::string_view host, std::string error);
  // A request reached past the lookup of `host` (it resolved, or the transfer failed later on).
  void Forget(std::string_view host);
  bool empty() const { return failures_.empty(); }

 private:
  struct Failure {
    Clock::time_point when;
    std::string error;
  };
  std::function<Clock::time_point()> now_;
  std::unordered_map<std::string, Failure> failures_;
};

}  // namespace engine::net
