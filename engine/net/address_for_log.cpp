/*
 * Builds the masked address from left to right in one output string. AddressForLog cuts the text
 * at the first '#', then at the first '?', hands the head to AppendMaskedAuthority and each query
 * item to AppendMaskedItem; both only append, so the call order is the output order.
 */
#include "engine/net/address_for_log.h"

namespace engine::net {
namespace {

// "key=value" becomes "key=***", a bare item "***", an empty one stays empty.
void AppendMaskedItem(std::string_view item, std::string& out) {
  const size_t equals = item.find('=');
  if (equals == std::string_view::npos) {
    if (!item.empty())
      out += kMasked;
    return;
  }
  out += item.substr(0, equals + 1);
  if (equals + 1 < item.size())
    out += kMasked;
}

// The user part of the authority ("name:password@") is masked whole, the host and port kept.
void AppendMaskedAuthority(std::string_view head, std::string& out) {
  const size_t scheme_end = head.find("://");
  if (scheme_end == std::string_view::npos) {
    out += head;
    return;
  }
  const size_t host_start = scheme_end + 3;
  const size_t path_start = head.find('/', host_start);
  const std::string_view authority = head.substr(host_start, path_start - host_start);
  // The last '@' ends the user part, so a password that itself contains '@' is masked whole.
  const size_t at = authority.rfind('@');
  if (at == std::string_view::npos) {
    out += head;
    return;
  }
  out += head.substr(0, host_start);
  out += kMasked;
  out += head.substr(host_start + at);
}

}  // namespace

std::string AddressForLog(std::string_view address) {
  std::string out;
  out.reserve(address.size());
  // Cut first, so a '?' inside the fragment does not start a query.
  const size_t fragment = address.find('#');
  const std::string_view before_fragment = address.substr(0, fragment);
  const size_t query = before_fragment.find('?');
  AppendMaskedAuthority(before_fragment.substr(0, query), out);
  if (query != std::string_view::npos) {
    out += '?';
    std::string_view rest = before_fragment.substr(query + 1);
    while (true) {
      const size_t amp = rest.find('&');
      AppendMaskedItem(rest.substr(0, amp), out);
      if (amp == std::string_view::npos)
        break;
      out += '&';
      rest.remove_prefix(amp + 1);
    }
  }
  if (fragment != std::string_view::npos) {
    out += '#';
    if (fragment + 1 < address.size())
      out += kMasked;
  }
  return out;
}

}  // namespace engine::net
