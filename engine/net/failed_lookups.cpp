#include "engine/net/failed_lookups.h"

#include <algorithm>
#include <utility>

namespace engine::net {

std::string HostOf(std::string_view address) {
  const size_t scheme = address.find("://");
  if (scheme == std::string_view::npos)
    return {};
  std::string_view authority = address.substr(scheme + 3);
  authority = authority.substr(0, std::min(authority.find_first_of("/?#"), authority.size()));
  if (const size_t at = authority.rfind('@'); at != std::string_view::npos)
    authority.remove_prefix(at + 1);
  std::string_view host = authority;
  if (host.starts_with('[')) {
    // An IPv6 literal keeps its colons; the port follows the bracket.
    host = host.substr(0, std::min(host.find(']') + 1, host.size()));
  } else {
    host = host.substr(0, std::min(host.find(':'), host.size()));
  }
  std::string lower(host);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  return lower;
}

FailedLookups::FailedLookups(std::function<Clock::time_point()> now) : now_(std::move(now)) {}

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
  failures_.insert_or_assign(std::string(host), Failure{now_(), std::move(error)});
}

void FailedLookups::Forget(std::string_view host) {
  if (!failures_.empty())
    failures_.erase(std::string(host));
}

}  // namespace engine::net
