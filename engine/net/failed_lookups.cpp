/*
 * Keeps the latest lookup error and its time per host, in a map keyed by the exact text given, so
 * callers pass names through HostOf first.
 */
#include "engine/net/failed_lookups.h"

#include <algorithm>
#include <utility>

#include "engine/net/url_host.h"

namespace engine::net {

std::string HostOf(std::string_view address) {
  std::string host = UrlHost(address);
  std::ranges::transform(host, host.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  return host;
}

FailedLookups::FailedLookups(std::function<Clock::time_point()> now) : now_(std::move(now)) {}

// The pointer leads into the map and holds until that host is noted again or forgotten. An expired
// entry is passed over, not erased; an age equal to `within` already counts as expired.
const std::string* FailedLookups::Recent(std::string_view host,
                                         std::chrono::milliseconds within) const {
  if (failures_.empty() || within <= std::chrono::milliseconds::zero())
    return nullptr;
  const auto it = failures_.find(std::string(host));
  if (it == failures_.end() || now_() - it->second.when >= within)
    return nullptr;
  return &it->second.error;
}

void FailedLookups::Note(std::string_view host, std::string error) {
  if (host.empty())
    return;
  // A repeated failure replaces the error and restarts the period.
  failures_.insert_or_assign(std::string(host), Failure{now_(), std::move(error)});
}

void FailedLookups::Forget(std::string_view host) {
  if (!failures_.empty())
    failures_.erase(std::string(host));
}

}  // namespace engine::net
